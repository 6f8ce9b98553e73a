#include "render/TextAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/ui/TextMetrics.h"

namespace render {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kMaxHeight = 2048;
// Empty columns and rows between glyphs, so filtering never reads a neighbour.
constexpr int kGap = 1;

}  // namespace

struct TextAtlas::Font {
    // The font bytes, shared with TextMetrics: stb_truetype reads from them for as long as the
    // font is used, even after the metrics have moved to another file.
    std::shared_ptr<const std::vector<unsigned char>> data;
    stbtt_fontinfo info{};
    float scale = 0.f;
};

TextAtlas::TextAtlas() = default;
TextAtlas::~TextAtlas() = default;

bool TextAtlas::Sync() {
    const engine::TextMetrics& metrics = engine::TextMetrics::Instance();
    if (!metrics.HasFont()) {
        if (!warnedNoFont_) engine::Log::Warning("UI text: no font could be read, so labels are not drawn");
        warnedNoFont_ = true;
        for (int f = 0; f < kFonts; ++f) {
            fonts_[f].reset();
            fontPaths_[f].clear();
        }
        return false;
    }
    bool changed = false;
    for (int f = 0; f < kFonts; ++f) {
        // A font that could not be used is not tried again until the metrics change it.
        if (metrics.fontPath(f) == fontPaths_[f]) continue;
        // A font arriving where there was none has no glyphs here yet: the others stay.
        changed = changed || !fontPaths_[f].empty() || f == engine::TextMetrics::kMainFont;
        if (!SyncFont(f) && f == engine::TextMetrics::kMainFont) return false;
    }
    if (changed || overflowed_) Clear();
    return fonts_[engine::TextMetrics::kMainFont] != nullptr;
}

bool TextAtlas::SyncFont(int f) {
    const engine::TextMetrics& metrics = engine::TextMetrics::Instance();
    fonts_[f].reset();
    fontPaths_[f] = metrics.fontPath(f);
    if (fontPaths_[f].empty()) return false;
    auto font = std::make_unique<Font>();
    font->data = metrics.fontBytes(f);
    if (!font->data || font->data->empty()) return false;
    const unsigned char* bytes = font->data->data();
    const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    // The same scale TextMetrics lays text out with.
    font->scale = metrics.FontScale(kBakeSize, f);
    if (offset < 0 || !stbtt_InitFont(&font->info, bytes, offset) || !(font->scale > 0.f)) {
        if (!warnedNoFont_) engine::Log::Warning("UI text: the font \"" + fontPaths_[f] + "\" is unusable");
        warnedNoFont_ = true;
        return false;
    }
    fonts_[f] = std::move(font);
    return true;
}

const AtlasGlyph* TextAtlas::Glyph(int glyphIndex, int fontNumber) {
    if (fontNumber < 0 || fontNumber >= kFonts || glyphIndex < 0 || glyphIndex >= (1 << 24)) return nullptr;
    const int key = (fontNumber << 24) | glyphIndex;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    const Font* font = fonts_[fontNumber].get();
    if (!font) return nullptr;
    AtlasGlyph g;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&font->info, font->scale, glyphIndex, kPadding, static_cast<unsigned char>(kOnEdge),
                          kStepsPerPixel, &w, &h, &xoff, &yoff);
    if (sdf && w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!Reserve(w + kGap, h + kGap, &x, &y)) {
            stbtt_FreeSDF(sdf, nullptr);
            if (!overflowed_)
                engine::Log::Warning("UI text: the glyph atlas is full; it starts over next frame");
            overflowed_ = true;
            return nullptr;
        }
        for (int row = 0; row < h; ++row)
            std::memcpy(&pixels_[static_cast<size_t>(y + row) * width_ + x],
                        sdf + static_cast<size_t>(row) * w, static_cast<size_t>(w));
        g.x = x;
        g.y = y;
        g.width = w;
        g.height = h;
        g.xOffset = static_cast<float>(xoff);
        g.yOffset = static_cast<float>(yoff);
        if (!fullUpload_) changed_.push_back(AtlasRect{x, y, w, h});
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    return &glyphs_.emplace(key, g).first->second;
}

// Fills a shelf from left to right and opens the next one below its tallest glyph. With shelfX_ at
// 1000, a width of 30 would end at 1030, past 1024, so it starts a new shelf.
bool TextAtlas::Reserve(int w, int h, int* x, int* y) {
    if (w > kAtlasWidth || h > kMaxHeight) return false;
    for (;;) {
        if (shelfX_ + w > width_) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h <= height_) break;
        if (!Grow()) return false;
    }
    *x = shelfX_;
    *y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

bool TextAtlas::Grow() {
    // Taller only, so every glyph keeps its place (at the largest size it holds some 700 glyphs).
    if (height_ >= kMaxHeight) return false;
    height_ *= 2;
    // The width stays the same, so resize keeps the old rows in place and appends zeroed ones:
    // 1024 × 512 becomes 1024 × 1024.
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);
    fullUpload_ = true;
    changed_.clear();
    return true;
}

void TextAtlas::MarkUploaded() {
    fullUpload_ = false;
    changed_.clear();
}

void TextAtlas::Clear() {
    glyphs_.clear();
    width_ = kAtlasWidth;
    height_ = kAtlasWidth / 2;
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    fullUpload_ = true;
    overflowed_ = false;
    changed_.clear();
}

}  // namespace render
