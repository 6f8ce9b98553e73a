/*
 * Turns the shared glyph drawings into item and prop icons by choosing what each one stands on: a
 * coloured badge, the common card, nothing, or a heap of copies. Register holds two tables, one of
 * finished item shapes and one of glyph functions that all pass through OnCard. Several glyphs
 * serve more than one icon, so editing FastForward, for example, changes "speedup_icon",
 * "prop_speedup" and the hero skill badge that uses it.
 */
#include "game/models/sprites/ItemSprites.h"

#include <string>
#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites {

using namespace palette;
using namespace glyphs;

namespace {

// The colour of the props' card: every prop sits on the same one, the picture tells them apart.
constexpr Vec4 kPropCard = Rgb(0x3B4CC4);

// A glyph on a round badge of `color`.
SpriteShape OnBadge(Vec4 color, GlyphFn glyph, float scale = 0.66f, Vec2 at = Vec2(0.f)) {
    Layers layers = Badge(color);
    Append(layers, Glyph(glyph, at, scale));
    return Shape(std::move(layers));
}

SpriteShape OnCard(GlyphFn glyph, float scale = 0.68f) {
    Layers layers = Tile(kPropCard);
    Append(layers, Glyph(glyph, Vec2(0.f, -0.01f), scale));
    return Shape(std::move(layers));
}

// A glyph standing alone, the shadows of its body layers below it.
SpriteShape Alone(GlyphFn glyph, const std::vector<int>& body, float scale = 1.f) {
    // `body` holds positions in the glyph's own layer list, counted from 0. Reordering or
    // inserting layers inside a glyph function therefore means updating the numbers passed for it
    // in Register.
    return Shape(WithShadowOf(Glyph(glyph, Vec2(0.f), scale), body));
}

// A small heap of one item: two at the back, one in front (a reward bigger than one).
SpriteShape Pile(GlyphFn glyph, const std::vector<int>& body) {
    // Shadows are added to each copy before the copies are joined, because the `body` positions
    // count within a single glyph. Applied to the joined list, they would pick layers of the first
    // copy only. The front copy is appended last, and slightly larger, so it overlaps the other
    // two.
    Layers layers = WithShadowOf(Glyph(glyph, Vec2(-0.19f, 0.12f), 0.6f), body);
    Append(layers, WithShadowOf(Glyph(glyph, Vec2(0.19f, 0.12f), 0.6f), body));
    Append(layers, WithShadowOf(Glyph(glyph, Vec2(0.f, -0.13f), 0.64f), body));
    return Shape(std::move(layers));
}

}  // namespace

void ItemSprites::Register(engine::SpriteLibrary& library) {
    // Every shape here is built before the first is registered. The heart and the pear use Shape
    // directly and so get no added shadow.
    const std::pair<const char*, SpriteShape> items[] = {
        {"coin_icon", Alone(Coin, {0})},
        {"jewel_icon", Alone(Jewel, {0})},
        {"strength_icon", Shape(Glyph(Heart, Vec2(0.f, 0.02f), 1.f))},
        {"doublecoin_icon", Alone(DoubleCoin, {0})},
        {"flybomb_icon", OnBadge(kOrange, AirStrike, 0.7f)},
        {"shield_icon", OnBadge(Rgb(0x4FB2FF), ShieldCrest, 0.66f)},
        {"speedup_icon", OnBadge(kBlue, FastForward, 0.64f)},
        {"robot_icon", OnBadge(kPurple, RobotHead, 0.68f, Vec2(0.f, -0.02f))},
        {"addtime_icon", OnBadge(kTeal, Stopwatch, 0.7f)},
        {"apple_icon", Alone(Apple, {2})},
        {"pear_icon", Shape(Glyph(Pear))},
        {"banana_icon", Alone(Banana, {0})},
        {"grape_icon", Alone(Grapes, {6, 4, 5})},
        {"ginseng_icon", Alone(Ginseng, {5})},
        {"ganoderma_icon", Alone(Lingzhi, {1})},
        {"magnet_icon", OnBadge(Rgb(0x56648A), Magnet, 0.66f)},
        {"extrapower_icon", OnBadge(kRed, Bolt, 0.66f)},
        {"coloregg_icon", Alone(Egg, {0})},
        {"score_icon", OnBadge(kPink, Star, 0.64f)},
        {"coin_1", Pile(Coin, {0})},
        {"jewel_1", Pile(Jewel, {0})},
    };
    for (const auto& [name, shape] : items) library.Register(name, shape);

    // Only the function is stored, since all props share one card, scale and offset; a prop that
    // needs its own scale would need another column here.
    const std::pair<const char*, GlyphFn> props[] = {
        {"prop_speedup", FastForward},  {"prop_flybomb", AirStrike}, {"prop_shield", ShieldCrest},
        {"prop_shapeshift", RobotSwap}, {"prop_missile", Missile},   {"prop_banana", BananaPeel},
        {"prop_mushroom", Mushroom},    {"prop_fireball", FireBall}, {"prop_mine", Mine},
        {"prop_gloves", BoxingGlove},   {"prop_cuttlefish", Squid},  {"prop_greenshell", GreenShell},
        {"prop_redshell", RedShells},   {"prop_lighting", Bolt},     {"prop_speedadd", Chevron},
    };
    for (const auto& [name, glyph] : props) library.Register(name, OnCard(glyph));
}

}  // namespace game::sprites
