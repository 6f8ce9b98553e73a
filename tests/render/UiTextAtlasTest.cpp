// The glyph atlas bakes the UI font's glyphs once each, on demand, and grows without moving
// the glyphs it holds; the renderer is told what to upload.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/TextMetrics.h"
#include "render/TextAtlas.h"

namespace {

TEST(UiTextAtlas, BakesEachGlyphOnceAndGrowsWithoutMovingThem) {
    ASSERT_TRUE(engine::TextMetrics::Instance().HasFont()) << "the UI font (fonts-dejavu-core) is missing";
    render::TextAtlas atlas;
    ASSERT_TRUE(atlas.Sync());
    const engine::TextMetrics& metrics = engine::TextMetrics::Instance();
    const render::AtlasGlyph* a = atlas.Glyph(metrics.GlyphIndex(U'A'));
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->width, 20);
    EXPECT_GT(a->height, 30);
    EXPECT_EQ(atlas.Glyph(metrics.GlyphIndex(U'A')), a);
    // The edge value is reached inside the glyph's box (distance field, not a plain mask).
    bool inside = false;
    for (int y = a->y; y < a->y + a->height; ++y)
        for (int x = a->x; x < a->x + a->width; ++x)
            inside = inside ||
                     atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x] >= render::TextAtlas::kOnEdge;
    EXPECT_TRUE(inside);
    const render::AtlasGlyph* space = atlas.Glyph(metrics.GlyphIndex(U' '));
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->width, 0);

    const render::AtlasGlyph first = *a;
    std::vector<unsigned char> firstPixels;
    for (int y = first.y; y < first.y + first.height; ++y)
        for (int x = first.x; x < first.x + first.width; ++x)
            firstPixels.push_back(atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x]);
    atlas.MarkUploaded();
    const int startHeight = atlas.height();
    // Latin-1 and Latin Extended, punctuation and the arrows the boxes use: more than the first
    // size holds.
    std::u32string text;
    for (char32_t c = 0x21; c < 0x7F; ++c) text.push_back(c);
    for (char32_t c = 0xA1; c <= 0x24F; ++c) text.push_back(c);
    text += U"\u2190\u2192\u2191\u2193\u2022\u2026\u20AC";
    bool grew = false;
    for (char32_t c : text) {
        ASSERT_NE(atlas.Glyph(metrics.GlyphIndex(c)), nullptr) << static_cast<int>(c);
        grew = grew || atlas.NeedsFullUpload();
    }
    EXPECT_GT(atlas.height(), startHeight);
    EXPECT_TRUE(grew);
    EXPECT_FALSE(atlas.overflowed());
    const render::AtlasGlyph* again = atlas.Glyph(metrics.GlyphIndex(U'A'));
    EXPECT_EQ(again->x, first.x);
    EXPECT_EQ(again->y, first.y);
    size_t i = 0;
    for (int y = first.y; y < first.y + first.height; ++y)
        for (int x = first.x; x < first.x + first.width; ++x)
            ASSERT_EQ(atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x], firstPixels[i++]);
}

TEST(UiTextAtlas, NewGlyphsAfterAnUploadAreListedAsChangedRectangles) {
    render::TextAtlas atlas;
    ASSERT_TRUE(atlas.Sync());
    EXPECT_TRUE(atlas.NeedsFullUpload());
    atlas.Glyph(engine::TextMetrics::Instance().GlyphIndex(U'x'));
    atlas.MarkUploaded();
    EXPECT_FALSE(atlas.NeedsFullUpload());
    EXPECT_TRUE(atlas.changed().empty());
    const render::AtlasGlyph* g = atlas.Glyph(engine::TextMetrics::Instance().GlyphIndex(U'y'));
    ASSERT_EQ(atlas.changed().size(), 1u);
    EXPECT_EQ(atlas.changed()[0].x, g->x);
    EXPECT_EQ(atlas.changed()[0].y, g->y);
    EXPECT_EQ(atlas.changed()[0].width, g->width);
    EXPECT_EQ(atlas.changed()[0].height, g->height);
}

TEST(UiTextAtlas, IdeographsAreBakedFromTheFallbackFontNotAsTheMissingGlyph) {
    const engine::TextMetrics& metrics = engine::TextMetrics::Instance();
    ASSERT_TRUE(metrics.HasFallbackFont()) << "the fallback font (fonts-wqy-microhei) is missing";
    render::TextAtlas atlas;
    ASSERT_TRUE(atlas.Sync());
    // The missing glyph of the UI font is an empty box: its ink is only a thin frame.
    auto inked = [&](const render::AtlasGlyph* g) {
        int n = 0;
        for (int y = g->y; y < g->y + g->height; ++y)
            for (int x = g->x; x < g->x + g->width; ++x)
                n += atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x] >= render::TextAtlas::kOnEdge;
        return n;
    };
    const char32_t gold = U'\u91D1';
    ASSERT_EQ(metrics.GlyphFont(gold), engine::TextMetrics::kFallbackFont);
    const render::AtlasGlyph* ideograph = atlas.Glyph(metrics.GlyphIndex(gold), metrics.GlyphFont(gold));
    const render::AtlasGlyph* missing = atlas.Glyph(0, engine::TextMetrics::kMainFont);
    ASSERT_NE(ideograph, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(ideograph, missing);
    EXPECT_GT(ideograph->width, 30);
    EXPECT_GT(ideograph->height, 30);
    EXPECT_GT(inked(ideograph), inked(missing));
    // The same index in the two fonts are two different glyphs.
    const int index = metrics.GlyphIndex(gold);
    EXPECT_NE(atlas.Glyph(index, engine::TextMetrics::kMainFont), ideograph);
    EXPECT_EQ(atlas.Glyph(index, engine::TextMetrics::kFallbackFont), ideograph);
}

}  // namespace
