#pragma once
// TextAtlas: signed-distance glyphs of the UI fonts (the UI font and its fallback for the
// characters it lacks, as TextMetrics picks them), baked on demand into one single-channel
// picture. A glyph is baked once at a fixed size and drawn at any size from its distance field,
// which also gives outlines and glows for free. The atlas grows when it fills; the renderer
// uploads what changed before it draws.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace render {

// Where one glyph sits in the atlas and how it lies on the pen position.
struct AtlasGlyph {
    // Top-left corner and size in the atlas, pixels (a zero size: nothing to draw, e.g. a space).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Offset of the bitmap's top-left from the pen on the baseline, baked pixels (y down).
    float xOffset = 0.f;
    float yOffset = 0.f;
};

// A rectangle of the atlas that changed since the last upload.
struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class TextAtlas {
  public:
    // Height of a baked glyph line (lowest descender to highest ascender), pixels.
    static constexpr float kBakeSize = 48.f;
    // Distance field reach outside a glyph's edge, baked pixels (outlines and glows stay within it).
    static constexpr int kPadding = 8;
    // The stored value on a glyph's edge, and stored steps per baked pixel.
    static constexpr int kOnEdge = 160;
    static constexpr float kStepsPerPixel = static_cast<float>(kOnEdge) / kPadding;

    TextAtlas();
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Follows the UI fonts (TextMetrics); false when there is no font to draw with.
    bool Sync();
    // The glyph of a glyph index in a font (TextMetrics' numbering), baked now if it is new; null
    // when it cannot be had.
    const AtlasGlyph* Glyph(int glyphIndex, int font = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    // width × height bytes, row 0 at the top.
    const std::vector<unsigned char>& pixels() const { return pixels_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

    // Whether the whole picture must be sent again (new or grown), and the changed parts otherwise.
    bool NeedsFullUpload() const { return fullUpload_; }
    const std::vector<AtlasRect>& changed() const { return changed_; }
    void MarkUploaded();
    // Drops every glyph (a full atlas starts over at the next frame).
    void Clear();
    // True when a glyph did not fit this frame.
    bool overflowed() const { return overflowed_; }

  private:
    bool Reserve(int w, int h, int* x, int* y);
    bool Grow();

    bool SyncFont(int font);

    struct Font;
    static constexpr int kFonts = 2;
    std::unique_ptr<Font> fonts_[kFonts];
    std::string fontPaths_[kFonts];
    // Keyed by font × 2^24 + glyph index.
    std::unordered_map<int, AtlasGlyph> glyphs_;
    std::vector<unsigned char> pixels_;
    int width_ = 0;
    int height_ = 0;
    // Shelf packing: the current row's top, height and next free column.
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int shelfX_ = 0;
    bool fullUpload_ = true;
    bool overflowed_ = false;
    bool warnedNoFont_ = false;
    std::vector<AtlasRect> changed_;
};

}  // namespace render
