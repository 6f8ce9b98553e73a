/*
 * Builds the race HUD and dialog sprites from translucent plates, buttons, bars and glows, and
 * registers each under a fixed name. Small builders return either a list of layers, which the
 * caller may extend before calling Shape, or a finished shape. Coordinates run from -0.5 to 0.5 on
 * both axes, and the aspect given to Shape is width over height, so wide sprites stretch what is
 * drawn in x. The two register functions share builders and colours but no state, so neither needs
 * the other to have run.
 */
#include "game/models/sprites/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites {

using namespace palette;

namespace {

// The alpha of 0.88 lets a little of the race show through the plates built from these two
// colours.
constexpr Vec4 kPlateTop = Rgb(0x2B3A78, 0.88f);
constexpr Vec4 kPlateBottom = Rgb(0x141B3C, 0.88f);

// A see-through HUD plate of the given shape.
Layers Plate(float radius = 0.42f, float outline = 0.05f, Vec4 rim = kPanelRim) {
    return Panel(kPlateTop, kPlateBottom, radius, outline, rim);
}

// A round touch button with an arrow pointing left (-1) or right (1).
SpriteShape SteerButton(float side) {
    ShapeLayer disc = Outlined(
        Shaded(Disc(Vec2(0.f), 0.44f, Rgb(0x2B3A78, 0.7f)), Rgb(0x3E56A8, 0.75f), Rgb(0x141B3C, 0.75f)),
        measure::kOutlineThin, Alpha(kWhite, 0.85f));
    ShapeLayer arrow =
        Outlined(Poly({{side * 0.26f, 0.f}, {-side * 0.14f, 0.24f}, {-side * 0.14f, -0.24f}}, kWhite, 0.04f),
                 measure::kOutline);
    ShapeLayer sheen = Sheen(Vec2(0.f), 0.4f);
    // Both ends of the gradient get the same faint white, which turns the sheen into a flat tint.
    // Setting just one would leave the other end at Sheen's own colour.
    sheen.fill = sheen.fillBottom = Alpha(kWhite, 0.14f);
    return Shape({ShadowOf(disc), disc, sheen, ShadowOf(arrow), arrow});
}

SpriteShape PauseButton() {
    Layers out = Badge(kBlue, 0.44f);
    // Each bar is 0.12 wide, so centres at -0.1 and 0.1 leave a gap of 0.08.
    for (float x : {-0.1f, 0.1f})
        out.push_back(Outlined(Box(Vec2(x, 0.f), Vec2(0.06f, 0.19f), 0.03f, kWhite), measure::kOutlineThin));
    return Shape(std::move(out));
}

SpriteShape PropButton() {
    // Dark above and lighter below, the reverse of the steering buttons, so the middle looks
    // sunken. Its radius of 0.42 reaches under the gold ring, which runs from 0.39 to 0.46, so no
    // gap shows between them.
    ShapeLayer well = Shaded(Disc(Vec2(0.f), 0.42f, kPlateBottom), Rgb(0x141B3C, 0.9f), Rgb(0x2B3A78, 0.9f));
    ShapeLayer rim =
        Outlined(Shaded(Band(Vec2(0.f), 0.46f, 0.07f, kGold), kYellow, kGoldDeep), measure::kOutlineThin);
    return Shape({ShadowOf(rim), well, rim, Band(Vec2(0.f), 0.36f, 0.015f, Alpha(kPanelRim, 0.5f))});
}

// `ring` is the thickness of the bright outer band; the fainter disc inside fills the middle.
SpriteShape Glow(Vec4 color, float ring) {
    return Shape({Softened(Disc(Vec2(0.f), 0.36f, Alpha(color, 0.3f)), 0.12f),
                  Softened(Band(Vec2(0.f), 0.44f, ring, Alpha(color, 0.85f)), 0.05f)});
}

SpriteShape Ink() {
    const Vec4 ink = Rgb(0x140A22, 0.94f);
    const float soft = 0.02f;
    // Overlapping ovals in one colour read as a single blot, with small drops apart from it. The
    // aspect of 1.6 widens them: a drop with half size 0.03 by 0.05 comes out nearly round, as
    // 0.03 * 1.6 = 0.048. The last oval is a lighter patch on the ink.
    return Shape({Softened(Oval(Vec2(0.f, 0.02f), Vec2(0.3f, 0.32f), ink), soft),
                  Softened(Oval(Vec2(-0.24f, 0.16f), Vec2(0.14f, 0.2f), ink), soft),
                  Softened(Oval(Vec2(0.22f, -0.14f), Vec2(0.16f, 0.22f), ink), soft),
                  Softened(Oval(Vec2(0.26f, 0.22f), Vec2(0.08f, 0.12f), ink), soft),
                  Softened(Oval(Vec2(-0.3f, -0.22f), Vec2(0.07f, 0.1f), ink), soft),
                  Softened(Oval(Vec2(-0.4f, 0.34f), Vec2(0.03f, 0.05f), ink), soft),
                  Softened(Oval(Vec2(0.4f, -0.36f), Vec2(0.035f, 0.055f), ink), soft),
                  Oval(Vec2(-0.06f, 0.12f), Vec2(0.05f, 0.06f), Rgb(0x3A2A5A, 0.8f))},
                 1.6f);
}

SpriteShape Bar(Vec4 top, Vec4 bottom, float aspect) {
    // The half width of 0.5 takes the bar to both ends of the sprite, so its drawn length equals
    // the sprite's width.
    ShapeLayer bar = Outlined(Shaded(Box(Vec2(0.f), Vec2(0.5f, 0.42f), 0.5f, top), top, bottom), 0.12f);
    return Shape({bar, Box(Vec2(0.f, 0.16f), Vec2(0.46f, 0.1f), 0.2f, Alpha(kWhite, 0.35f))}, aspect);
}

SpriteShape Marker(Vec4 color, float outline) {
    ShapeLayer dot = Outlined(Shaded(Disc(Vec2(0.f), 0.42f, color)), outline);
    return Shape({ShadowOf(dot, 0.06f), dot, Disc(Vec2(-0.1f, 0.12f), 0.12f, Alpha(kWhite, 0.6f))});
}

SpriteShape Loading() {
    // The canvas is a small middle part of this huge square: the art sits there.
    Layers out = {Box(Vec2(0.f), Vec2(0.5f), 0.f, Rgb(0x15204A)),
                  Softened(Disc(Vec2(0.f, 0.01f), 0.1f, Alpha(kBlue, 0.55f)), 0.08f)};
    for (float y : {-0.05f, -0.02f, 0.05f}) {
        // Each streak rises by 0.04 from left to right. Streaks and title stay within 0.2 of the
        // centre in x, and the title's outline is just 0.0025 because sizes here are fractions of
        // the whole square.
        out.push_back(Stroke(Vec2(-0.2f, y - 0.02f), Vec2(0.2f, y + 0.02f), 0.004f, Alpha(kWhite, 0.08f)));
    }
    Append(out, Title("MECHA RALLY", Vec2(0.f, 0.03f), Vec2(0.12f, 0.015f), kYellow, kOrange, 0.0025f));
    return Shape(std::move(out));
}

SpriteShape Backdrop() {
    const Vec2 sun(0.f, -0.1f);
    Layers out = {Shaded(Box(Vec2(0.f), Vec2(0.5f), 0.f, kBlue), Rgb(0x3FA4FF), Rgb(0x5B3FC8))};
    // Rays from the sun to the picture's edge.
    auto edge = [&](float degrees) {
        const Vec2 d(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        // Distance along the ray to the left or right side; the next line does the same for the
        // top, and the nearer one wins. At 23° the side is hit first, at about (0.5, 0.11); at 77°
        // the top, at about (0.14, 0.5). The huge value stands for a side the ray never meets. The
        // bottom is not tested, so the angles must point upwards.
        const float tx = d.x != 0.f ? (0.5f - sun.x * glm::sign(d.x)) / std::fabs(d.x) : 1e9f;
        const float ty = d.y > 0.f ? (0.5f - sun.y) / d.y : 1e9f;
        return sun + d * std::min(tx, ty);
    };
    // The wedges are 14° wide and must not cross the picture's upper corners, seen from the sun at
    // about 50° and 130°. A triangle across a corner would cut it off, since it has just one point
    // on each ray.
    for (float a : {30.f, 70.f, 110.f, 150.f}) {
        out.push_back(Poly({sun, edge(a - 7.f), edge(a + 7.f)}, Alpha(kWhite, 0.1f), 0.f));
    }
    out.push_back(Softened(Disc(sun, 0.22f, Alpha(kYellow, 0.35f)), 0.12f));
    // The ground comes after the sun's glow and hides its lower part. The road goes on top and
    // stops at y -0.21, just under the ridge at -0.2, so it does not stick out into the sky.
    out.push_back(Poly({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.3f}, {0.f, -0.2f}, {-0.5f, -0.32f}},
                       Rgb(0x23306A), 0.f));
    out.push_back(
        Poly({{-0.2f, -0.5f}, {0.2f, -0.5f}, {0.03f, -0.21f}, {-0.03f, -0.21f}}, Rgb(0x3A4A80), 0.f));
    return Shape(std::move(out), 5.f / 3.f);
}

}  // namespace

void HudSprites::RegisterHud(engine::SpriteLibrary& library) {
    // The aspects are written as width over height of the intended size: 170 / 96 is about 1.77.
    library.Register("hud_rank_panel", Shape(Plate(0.42f, 0.05f), 170.f / 96.f));
    Layers speed = Plate(0.42f, 0.05f);
    speed.push_back(Box(Vec2(0.12f, -0.3f), Vec2(0.28f, 0.04f), 0.05f, Alpha(kCyan, 0.8f)));
    library.Register("hud_speed_panel", Shape(std::move(speed), 190.f / 84.f));
    library.Register("hud_progress_back",
                     Shape({Outlined(Box(Vec2(0.f), Vec2(0.5f, 0.45f), 0.5f, kPlateBottom), 0.14f),
                            Box(Vec2(0.44f, 0.f), Vec2(0.012f, 0.3f), 0.f, kWhite)},
                           10.f));
    library.Register("hud_progress_front", Bar(kLime, kGreen, 15.f));
    library.Register("hud_progress_player", Marker(kYellow, 0.14f));
    library.Register("hud_progress_car", Marker(kWhite, 0.16f));
    library.Register("hud_btn_left", SteerButton(-1.f));
    library.Register("hud_btn_right", SteerButton(1.f));
    library.Register("hud_btn_pause", PauseButton());
    library.Register("hud_btn_prop", PropButton());
    library.Register("hud_prop_glow", Glow(kYellow, 0.08f));
    library.Register("hud_prop_lock", Shape(WithShadowOf(glyphs::Glyph(glyphs::Padlock), {3})));
    library.Register("hud_skill_cooldown", Shape({Disc(Vec2(0.f), 0.44f, Rgb(0x0C1228, 0.68f))}));
    library.Register("hud_shield_glow", Glow(kCyan, 0.06f));
    library.Register("hud_ink", Ink());
    library.Register("hud_opponent_tip",
                     Shape(Panel(Rgb(0xF0503A, 0.92f), Rgb(0xA01E2A, 0.92f), 0.42f, 0.05f, kYellow), 3.f));
    library.Register("hud_mission_slot", Shape(Plate(0.5f, 0.06f), 310.f / 44.f));
    // Badge returns an open list, so the check mark can be appended before Shape closes the stack.
    Layers done = Badge(kGreen, 0.44f);
    Append(done, glyphs::Glyph(glyphs::Check, Vec2(0.f), 0.8f));
    library.Register("hud_mission_complete", Shape(std::move(done)));
    library.Register("hud_tip_panel", Shape(Plate(0.42f, 0.05f, kYellow), 380.f / 72.f));
}

void HudSprites::RegisterDialog(engine::SpriteLibrary& library) {
    Layers button = Panel(kYellow, kOrange, 0.34f, 0.06f, kWhite);
    button.push_back(Box(Vec2(0.f, 0.18f), Vec2(0.42f, 0.14f), 0.2f, Alpha(kWhite, 0.3f)));
    library.Register("ui_button", Shape(std::move(button), 3.f));
    Layers close = Badge(kRed, 0.44f);
    // The two strokes go through Silhouette together to share one outline; outlined one by one,
    // the second would draw its border across the first where they cross.
    Append(close, Silhouette({Stroke(Vec2(-0.15f, 0.15f), Vec2(0.15f, -0.15f), 0.12f, kWhite),
                              Stroke(Vec2(-0.15f, -0.15f), Vec2(0.15f, 0.15f), 0.12f, kWhite)},
                             measure::kOutline, false));
    library.Register("ui_close", Shape(std::move(close)));
    Layers panel = Panel(kPanelTop, kPanelBottom, 0.15f);
    panel.push_back(Box(Vec2(0.f, 0.3f), Vec2(0.44f, 0.12f), 0.08f, Alpha(kWhite, 0.08f)));
    library.Register("ui_dialog_panel", Shape(std::move(panel), 1.6f));
    // The keyboard / remote focus: a pointer whose tip (top left) touches the focused button
    // below its caption, so it never hides the caption itself.
    Layers pointer = Silhouette({Poly({Vec2(-0.42f, 0.42f), Vec2(0.26f, 0.2f), Vec2(-0.2f, -0.26f)}, kYellow),
                                 Stroke(Vec2(-0.08f, 0.08f), Vec2(0.3f, -0.3f), 0.16f, kYellow)});
    // The glow has to lie under the pointer, but Silhouette has already built the pointer's
    // layers, so it is inserted at the front instead of appended.
    pointer.insert(pointer.begin(), Softened(Disc(Vec2(-0.3f, 0.3f), 0.16f, Alpha(kYellow, 0.5f)), 0.1f));
    library.Register("ui_focus_point", Shape(std::move(pointer)));
    library.Register("ui_loading_bg", Loading());
    library.Register(
        "ui_loading_bar_back",
        Shape({Outlined(Box(Vec2(0.f), Vec2(0.5f, 0.46f), 0.5f, kPlateBottom), 0.14f)}, 820.f / 34.f));
    // By the sizes in the two ratios, the fill is 20 shorter and 12 lower than its 820 by 34
    // trough, which leaves a border of 10 at the ends and 6 above and below when centred.
    library.Register("ui_loading_bar", Bar(kYellow, kOrange, 800.f / 22.f));
    library.Register("ui_mask_dark", Shape({Box(Vec2(0.f), Vec2(0.5f), 0.f, Rgb(0x080C1E, 0.72f))}));
    library.Register("ui_mask_picture", Backdrop());
}

}  // namespace game::sprites
