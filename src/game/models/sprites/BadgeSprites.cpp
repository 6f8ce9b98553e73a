/*
 * Builds the round, medal, calendar and seal icons as stacks of vector layers and hands them to
 * the sprite library under fixed names. Each icon starts from a glyph function that takes an
 * outline width and returns layers; one of four frame builders draws the frame, puts the scaled
 * glyph on top and wraps the stack with Shape. Layers are painted in list order, so what is
 * appended later covers what came before. No state is kept between icons, so the registrations do
 * not depend on each other.
 */
#include "game/models/sprites/BadgeSprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites {

using namespace palette;
using namespace glyphs;

namespace {

// The stopwatch without its "+" sign: a plain clock.
Layers Clock(float ow) {
    Layers watch = Stopwatch(ow);
    // Relies on Stopwatch listing its green disc and the "+" as its last two layers: seven come
    // in, five stay. If Stopwatch gains a layer at the end or its order changes, this cuts the
    // wrong ones.
    watch.resize(watch.size() - 2);
    return watch;
}

// A car with a burst on its back: a traffic car blown away.
Layers CarBlown(float ow) {
    // The outline width is divided by the same factor that Placed shrinks by, so both parts end up
    // with lines of width `ow`: the burst asks for ow / 0.42 and is then scaled by 0.42.
    Layers out = Placed(Car(ow / 0.85f), Vec2(-0.04f, -0.08f), 0.85f);
    Append(out, Placed(Burst(ow / 0.42f), Vec2(0.26f, 0.26f), 0.42f));
    return out;
}

// The missile striking a burst: a hit taken.
Layers Hit(float ow) {
    Layers out = Placed(Burst(ow / 0.55f), Vec2(0.16f, 0.16f), 0.55f);
    Append(out, Placed(Missile(ow / 0.7f), Vec2(-0.1f, -0.1f), 0.7f));
    return out;
}

// A coin and a jewel side by side, and an egg trading for a prize.
Layers EggSwap(float ow) {
    Layers out = Placed(Swap(ow / 0.95f), Vec2(0.f), 0.95f);
    // The egg goes in last and at half size, so it sits over the middle of the swap picture.
    Append(out, Placed(Egg(ow / 0.5f), Vec2(0.f), 0.5f));
    return out;
}

// The default scale suits most glyphs here; callers pass their own where a picture needs more or
// less room in the badge.
SpriteShape Mission(Vec4 color, GlyphFn glyph, float scale = 0.62f) {
    Layers layers = Badge(color, 0.45f);
    Append(layers, Glyph(glyph, Vec2(0.f), scale));
    return Shape(std::move(layers));
}

// A medal: two ribbon tails, a gold rim, a coloured face and the chain's picture.
SpriteShape Medal(Vec4 face, GlyphFn glyph) {
    const float ow = measure::kOutlineThin * 1.3f;
    // Kept in a variable because ShadowOf needs the finished rim, and the shadow must come just
    // before it in the list. The tails come earlier still: their upper edge at y -0.08 lies inside
    // the disc, which reaches down to 0.08 - 0.38 = -0.30, so the rim hides where they start.
    ShapeLayer rim = Outlined(Shaded(Disc(Vec2(0.f, 0.08f), 0.38f, kGold), kYellow, kGoldDeep));
    Layers layers = {
        Outlined(
            Poly({{-0.26f, -0.08f}, {-0.04f, -0.08f}, {-0.12f, -0.48f}, {-0.26f, -0.38f}, {-0.36f, -0.46f}},
                 kRed, 0.02f),
            ow),
        Outlined(Poly({{0.04f, -0.08f}, {0.26f, -0.08f}, {0.36f, -0.46f}, {0.26f, -0.38f}, {0.12f, -0.48f}},
                      kBlue, 0.02f),
                 ow),
        ShadowOf(rim), rim,
        Outlined(Shaded(Disc(Vec2(0.f, 0.08f), 0.29f, face), Lighter(face, 0.3f), Darker(face, 0.2f)), ow)};
    // Centred on the disc at y 0.08, not on the canvas, and small enough for the face of radius
    // 0.29.
    Append(layers, Glyph(glyph, Vec2(0.f, 0.08f), 0.46f));
    return Shape(std::move(layers));
}

// A calendar card with a red top and the mission's picture.
SpriteShape Daily(GlyphFn glyph) {
    ShapeLayer card =
        Outlined(Shaded(Box(Vec2(0.f, -0.02f), Vec2(0.4f, 0.42f), 0.1f, kWhite), kWhite, kSteel));
    // The red strip spans y 0.2 to 0.4 and ends flush with the card's top edge at -0.02 + 0.42 =
    // 0.4. The two steel rings are centred on that edge, so half of each stands out above the
    // card.
    Layers layers = {
        ShadowOf(card), card,
        Outlined(Box(Vec2(0.f, 0.3f), Vec2(0.4f, 0.1f), 0.08f, kRed), measure::kOutline),
        Outlined(Box(Vec2(-0.2f, 0.4f), Vec2(0.04f, 0.08f), 0.03f, kSteel), measure::kOutlineThin),
        Outlined(Box(Vec2(0.2f, 0.4f), Vec2(0.04f, 0.08f), 0.03f, kSteel), measure::kOutlineThin)};
    Append(layers, Glyph(glyph, Vec2(0.f, -0.1f), 0.5f));
    return Shape(std::move(layers));
}

// An activity seal: a notched disc in `color` with the activity's picture.
SpriteShape Seal(Vec4 color, GlyphFn glyph) {
    ShapeLayer seal =
        Outlined(Shaded(Spikes(Vec2(0.f), 0.47f, 14, 0.86f, color), Lighter(color, 0.3f), color));
    Layers layers = {ShadowOf(seal), seal, Disc(Vec2(0.f), 0.33f, Alpha(kWhite, 0.22f))};
    Append(layers, Glyph(glyph, Vec2(0.f), 0.6f));
    return Shape(std::move(layers));
}

}  // namespace

void BadgeSprites::Register(engine::SpriteLibrary& library) {
    library.Register("mission_time", Mission(kTeal, Clock, 0.66f));
    library.Register("mission_rank", Mission(kPurple, Podium));
    library.Register("mission_coin", Mission(kBlue, Coin, 0.66f));
    library.Register("mission_crash", Mission(kRed, Crash, 0.68f));
    library.Register("mission_prop", Mission(kTeal, PropBox, 0.6f));
    library.Register("mission_hit", Mission(kOrange, Hit, 0.68f));
    library.Register("mission_speedup", Mission(kBlue, FastForward));
    library.Register("mission_crashcar", Mission(kPurple, CarBlown, 0.7f));

    // Name, face colour and glyph for each medal. Glyphs from this file, such as Clock, can stand
    // beside the shared ones because they have the same signature.
    const std::pair<const char*, std::pair<Vec4, GlyphFn>> medals[] = {
        {"ach_coin", {kBlue, Coin}},         {"ach_jewel", {kPurple, Jewel}},
        {"ach_prop", {kTeal, PropBox}},      {"ach_garage", {kBlue, Garage}},
        {"ach_upgrade", {kPurple, UpArrow}}, {"ach_star", {kBlue, Star}},
        {"ach_progress", {kGreen, Road}},    {"ach_win", {kRed, Trophy}},
        {"ach_weedout", {kPurple, Crown}},   {"ach_rank", {kTeal, Podium}},
        {"ach_limittime", {kOrange, Clock}}, {"ach_dualmeet", {kRed, Versus}},
    };
    for (const auto& [name, look] : medals) library.Register(name, Medal(look.first, look.second));

    library.Register("daily_prop", Daily(PropBox));
    library.Register("daily_endless", Daily(Infinity));
    library.Register("daily_level", Daily(Flag));

    library.Register("activity_lucky", Seal(kGreen, Clover));
    library.Register("activity_exchange", Seal(kPink, EggSwap));
    library.Register("activity_score", Seal(kBlue, Gauge));
    library.Register("activity_clearance", Seal(kGold, RedPacket));
}

}  // namespace game::sprites
