/*
 * Builds the small control and status shapes used around the hero and currency boxes and hands
 * each to the sprite library under a fixed name. A shape is a stack of layers about a centre at
 * zero, y pointing up, with later layers drawn over earlier ones. Arrow and Bar serve the entries
 * that differ only in direction or colour, and Register composes the rest in place.
 */
#include "game/models/sprites/HeroBoxSprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game::sprites {

using namespace palette;

namespace {

// A round blue button with a white triangle pointing left or right.
SpriteShape Arrow(bool right) {
    Layers out = Badge(kBlue, 0.44f);
    // Multiplying x by -1 mirrors the triangle: the tip moves from 0.18 to -0.18 and the base from
    // -0.1 to 0.1.
    const float s = right ? 1.f : -1.f;
    Append(out,
           Silhouette({Poly({Vec2(-0.1f * s, 0.2f), Vec2(0.18f * s, 0.f), Vec2(-0.1f * s, -0.2f)}, kWhite)},
                      measure::kOutline, false));
    return Shape(std::move(out));
}

// A bar of `color` with a sheen; `aspect` wide.
SpriteShape Bar(Vec4 color, float aspect) {
    ShapeLayer bar = Shaded(Box(Vec2(0.f), Vec2(0.5f, 0.5f), 0.5f, color), Lighter(color, 0.35f), color);
    // The sheen covers y from 0.06 to 0.34, so it stays in the upper half of the bar.
    return Shape({bar, Box(Vec2(0.f, 0.2f), Vec2(0.46f, 0.14f), 0.3f, Alpha(kWhite, 0.28f))}, aspect);
}

}  // namespace

void HeroBoxSprites::Register(engine::SpriteLibrary& library) {
    library.Register("ui_arrow_left", Arrow(false));
    library.Register("ui_arrow_right", Arrow(true));
    library.Register("ui_page_dot", Shape({Outlined(Disc(Vec2(0.f), 0.4f, Rgb(0x5A6A96)), 0.1f)}));
    // The glow, radius 0.48, comes first so that the dot, radius 0.4 like the unlit one, covers
    // its middle and leaves a rim of light.
    library.Register("ui_page_dot_on",
                     Shape({Softened(Disc(Vec2(0.f), 0.48f, Alpha(kYellow, 0.5f)), 0.1f),
                            Outlined(Shaded(Disc(Vec2(0.f), 0.4f, kYellow), kCream, kGold), 0.1f)}));
    Layers plus = Badge(kGreen, 0.44f);
    Append(plus, Silhouette({Stroke(Vec2(-0.18f, 0.f), Vec2(0.18f, 0.f), 0.13f, kWhite),
                             Stroke(Vec2(0.f, -0.18f), Vec2(0.f, 0.18f), 0.13f, kWhite)},
                            measure::kOutline, false));
    library.Register("ui_plus", Shape(std::move(plus)));
    library.Register(
        "ui_pill",
        Shape({Outlined(Box(Vec2(0.f), Vec2(0.49f, 0.45f), 0.5f, Rgb(0x141B38, 0.78f)), 0.05f, kPanelRim)},
              220.f / 52.f));
    library.Register(
        "ui_stat_back",
        Shape({Outlined(Box(Vec2(0.f), Vec2(0.5f, 0.5f), 0.5f, Rgb(0x0C1228, 0.8f)), 0.12f, kPanelRim)},
              220.f / 18.f));
    // The fills are proportioned 216 by 14 against the back's 220 by 18, which leaves a border of
    // 2 on every side when they are centred at those sizes.
    library.Register("ui_stat_cur", Bar(kOrange, 216.f / 14.f));
    library.Register("ui_stat_next", Bar(kLime, 216.f / 14.f));
    library.Register("ui_red_dot", Shape({Outlined(Shaded(Disc(Vec2(0.f), 0.44f, kRed)), 0.08f, kWhite)}));
    library.Register("ui_hero_stage",
                     Shape({Softened(Oval(Vec2(0.f), Vec2(0.48f, 0.4f), Alpha(kCyan, 0.35f)), 0.15f),
                            Outlined(Oval(Vec2(0.f), Vec2(0.4f, 0.3f), Rgb(0x1B2A5C, 0.9f)), 0.04f, kCyan)},
                           3.f));
}

}  // namespace game::sprites
