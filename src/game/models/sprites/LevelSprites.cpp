/*
 * Paints six small landscapes and registers each as a level button. Every scene function passes
 * its sky and ground colours and a list of parts to Scene, which lays down shadow, sky and ground,
 * then the parts in the order given, then the frame. That order is the only depth there is:
 * distant things must come earlier in a list than whatever should cover them. Five of the scenes
 * end with RoadStrip, so their road lies over everything else in the picture.
 */
#include "game/models/sprites/LevelSprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game::sprites {

using namespace palette;

namespace {

// Inside edge of the frame: every picture part stays within it.
constexpr float kIn = 0.41f;

// The framed sky, `parts` of the landscape, then the frame's outline and sheen on top.
SpriteShape Scene(Vec4 skyTop, Vec4 skyBottom, Vec4 ground, const Layers& parts) {
    ShapeLayer sky = Shaded(Box(Vec2(0.f), Vec2(0.46f), 0.12f, skyTop), skyTop, skyBottom);
    // The ground fills y from -0.43 to -0.17. Parts are drawn over it, so those that should stand
    // on it place their feet at or below -0.17; a higher foot would leave sky showing beneath.
    Layers out = {ShadowOf(sky), sky, Box(Vec2(0.f, -0.3f), Vec2(kIn, 0.13f), 0.06f, ground)};
    Append(out, parts);
    // The fill is fully transparent, so this layer adds just the outline. It repeats the sky's box
    // and comes last so that no part can paint over the border.
    ShapeLayer frame = Outlined(Box(Vec2(0.f), Vec2(0.46f), 0.12f, Vec4(0.f)), measure::kOutline);
    out.push_back(frame);
    return Shape(std::move(out));
}

// A road running into the picture, on the ground.
ShapeLayer RoadStrip(Vec4 color) {
    // The strip starts and ends at the ground's own edges, -0.43 and -0.17, and narrows from 0.44
    // to 0.1 wide to suggest distance. If the ground box in Scene moves, these corners must move
    // with it.
    return Poly({{-0.22f, -0.43f}, {0.22f, -0.43f}, {0.05f, -0.17f}, {-0.05f, -0.17f}}, color, 0.f);
}

SpriteShape Harbour() {
    // The sun reaches down to y -0.2, but the sea drawn next covers y -0.21 to -0.07, so the sun
    // appears to be setting behind the water. The dark hull comes after the sea to stay visible on
    // it.
    return Scene(
        Rgb(0xFF7A59), Rgb(0xFFD27A), Rgb(0x5A6B7A),
        {Disc(Vec2(-0.12f, -0.04f), 0.16f, Rgb(0xFFE6A0)),
         Box(Vec2(0.f, -0.14f), Vec2(kIn, 0.07f), 0.f, Rgb(0x2F6FB8)),
         Outlined(Poly({{0.16f, -0.2f}, {0.32f, -0.2f}, {0.29f, 0.22f}, {0.19f, 0.22f}}, kWhite, 0.f),
                  measure::kOutlineThin),
         Box(Vec2(0.24f, 0.06f), Vec2(0.05f, 0.04f), 0.f, kRed),
         Outlined(Box(Vec2(0.24f, 0.28f), Vec2(0.07f, 0.06f), 0.02f, kYellow), measure::kOutlineThin),
         Poly({{-0.36f, -0.1f}, {-0.16f, -0.1f}, {-0.2f, -0.16f}, {-0.32f, -0.16f}}, kNavy, 0.f),
         RoadStrip(kCharcoal)});
}

SpriteShape Canyon() {
    const Vec4 rock = Rgb(0xD8682C);
    // Both rocks have their feet at -0.2, a little below the ground's top edge, so no sky shows
    // under them. The right one is darkened by 0.15 to set it apart from the left.
    return Scene(
        Rgb(0x49B6FF), Rgb(0xFFE9A8), Rgb(0xF0C070),
        {Disc(Vec2(0.24f, 0.24f), 0.09f, kYellow),
         Outlined(Poly({{-0.41f, -0.2f}, {-0.41f, 0.12f}, {-0.3f, 0.16f}, {-0.08f, 0.16f}, {0.f, -0.2f}},
                       rock, 0.01f),
                  measure::kOutlineThin),
         Outlined(Poly({{0.06f, -0.2f}, {0.14f, 0.02f}, {0.36f, 0.02f}, {0.41f, -0.06f}, {0.41f, -0.2f}},
                       Darker(rock, 0.15f), 0.01f),
                  measure::kOutlineThin),
         Outlined(Stroke(Vec2(0.3f, -0.3f), Vec2(0.3f, -0.1f), 0.06f, kGreen), measure::kOutlineThin),
         RoadStrip(Rgb(0x6B5848))});
}

SpriteShape Snow() {
    // The white cap's lower corners sit on the slopes of the first peak: at y 0.16 its sides are
    // at x of about -0.2 and -0.04. Moving the peak without the cap would leave white hanging over
    // the sky.
    return Scene(Rgb(0x3C8DEB), Rgb(0xBFE6FF), kWhite,
                 {Outlined(Poly({{-0.41f, -0.2f}, {-0.12f, 0.3f}, {0.16f, -0.2f}}, kSteel, 0.02f),
                           measure::kOutlineThin),
                  Poly({{-0.2f, 0.16f}, {-0.12f, 0.3f}, {-0.04f, 0.16f}}, kWhite, 0.02f),
                  Outlined(Poly({{-0.02f, -0.2f}, {0.22f, 0.18f}, {0.41f, -0.08f}, {0.41f, -0.2f}},
                                Rgb(0xA7B6CC), 0.02f),
                           measure::kOutlineThin),
                  Outlined(Poly({{0.22f, -0.24f}, {0.38f, -0.24f}, {0.3f, 0.02f}}, Rgb(0x1E6B45), 0.01f),
                           measure::kOutlineThin),
                  RoadStrip(Rgb(0x7C8AA0))});
}

SpriteShape Forest() {
    const Vec4 leaf = Rgb(0x2E9E48);
    // The lake reaches left to x -0.02, under the road's far end, so the road has to follow it in
    // the list.
    return Scene(
        Rgb(0x7FD0FF), Rgb(0xDFF6FF), Rgb(0x5CBF4A),
        {Box(Vec2(0.f, -0.15f), Vec2(kIn, 0.07f), 0.f, Rgb(0x4CAE40)),
         Oval(Vec2(0.18f, -0.2f), Vec2(0.2f, 0.06f), Rgb(0x3AA0E8)),
         Outlined(Disc(Vec2(-0.26f, 0.06f), 0.15f, leaf), measure::kOutlineThin),
         Outlined(Disc(Vec2(-0.06f, 0.12f), 0.17f, Lighter(leaf, 0.15f)), measure::kOutlineThin),
         Outlined(Disc(Vec2(0.24f, 0.08f), 0.13f, leaf), measure::kOutlineThin), RoadStrip(kCharcoal)});
}

SpriteShape Neon() {
    const float ow = measure::kOutlineThin;
    // All three buildings end at y -0.26 (0 - 0.26, 0.06 - 0.32 and -0.06 - 0.2), so a change of
    // height needs a matching change of centre. The road is written out with RoadStrip's corners,
    // and the pink line follows it so as to lie on top.
    return Scene(
        Rgb(0x1B0F4A), Rgb(0x6A2A9A), Rgb(0x20183C),
        {Disc(Vec2(0.26f, 0.28f), 0.08f, Rgb(0xF4E9FF)),
         Outlined(Box(Vec2(-0.28f, 0.f), Vec2(0.11f, 0.26f), 0.01f, Rgb(0x2A1F55)), ow, kPink),
         Outlined(Box(Vec2(-0.04f, 0.06f), Vec2(0.1f, 0.32f), 0.01f, Rgb(0x241A4D)), ow, kCyan),
         Outlined(Box(Vec2(0.22f, -0.06f), Vec2(0.12f, 0.2f), 0.01f, Rgb(0x2A1F55)), ow, kYellow),
         Poly({{-0.22f, -0.43f}, {0.22f, -0.43f}, {0.05f, -0.17f}, {-0.05f, -0.17f}}, Rgb(0x3A2F66), 0.f),
         Stroke(Vec2(0.f, -0.4f), Vec2(0.f, -0.2f), 0.02f, kPink)});
}

SpriteShape Volcano() {
    // The glow comes before the cone, which hides its lower part and leaves light only above the
    // crater at y 0.2. The lava cap starts on that same edge, x -0.1 to 0.1, and has to move with
    // it.
    return Scene(
        Rgb(0x3A1420), Rgb(0xC2452A), Rgb(0x3A2A2A),
        {Softened(Disc(Vec2(0.f, 0.22f), 0.16f, Alpha(kOrange, 0.7f)), 0.08f),
         Outlined(Poly({{-0.41f, -0.2f}, {-0.1f, 0.2f}, {0.1f, 0.2f}, {0.41f, -0.2f}}, Rgb(0x4A3236), 0.02f),
                  measure::kOutlineThin),
         Poly({{-0.1f, 0.2f}, {0.1f, 0.2f}, {0.05f, 0.12f}, {-0.05f, 0.12f}}, kOrange, 0.01f),
         Stroke(Vec2(0.02f, 0.14f), Vec2(0.12f, -0.14f), 0.05f, kOrange),
         Disc(Vec2(-0.06f, 0.32f), 0.06f, Alpha(kGrey, 0.8f)), RoadStrip(kCharcoal)});
}

}  // namespace

void LevelSprites::Register(engine::SpriteLibrary& library) {
    library.Register("level_harbour", Harbour());
    library.Register("level_canyon", Canyon());
    library.Register("level_snow", Snow());
    library.Register("level_forest", Forest());
    library.Register("level_neon", Neon());
    library.Register("level_volcano", Volcano());
}

}  // namespace game::sprites
