/*
 * Builds the words, plates and bars for the start and end of a race and registers them by name.
 * Small builders stack a glow or shadow, a plate and a word, and Shape attaches the
 * width-to-height ratio. Positions and half sizes are fractions of the sprite's box, so on a wide
 * sprite equal x and y values do not mean equal lengths. Sprites meant to replace or cover one
 * another share one ratio.
 */
#include "game/models/sprites/ScoreSprites.h"

#include <string>
#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites {

using namespace palette;

namespace {

// A big countdown word: a soft glow, then the outlined, shadowed text.
SpriteShape Count(const std::string& text, Vec4 color) {
    // The glow is added before the word and uses the same colour, so a new countdown step needs
    // only its text and one colour.
    Layers out = {Softened(Oval(Vec2(0.f), Vec2(0.3f, 0.4f), Alpha(color, 0.35f)), 0.12f)};
    Append(out, Title(text, Vec2(0.f, 0.f), Vec2(0.46f, 0.4f), Lighter(color, 0.45f), color, 0.055f));
    return Shape(std::move(out), 1.3f);
}

// A result banner: a ribbon of `color` carrying a word.
SpriteShape Banner(const std::string& text, Vec4 color, Vec4 top, Vec4 bottom, float aspect) {
    // Kept as a named layer because the shadow is derived from the finished ribbon.
    ShapeLayer ribbon = Outlined(
        Shaded(Box(Vec2(0.f), Vec2(0.47f, 0.36f), 0.3f, color), Lighter(color, 0.25f), Darker(color, 0.3f)),
        0.05f);
    // The light strip covers y 0.02 to 0.26, the ribbon's upper half, and precedes the word so
    // that it does not wash out the letters.
    Layers out = {ShadowOf(ribbon, 0.06f), ribbon,
                  Box(Vec2(0.f, 0.14f), Vec2(0.44f, 0.12f), 0.2f, Alpha(kWhite, 0.18f))};
    Append(out, Title(text, Vec2(0.f, 0.f), Vec2(0.42f, 0.3f), top, bottom, 0.05f));
    return Shape(std::move(out), aspect);
}

// A title word on its own.
SpriteShape Word(const std::string& text, Vec4 top, Vec4 bottom, float aspect) {
    return Shape(Title(text, Vec2(0.f), Vec2(0.48f, 0.38f), top, bottom, 0.06f), aspect);
}

// The plate behind the score screen's three stars, with the sockets they land in.
SpriteShape StarPlate(Vec4 top, Vec4 bottom, Vec4 socket, bool glow) {
    constexpr float kAspect = 400.f / 120.f;
    Layers out;
    if (glow) out.push_back(Softened(Box(Vec2(0.f), Vec2(0.46f, 0.4f), 0.5f, Alpha(kYellow, 0.45f)), 0.12f));
    Append(out, Panel(top, bottom, 0.5f, 0.05f, kWhite));
    const Vec2 sockets[] = {{-0.3f, -0.04f}, {0.f, 0.12f}, {0.3f, -0.04f}};
    for (Vec2 c : sockets) {
        // Spikes gives the star equal half sizes, which this wide plate would stretch. Dividing
        // the x half by the ratio makes it regular: on a 400 by 120 plate, 0.09 of the width and
        // 0.3 of the height are both 36.
        ShapeLayer star = Spikes(c, 0.3f, 5, 0.5f, socket);
        star.halfSize = Vec2(0.3f / kAspect, 0.3f);
        out.push_back(star);
    }
    return Shape(std::move(out), kAspect);
}

SpriteShape ScoreBar(Vec4 top, Vec4 bottom) {
    ShapeLayer bar = Outlined(Shaded(Box(Vec2(0.f), Vec2(0.48f, 0.4f), 0.5f, top), top, bottom), 0.07f);
    // The same ratio serves the light and the grey bar, so one can lie exactly over the other.
    return Shape(
        {ShadowOf(bar, 0.06f), bar, Box(Vec2(0.f, 0.15f), Vec2(0.44f, 0.12f), 0.3f, Alpha(kWhite, 0.3f))},
        460.f / 56.f);
}

}  // namespace

void ScoreSprites::Register(engine::SpriteLibrary& library) {
    library.Register("Countdown_3", Count("3", kRed));
    library.Register("Countdown_2", Count("2", kOrange));
    library.Register("Countdown_1", Count("1", kGold));
    library.Register("Countdown_go", Count("GO!", kGreen));
    library.Register("hint_finish", Banner("FINISH!", kBlue, kYellow, kGold, 520.f / 140.f));
    library.Register("hint_win", Banner("YOU WIN!", kRed, kYellow, kGold, 360.f / 90.f));
    library.Register("hint_fail", Banner("FAILED", kCharcoal, kSteel, kGrey, 520.f / 140.f));
    library.Register("again_word", Word("TRY AGAIN", Lighter(kOrange, 0.3f), kRed, 440.f / 96.f));
    library.Register("text_crosslevel", Word("LEVEL CLEAR!", kYellow, kGold, 440.f / 96.f));
    Layers panel = Panel(Rgb(0x4467C0), Rgb(0x243A84), 0.08f);
    // Pushed after the panel's own layers, so the highlight lies on top of them.
    panel.push_back(Box(Vec2(0.f, 0.3f), Vec2(0.44f, 0.12f), 0.08f, Alpha(kWhite, 0.1f)));
    library.Register("score_panel", Shape(std::move(panel), 1.25f));
    library.Register("score_star", Shape(WithShadow(glyphs::Glyph(glyphs::Star))));
    library.Register("score_star_bg_light",
                     StarPlate(Rgb(0xFFE9A8), Rgb(0xFFB347), Rgb(0xC9771E, 0.55f), true));
    // Differs from the light plate in colours and in having no glow; the sockets stay in the same
    // places.
    library.Register("score_star_bg_gray",
                     StarPlate(Rgb(0xB4BCCB), Rgb(0x6F7890), Rgb(0x3C4458, 0.55f), false));
    library.Register("score_bar_light", ScoreBar(kYellow, kOrange));
    library.Register("score_bar_gray", ScoreBar(kSteel, kGrey));
    library.Register("rank_row",
                     Shape(Panel(Rgb(0x3A5AB0, 0.92f), Rgb(0x22357A, 0.92f), 0.3f, 0.05f), 780.f / 70.f));
    // No panel here: the fill is a faint yellow that lets whatever lies behind the row show
    // through. The ratio matches rank_row so that the two line up.
    library.Register(
        "rank_row_player",
        Shape({Softened(Box(Vec2(0.f), Vec2(0.49f, 0.44f), 0.4f, Alpha(kYellow, 0.35f)), 0.08f),
               Outlined(Box(Vec2(0.f), Vec2(0.49f, 0.44f), 0.4f, Alpha(kYellow, 0.18f)), 0.06f, kYellow)},
              780.f / 70.f));
}

}  // namespace game::sprites
