#include "engine/ui/TextMetrics.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {
namespace {

// Proportions of the fixed-width fallback, close to DejaVu Sans so layouts stay similar.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackAscent = 0.76f;
constexpr float kFallbackDescent = -0.24f;

}  // namespace

struct TextMetrics::Impl {
    std::string path;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool loaded = false;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;

    struct Glyph {
        int index = 0;
        int advance = 0;
    };
    mutable std::unordered_map<char32_t, Glyph> glyphs;

    const Glyph& Lookup(char32_t c) const {
        auto it = glyphs.find(c);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        g.index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&info, g.index, &g.advance, &lsb);
        return glyphs.emplace(c, g).first->second;
    }
};

TextMetrics& TextMetrics::Instance() {
    static TextMetrics metrics;
    static const bool loaded = metrics.LoadFont(kDefaultFontPath);
    (void)loaded;
    return metrics;
}

TextMetrics::TextMetrics() : impl_(std::make_unique<Impl>()) {}
TextMetrics::~TextMetrics() = default;

bool TextMetrics::LoadFont(const std::string& path) {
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
    auto fresh = std::make_unique<Impl>();
    fresh->data = std::move(bytes);
    bool ok = !fresh->data.empty();
    if (ok) {
        int offset = stbtt_GetFontOffsetForIndex(fresh->data.data(), 0);
        ok = offset >= 0 && stbtt_InitFont(&fresh->info, fresh->data.data(), offset) != 0;
    }
    if (!ok) {
        Log::Warning("UI font \"" + path + "\" could not be read; text is measured with fixed-width metrics");
        // A failed load leaves a font that was read before in place.
        if (!impl_->loaded) impl_ = std::make_unique<Impl>();
        return false;
    }
    fresh->path = path;
    fresh->loaded = true;
    stbtt_GetFontVMetrics(&fresh->info, &fresh->ascent, &fresh->descent, &fresh->lineGap);
    impl_ = std::move(fresh);
    return true;
}

bool TextMetrics::HasFont() const {
    return impl_->loaded;
}

const std::string& TextMetrics::fontPath() const {
    return impl_->path;
}

const std::vector<unsigned char>& TextMetrics::fontData() const {
    return impl_->data;
}

float TextMetrics::FontScale(float size) const {
    if (!impl_->loaded || impl_->ascent == impl_->descent) return 0.f;
    return size / static_cast<float>(impl_->ascent - impl_->descent);
}

float TextMetrics::Ascent(float size) const {
    return impl_->loaded ? impl_->ascent * FontScale(size) : kFallbackAscent * size;
}

float TextMetrics::Descent(float size) const {
    return impl_->loaded ? impl_->descent * FontScale(size) : kFallbackDescent * size;
}

float TextMetrics::LineGap(float size) const {
    return impl_->loaded ? impl_->lineGap * FontScale(size) : 0.f;
}

float TextMetrics::LineHeight(float size) const {
    return Ascent(size) - Descent(size) + LineGap(size);
}

int TextMetrics::GlyphIndex(char32_t codepoint) const {
    return impl_->loaded ? impl_->Lookup(codepoint).index : 0;
}

float TextMetrics::Advance(char32_t codepoint, float size) const {
    if (!impl_->loaded) return kFallbackAdvance * size;
    return impl_->Lookup(codepoint).advance * FontScale(size);
}

float TextMetrics::Kerning(char32_t left, char32_t right, float size) const {
    if (!impl_->loaded) return 0.f;
    int a = impl_->Lookup(left).index;
    int b = impl_->Lookup(right).index;
    return stbtt_GetGlyphKernAdvance(&impl_->info, a, b) * FontScale(size);
}

GlyphBox TextMetrics::Box(char32_t codepoint, float size) const {
    if (!impl_->loaded) return GlyphBox{0.f, 0.f, kFallbackAdvance * size, kFallbackAscent * size};
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(&impl_->info, impl_->Lookup(codepoint).index, &x0, &y0, &x1, &y1))
        return GlyphBox{};
    float s = FontScale(size);
    return GlyphBox{x0 * s, y0 * s, x1 * s, y1 * s};
}

float TextMetrics::MeasureWidth(std::string_view utf8, float size) const {
    std::u32string text = DecodeUtf8(utf8);
    float width = 0.f;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) width += Kerning(text[i - 1], text[i], size);
        width += Advance(text[i], size);
    }
    return width;
}

namespace {

// Splits one paragraph into lines no wider than maxWidth (when positive), at spaces if it can.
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
    std::u32string line;
    float width = 0.f;
    for (char32_t c : para) {
        float add = (line.empty() ? 0.f : kern(line.back(), c)) + advance(c);
        if (c != U' ' && !line.empty() && width + add > maxWidth) {
            size_t space = line.find_last_of(U' ');
            if (space != std::u32string::npos && !trimmed(line.substr(0, space)).empty()) {
                out.push_back(trimmed(line.substr(0, space)));
                line = line.substr(space + 1);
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
        float pen = 0.f;
        for (size_t i = 0; i < l.size(); ++i) {
            if (i > 0) pen += kern(l[i - 1], l[i]);
            GlyphPlacement g;
            g.codepoint = l[i];
            g.glyphIndex = GlyphIndex(l[i]);
            g.x = pen;
            g.advance = advance(l[i]);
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
        bool ok = i + extra < utf8.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms and surrogates are refused like any other broken sequence.
        if (!ok || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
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
