#include "engine/ui/TextMetrics.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {
namespace {

// Proportions of the fixed-width fallback, close to DejaVu Sans so layouts stay similar.
constexpr float kFallbackAdvance = 0.6f;
// Ascent minus descent is 1, so the fallback also spans exactly the font size: at 20, 15.2 above
// the baseline and 4.8 below.
constexpr float kFallbackAscent = 0.76f;
constexpr float kFallbackDescent = -0.24f;

}  // namespace

namespace {

// One font file read into memory; stb_truetype reads the bytes for as long as the face is used.
struct Face {
    std::string path;
    // Shared with the renderer's atlas, which bakes from the same bytes.
    std::shared_ptr<const std::vector<unsigned char>> data;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    // Design units per font unit at an em of one (1 / units per em).
    float emScale = 0.f;
};

// Reads the first face of a TrueType file or collection; null when it cannot be used.
std::unique_ptr<Face> ReadFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes;
    // In one read where the size is known (a file), byte by byte otherwise.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    } else if (in) {
        in.seekg(0);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.empty()) return nullptr;
    auto face = std::make_unique<Face>();
    face->data = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    const unsigned char* font = face->data->data();
    const int offset = stbtt_GetFontOffsetForIndex(font, 0);
    if (offset < 0 || stbtt_InitFont(&face->info, font, offset) == 0) return nullptr;
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.f);
    if (face->ascent <= face->descent || !(face->emScale > 0.f)) return nullptr;
    face->path = path;
    return face;
}

}  // namespace

struct TextMetrics::Impl {
    // The UI font and the fallback font (null while not in use). The fallback is read the first
    // time a character the UI font lacks is laid out, so text that needs none never pays for it.
    mutable std::unique_ptr<Face> fonts[2];
    std::string fallbackPath;
    mutable bool fallbackTried = true;

    struct Glyph {
        int font = 0;
        int index = 0;
        int advance = 0;
    };
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    // Kerning of glyph pairs in font units, by font and both glyph indices: the font's tables are
    // searched once per pair, where a label laid out every frame (a race timer) would search
    // them for every neighbour every frame. Dropped with the glyphs.
    mutable std::unordered_map<uint64_t, int> kerns;
    int Kern(const Glyph& a, const Glyph& b) const {
        const uint64_t key = (static_cast<uint64_t>(a.font) << 62) | (static_cast<uint64_t>(a.index) << 31) |
                             static_cast<uint64_t>(b.index);
        auto it = kerns.find(key);
        if (it != kerns.end()) return it->second;
        const int kern = stbtt_GetGlyphKernAdvance(&face(a.font).info, a.index, b.index);
        kerns.emplace(key, kern);
        return kern;
    }

    bool loaded() const { return fonts[kMainFont] != nullptr; }
    const Face& face(int font) const { return *fonts[font]; }

    const Face* Fallback() const {
        if (!fonts[kFallbackFont] && !fallbackTried) {
            fallbackTried = true;
            fonts[kFallbackFont] = ReadFace(fallbackPath);
            if (!fonts[kFallbackFont])
                Log::Warning(
                    "UI fallback font \"" + fallbackPath +
                    "\" could not be read; ideographs and full-width punctuation are drawn as missing "
                    "glyphs");
        }
        return fonts[kFallbackFont].get();
    }

    const Glyph& Lookup(char32_t c) const {
        auto it = glyphs.find(c);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        g.index = stbtt_FindGlyphIndex(&fonts[kMainFont]->info, static_cast<int>(c));
        // The fallback never stands in for the control characters (line breaks, tabs).
        const Face* fallback = g.index == 0 && c >= 0x20 ? Fallback() : nullptr;
        if (fallback) {
            const int other = stbtt_FindGlyphIndex(&fallback->info, static_cast<int>(c));
            if (other != 0) {
                g.font = kFallbackFont;
                g.index = other;
            }
        }
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&fonts[g.font]->info, g.index, &g.advance, &lsb);
        return glyphs.emplace(c, g).first->second;
    }
};

TextMetrics& TextMetrics::Instance() {
    static TextMetrics metrics;
    static const bool loaded = metrics.LoadFont(kDefaultFontPath);
    static const bool fallback = [] {
        metrics.UseFallbackFont(kDefaultFallbackPath);
        return true;
    }();
    (void)loaded;
    (void)fallback;
    return metrics;
}

TextMetrics::TextMetrics() : impl_(std::make_unique<Impl>()) {}
TextMetrics::~TextMetrics() = default;

bool TextMetrics::LoadFont(const std::string& path) {
    std::unique_ptr<Face> face = ReadFace(path);
    if (!face) {
        // A failed load leaves a font that was read before in place.
        Log::Warning("UI font \"" + path + "\" could not be read; text is measured with fixed-width metrics");
        return false;
    }
    impl_->fonts[kMainFont] = std::move(face);
    impl_->glyphs.clear();
    impl_->kerns.clear();
    return true;
}

void TextMetrics::UseFallbackFont(const std::string& path) {
    impl_->fonts[kFallbackFont].reset();
    impl_->fallbackPath = path;
    impl_->fallbackTried = false;
    impl_->glyphs.clear();
    impl_->kerns.clear();
}

bool TextMetrics::LoadFallbackFont(const std::string& path) {
    UseFallbackFont(path);
    return impl_->Fallback() != nullptr;
}

bool TextMetrics::HasFont() const {
    return impl_->loaded();
}

bool TextMetrics::HasFallbackFont() const {
    return impl_->Fallback() != nullptr;
}

const std::string& TextMetrics::fontPath(int font) const {
    static const std::string none;
    if (font < 0 || font > kFallbackFont || !impl_->fonts[font]) return none;
    return impl_->fonts[font]->path;
}

const std::vector<unsigned char>& TextMetrics::fontData(int font) const {
    static const std::vector<unsigned char> none;
    if (font < 0 || font > kFallbackFont || !impl_->fonts[font]) return none;
    return *impl_->fonts[font]->data;
}

std::shared_ptr<const std::vector<unsigned char>> TextMetrics::fontBytes(int font) const {
    if (font < 0 || font > kFallbackFont || !impl_->fonts[font]) return nullptr;
    return impl_->fonts[font]->data;
}

float TextMetrics::FontScale(float size, int font) const {
    if (!impl_->loaded() || font < 0 || font > kFallbackFont || !impl_->fonts[font]) return 0.f;
    const Face& main = impl_->face(kMainFont);
    const float scale = size / static_cast<float>(main.ascent - main.descent);
    if (font == kMainFont) return scale;
    // The same em: design units per em of the UI font, spread over the fallback's units per em.
    return scale / main.emScale * impl_->face(font).emScale;
}

float TextMetrics::Ascent(float size) const {
    return impl_->loaded() ? impl_->face(kMainFont).ascent * FontScale(size) : kFallbackAscent * size;
}

float TextMetrics::Descent(float size) const {
    return impl_->loaded() ? impl_->face(kMainFont).descent * FontScale(size) : kFallbackDescent * size;
}

float TextMetrics::LineGap(float size) const {
    return impl_->loaded() ? impl_->face(kMainFont).lineGap * FontScale(size) : 0.f;
}

float TextMetrics::LineHeight(float size) const {
    // Descent is negative, so subtracting it adds its depth: 19 - (-5) + 2 = 26.
    return Ascent(size) - Descent(size) + LineGap(size);
}

int TextMetrics::GlyphIndex(char32_t codepoint) const {
    return impl_->loaded() ? impl_->Lookup(codepoint).index : 0;
}

int TextMetrics::GlyphFont(char32_t codepoint) const {
    return impl_->loaded() ? impl_->Lookup(codepoint).font : kMainFont;
}

float TextMetrics::Advance(char32_t codepoint, float size) const {
    if (!impl_->loaded()) return kFallbackAdvance * size;
    const Impl::Glyph& g = impl_->Lookup(codepoint);
    return g.advance * FontScale(size, g.font);
}

float TextMetrics::Kerning(char32_t left, char32_t right, float size) const {
    if (!impl_->loaded()) return 0.f;
    const Impl::Glyph& a = impl_->Lookup(left);
    const Impl::Glyph& b = impl_->Lookup(right);
    // Kerning pairs live inside one font.
    if (a.font != b.font) return 0.f;
    return impl_->Kern(a, b) * FontScale(size, a.font);
}

GlyphBox TextMetrics::Box(char32_t codepoint, float size) const {
    if (!impl_->loaded()) return GlyphBox{0.f, 0.f, kFallbackAdvance * size, kFallbackAscent * size};
    const Impl::Glyph& g = impl_->Lookup(codepoint);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(&impl_->face(g.font).info, g.index, &x0, &y0, &x1, &y1)) return GlyphBox{};
    float s = FontScale(size, g.font);
    return GlyphBox{x0 * s, y0 * s, x1 * s, y1 * s};
}

float TextMetrics::MeasureWidth(std::string_view utf8, float size) const {
    std::u32string text = DecodeUtf8(utf8);
    float width = 0.f;
    for (size_t i = 0; i < text.size(); ++i) {
        // Kerning belongs to a pair, so the first glyph has none. Layout moves its pen the same
        // way, which keeps both widths equal.
        if (i > 0) width += Kerning(text[i - 1], text[i], size);
        width += Advance(text[i], size);
    }
    return width;
}

namespace {

// Ideographs, kana, hangul and full-width forms: text written without spaces, which may break
// between any two of its characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that never starts a line (it stays with the text before it).
bool NeverStartsALine(char32_t c) {
    switch (c) {
        case U'\u3001':  // 、
        case U'\u3002':  // 。
        case U'\uFF0C':  // ，
        case U'\uFF1A':  // ：
        case U'\uFF1B':  // ；
        case U'\uFF01':  // ！
        case U'\uFF1F':  // ？
        case U'\uFF09':  // ）
        case U'\u300D':  // 」
        case U'\u300F':  // 』
            return true;
        default:
            return false;
    }
}

// Splits one paragraph into lines no wider than maxWidth (when positive), at spaces if it can,
// and between the characters of text written without spaces.
template <class AdvanceFn, class KernFn>
std::vector<std::u32string> Wrap(const std::u32string& para, float maxWidth, AdvanceFn advance, KernFn kern) {
    std::vector<std::u32string> out;
    if (maxWidth <= 0.f) {
        out.push_back(para);
        return out;
    }
    auto widthOf = [&](const std::u32string& s) {
        float w = 0.f;
        for (size_t i = 0; i < s.size(); ++i) w += (i > 0 ? kern(s[i - 1], s[i]) : 0.f) + advance(s[i]);
        return w;
    };
    auto trimmed = [](std::u32string s) {
        while (!s.empty() && s.back() == U' ') s.pop_back();
        return s;
    };
    // Where `line` followed by `next` may break last: the index the new line starts at (a space
    // there is dropped), or 0 when it has no place to break.
    auto lastBreak = [](const std::u32string& line, char32_t next) -> size_t {
        for (size_t i = line.size(); i > 0; --i) {
            const char32_t after = i < line.size() ? line[i] : next;
            const char32_t before = line[i - 1];
            if (after == U' ' && i < line.size()) return i;
            if (before == U' ') return i;
            if ((BreaksAnywhere(before) || BreaksAnywhere(after)) && !NeverStartsALine(after)) return i;
        }
        return 0;
    };
    std::u32string line;
    float width = 0.f;
    for (char32_t c : para) {
        float add = (line.empty() ? 0.f : kern(line.back(), c)) + advance(c);
        if (c != U' ' && !line.empty() && width + add > maxWidth) {
            const size_t cut = lastBreak(line, c);
            if (cut > 0 && !trimmed(line.substr(0, cut)).empty()) {
                out.push_back(trimmed(line.substr(0, cut)));
                line = line.substr(cut);
                if (!line.empty() && line.front() == U' ') line.erase(0, 1);
            } else {
                out.push_back(trimmed(line));
                line.clear();
            }
            line.push_back(c);
            width = widthOf(line);
            continue;
        }
        line.push_back(c);
        width += add;
    }
    out.push_back(line);
    return out;
}

}  // namespace

TextLayout TextMetrics::Layout(std::string_view utf8, float size, TextAlignment alignment, float maxWidth,
                               float lineSpacing) const {
    TextLayout layout;
    layout.fontSize = size;
    layout.ascent = Ascent(size);
    layout.descent = Descent(size);
    layout.lineHeight = LineHeight(size) + lineSpacing;
    if (utf8.empty() || !(size > 0.f)) return layout;

    auto advance = [&](char32_t c) { return Advance(c, size); };
    auto kern = [&](char32_t a, char32_t b) { return Kerning(a, b, size); };

    std::u32string text = DecodeUtf8(utf8);
    std::vector<std::u32string> lines;
    std::u32string para;
    auto flush = [&] {
        for (auto& l : Wrap(para, maxWidth, advance, kern)) lines.push_back(std::move(l));
        para.clear();
    };
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            flush();
            continue;
        }
        para.push_back(c);
    }
    flush();

    for (const auto& l : lines) {
        TextLine line;
        line.text = EncodeUtf8(l);
        line.glyphs.reserve(l.size());
        float pen = 0.f;
        // Each character's glyph is looked up once; the sums are those of Kerning and Advance.
        const Impl::Glyph* previous = nullptr;
        for (size_t i = 0; i < l.size(); ++i) {
            GlyphPlacement g;
            g.codepoint = l[i];
            if (impl_->loaded()) {
                const Impl::Glyph& glyph = impl_->Lookup(l[i]);
                if (i > 0)
                    pen += previous->font != glyph.font
                               ? 0.f
                               : impl_->Kern(*previous, glyph) * FontScale(size, previous->font);
                g.glyphIndex = glyph.index;
                g.font = glyph.font;
                g.x = pen;
                g.advance = glyph.advance * FontScale(size, glyph.font);
                previous = &glyph;
            } else {
                if (i > 0) pen += kern(l[i - 1], l[i]);
                g.glyphIndex = 0;
                g.font = kMainFont;
                g.x = pen;
                g.advance = advance(l[i]);
            }
            pen += g.advance;
            line.glyphs.push_back(g);
        }
        line.width = pen;
        layout.size.x = std::max(layout.size.x, pen);
        layout.lines.push_back(std::move(line));
    }
    const float n = static_cast<float>(layout.lines.size());
    layout.size.y = (layout.ascent - layout.descent) + (n - 1.f) * layout.lineHeight;
    const float top = layout.size.y * 0.5f;
    const float half = layout.size.x * 0.5f;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.baseline = top - layout.ascent - static_cast<float>(i) * layout.lineHeight;
        switch (alignment) {
            case TextAlignment::Left:
                line.x = -half;
                break;
            case TextAlignment::Center:
                line.x = -line.width * 0.5f;
                break;
            case TextAlignment::Right:
                line.x = half - line.width;
                break;
        }
    }
    return layout;
}

std::u32string TextMetrics::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Each byte yields at most one code point, so this never has to grow.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is
        // refused.
        char32_t least = 0;
        if ((c >> 5) == 0x6) {
            extra = 1, cp = c & 0x1F, least = 0x80;
        } else if ((c >> 4) == 0xE) {
            extra = 2, cp = c & 0x0F, least = 0x800;
        } else if ((c >> 3) == 0x1E) {
            extra = 3, cp = c & 0x07, least = 0x10000;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Checked before the loop so that a sequence cut off by the end of the input reads nothing
        // past it.
        bool ok = i + extra < utf8.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            ok = (cc & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms and surrogates are refused like any other broken sequence.
        if (!ok || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            // Skips only the lead byte, so valid text right after it survives: E2 41 becomes
            // U+FFFD and "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string TextMetrics::EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Replacing values UTF-8 can't carry first keeps the output well formed for any input.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
