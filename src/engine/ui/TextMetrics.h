#pragma once
// TextMetrics: the fonts the UI is laid out with, read once through stb_truetype, so that text
// has the same size and line breaks headless and drawn. DejaVu Sans is the UI font; a character
// it has no glyph for (ideographs, full-width punctuation such as "：" and "、") comes from the
// fallback font (WenQuanYi Micro Hei), drawn at the same em size. Labels lay their text out here;
// the renderer draws the glyphs at the places this layout gives, baking its atlas from the same
// font bytes.
//
// Sizes are in design units: a font size is the height from the lowest descender to the highest
// ascender of the UI font (the fallback never changes the line metrics). When the UI font file is
// missing the metrics fall back to a fixed-width approximation, with a log line saying so; when
// the fallback font is missing, characters only it has are measured and drawn as the UI font's
// missing glyph, also with a log line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// How lines sit in a block of text.
enum class TextAlignment { Left, Center, Right };

// One glyph of a laid-out line.
struct GlyphPlacement {
    char32_t codepoint = 0;
    // The glyph index in font `font` (0: no font has a glyph for it).
    int glyphIndex = 0;
    // Which font the glyph comes from: 0 the UI font, 1 the fallback font.
    int font = 0;
    // Pen position from the line's left edge (kerning included), and the advance after it.
    float x = 0.f;
    float advance = 0.f;
};

// One line of a laid-out block.
struct TextLine {
    std::string text;
    float width = 0.f;
    // Left edge and baseline, relative to the block's centre (y up).
    float x = 0.f;
    float baseline = 0.f;
    std::vector<GlyphPlacement> glyphs;
};

// A block of text laid out about its centre.
struct TextLayout {
    std::vector<TextLine> lines;
    // Width of the widest line and height of all lines.
    Vec2 size{0.f};
    float fontSize = 0.f;
    float lineHeight = 0.f;
    float ascent = 0.f;
    float descent = 0.f;
};

// The inked box of a glyph relative to its pen position on the baseline (y up).
struct GlyphBox {
    float x0 = 0.f;
    float y0 = 0.f;
    float x1 = 0.f;
    float y1 = 0.f;
};

class TextMetrics {
  public:
    // Where Debian's fonts-dejavu-core puts the font.
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Where Debian's fonts-wqy-microhei puts the fallback font (a collection; its first face).
    static constexpr const char* kDefaultFallbackPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // The UI font and the fallback font, as `GlyphPlacement::font` numbers them.
    static constexpr int kMainFont = 0;
    static constexpr int kFallbackFont = 1;

    // The metrics of the process, reading the default fonts on first use.
    static TextMetrics& Instance();

    TextMetrics();
    ~TextMetrics();
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    // Reads a TrueType file; on failure logs it, keeps the fixed-width fallback and returns false.
    bool LoadFont(const std::string& path);
    // The font for characters the UI font lacks (a TrueType file or the first face of a
    // collection), read the first time such a character is laid out; a file that cannot be read
    // is logged then, and those characters keep the UI font's missing glyph.
    void UseFallbackFont(const std::string& path);
    // The same, read now; false (logged) when it cannot be read.
    bool LoadFallbackFont(const std::string& path);
    // True when a font file is in use (false: fixed-width fallback).
    bool HasFont() const;
    // True when the fallback font can be used (reads it if it was not yet).
    bool HasFallbackFont() const;
    // The file of a font ("" while it is not in use or not yet read) and its bytes, for the
    // renderer's atlas (which keeps them shared rather than copied).
    const std::string& fontPath(int font = kMainFont) const;
    const std::vector<unsigned char>& fontData(int font = kMainFont) const;
    std::shared_ptr<const std::vector<unsigned char>> fontBytes(int font = kMainFont) const;
    // A font's scale for a size: its font units to design units (0 for a font not in use). The
    // fallback's scale gives its em the same size as the UI font's em.
    float FontScale(float size, int font = kMainFont) const;

    // Vertical metrics for a size (descent is negative).
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineGap(float size) const;
    // Distance between two baselines.
    float LineHeight(float size) const;

    // The glyph of a character in the font that has it (the UI font first); index 0 in the UI font
    // when neither has one.
    int GlyphIndex(char32_t codepoint) const;
    int GlyphFont(char32_t codepoint) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    GlyphBox Box(char32_t codepoint, float size) const;

    // Width of one line of text (line breaks are not interpreted).
    float MeasureWidth(std::string_view utf8, float size) const;
    // Lays the text out: "\n" breaks lines, and with maxWidth > 0 lines wrap at spaces (a word
    // wider than maxWidth is broken between letters). lineSpacing adds to the line height.
    TextLayout Layout(std::string_view utf8, float size, TextAlignment alignment = TextAlignment::Center,
                      float maxWidth = 0.f, float lineSpacing = 0.f) const;

    // UTF-8 to code points; a broken sequence gives U+FFFD and goes on.
    static std::u32string DecodeUtf8(std::string_view utf8);
    static std::string EncodeUtf8(std::u32string_view text);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
