/*
 * Draws three sprites for each entry of one hero table: a round portrait, a tall picture with the
 * kart, and a hexagonal skill badge. Register walks the table, and each builder looks up the
 * colours by the hero's car, so the sprites follow any change to those colours. Portrait and
 * Picture share Head, which calls HelmetMark twice, once before the helmet and once after it,
 * because layers are drawn in the order they are added.
 */
#include "game/models/sprites/HeroSprites.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/data/Names.h"
#include "game/models/looks/HeroKartBody.h"
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites {

using namespace palette;
using engine::Vec3;
using looks::HeroColors;

namespace {

constexpr Vec4 kVisor = Rgb(0x1A2030);
// The full picture is taller than wide.
constexpr float kRoleAspect = 0.75f;

// `sprite` is only the ending of a library name, to which Register adds "head_" or "role_", while
// `skill` is already a whole name. `car` selects both the colours and the helmet mark.
struct Hero {
    const char* sprite;
    std::string_view car;
    const char* skill;
    glyphs::GlyphFn skillGlyph;
};

// A hero added here also needs a branch in HelmetMark; without one the helmet is drawn with no
// mark.
constexpr Hero kHeroes[] = {
    {"orvane", names::kOrvaneKart, "skill_afterburner", glyphs::FastForward},
    {"belmar", names::kBelmarKart, "skill_coin_magnate", glyphs::Coin},
    {"tovik", names::kTovikKart, "skill_bulwark", glyphs::ShieldCrest},
    {"dravo", names::kDravoKart, "skill_overdrive", glyphs::RobotHead},
    {"quenra", names::kQuenraKart, "skill_stinger", glyphs::Missile},
};

// The hero's helmet mark, about a helmet of radius `r` at `head` (`sx` widens x for tall
// sprites); `behind` picks the parts drawn before the helmet.
Layers HelmetMark(std::string_view car, const HeroColors& c, Vec2 head, float r, float sx, bool behind) {
    const float ow = measure::kOutlineThin;
    // Positions are given in helmet radii, so one set of numbers fits both sprite sizes. In the
    // portrait, with r 0.25 and the head at y 0.04, at(0.85, 1.55) gives x 0.2125 and y 0.4275.
    auto at = [&](float x, float y) { return head + Vec2(x * r * sx, y * r); };
    // This stripe spans 0.46 to 0.98 radii above the centre, inside the helmet's outline, so it
    // must be drawn in front or the helmet would hide it.
    if (car == names::kOrvaneKart && !behind)
        return {Box(at(0.f, 0.72f), Vec2(0.16f * r * sx, 0.26f * r), 0.03f, c.paint)};
    if (car == names::kBelmarKart && behind) {
        // The two inner corners of each fin lie about 0.93 and 0.95 radii from the centre, so the
        // helmet drawn later covers them and only the tip shows.
        return {
            Outlined(Poly({at(-0.75f, 0.55f), at(-1.35f, 0.35f), at(-0.95f, 0.05f)}, c.accent, 0.02f), ow),
            Outlined(Poly({at(0.75f, 0.55f), at(1.35f, 0.35f), at(0.95f, 0.05f)}, c.accent, 0.02f), ow)};
    }
    if (car == names::kTovikKart && behind) {
        // The ball's top is 1.73 radii above the head's centre, the highest point of these marks.
        // That puts it at about 0.47 in both the portrait and the picture, so a larger radius or a
        // higher head soon takes it past 0.5.
        return {Outlined(Stroke(at(0.55f, 0.7f), at(0.85f, 1.55f), 0.025f, kCharcoal), ow * 0.6f),
                Outlined(Oval(at(0.85f, 1.55f), Vec2(0.18f * r * sx, 0.18f * r), c.accent), ow)};
    }
    if (car == names::kDravoKart && behind) {
        return {Outlined(Poly({at(-0.9f, 0.3f), at(-0.35f, 0.75f), at(-1.1f, 1.45f)}, c.accent, 0.02f), ow),
                Outlined(Poly({at(0.9f, 0.3f), at(0.35f, 0.75f), at(1.1f, 1.45f)}, c.accent, 0.02f), ow)};
    }
    if (car == names::kQuenraKart && behind)
        return {
            Outlined(Turned(Oval(at(0.95f, -0.45f), Vec2(0.3f * r * sx, 0.62f * r), c.second), 25.f), ow)};
    // Reached for an unknown car, and also for a known car when the call asks for the side on
    // which it has no mark.
    return {};
}

// A helmeted head of radius `r` at `head`: mark behind, helmet, visor with shine, chin guard,
// mark in front.
Layers Head(std::string_view car, const HeroColors& c, Vec2 head, float r, float sx, float ow) {
    Layers out = HelmetMark(car, c, head, r, sx, true);
    out.push_back(
        Outlined(Shaded(Oval(head, Vec2(r * sx, r), c.helmet), Lighter(c.helmet, 0.35f), c.helmet), ow));
    // The visor runs from 0.26 radii above the centre to 0.42 below, and the chin guard starts at
    // 0.46 below, leaving a narrow strip of helmet between them.
    out.push_back(Outlined(
        Box(head + Vec2(0.f, -0.08f * r), Vec2(0.78f * r * sx, 0.34f * r), 0.3f * r, kVisor), ow * 0.6f));
    out.push_back(Stroke(head + Vec2(-0.5f * r * sx, 0.f), head + Vec2(-0.1f * r * sx, 0.f), 0.07f * r,
                         Alpha(kCyan, 0.8f)));
    out.push_back(Box(head + Vec2(0.f, -0.6f * r), Vec2(0.5f * r * sx, 0.14f * r), 0.1f * r, c.paint));
    Append(out, HelmetMark(car, c, head, r, sx, false));
    return out;
}

SpriteShape Portrait(const Hero& h) {
    const HeroColors& c = looks::HeroKartBody::Colors(h.car);
    ShapeLayer back =
        Outlined(Shaded(Disc(Vec2(0.f), 0.45f, c.paint), Lighter(c.paint, 0.3f), Darker(c.paint, 0.4f)));
    // The suit's top, at y -0.18, is above the helmet's bottom at -0.21. The head is appended
    // afterwards, so it hides the overlap and no gap shows at the neck.
    Layers out = {ShadowOf(back), back, Disc(Vec2(0.f, 0.06f), 0.33f, Alpha(kWhite, 0.18f)),
                  Outlined(Oval(Vec2(0.f, -0.3f), Vec2(0.27f, 0.12f), c.suit), measure::kOutlineThin * 1.2f)};
    Append(out, Head(h.car, c, Vec2(0.f, 0.04f), 0.25f, 1.f, measure::kOutlineThin * 1.2f));
    return Shape(std::move(out));
}

SpriteShape Picture(const Hero& h) {
    const HeroColors& c = looks::HeroKartBody::Colors(h.car);
    // One unit of x is only 0.75 as long as one of y in this sprite, so round parts need their x
    // radius multiplied by 1 / 0.75, about 1.33. The helmet's 0.17 becomes about 0.227 across and
    // still looks round.
    const float sx = 1.f / kRoleAspect;
    ShapeLayer back =
        Outlined(Shaded(Box(Vec2(0.f, 0.02f), Vec2(0.46f, 0.46f), measure::kRadius * 0.7f, c.paint),
                        Lighter(c.paint, 0.3f), Darker(c.paint, 0.45f)));
    Layers out = {ShadowOf(back), back, Oval(Vec2(0.f, 0.18f), Vec2(0.3f * sx, 0.3f), Alpha(kWhite, 0.18f)),
                  Outlined(Box(Vec2(0.f, -0.06f), Vec2(0.3f, 0.12f), 0.12f, c.suit))};
    Append(out, Head(h.car, c, Vec2(0.f, 0.18f), 0.17f, sx, measure::kOutlineThin * 1.2f));
    // The dark boxes are added before the cowl, which then covers their inner edges.
    out.push_back(Outlined(Box(Vec2(-0.33f, -0.33f), Vec2(0.09f, 0.1f), 0.04f, c.dark)));
    out.push_back(Outlined(Box(Vec2(0.33f, -0.33f), Vec2(0.09f, 0.1f), 0.04f, c.dark)));
    // The kart's cowl, in its second colour unless that is too dark to read on the picture.
    const float light = glm::dot(Vec3(c.second), Vec3(0.3f, 0.59f, 0.11f));
    // The weights sum to 1, so `light` runs from 0 for black to 1 for white. Pure blue scores 0.11
    // and falls back to the paint, while pure red scores 0.3 and is kept.
    const Vec4 cowl = light < 0.25f ? c.paint : c.second;
    out.push_back(Outlined(
        Shaded(Poly({{-0.38f, -0.12f}, {0.38f, -0.12f}, {0.3f, -0.38f}, {-0.3f, -0.38f}}, cowl, 0.03f),
               Lighter(cowl, 0.25f), cowl)));
    out.push_back(
        Outlined(Box(Vec2(0.f, -0.27f), Vec2(0.18f, 0.04f), 0.03f, c.accent), measure::kOutlineThin));
    // The steering wheel in the driver's hands, over the cowl's edge.
    ShapeLayer wheel =
        Outlined(Band(Vec2(0.f, -0.1f), 0.11f, 0.03f, kCharcoal), measure::kOutlineThin * 0.6f);
    // Band takes a single radius, so the x half-size is widened afterwards, from 0.11 to about
    // 0.147, to keep the ring round in the tall sprite.
    wheel.halfSize.x = 0.11f * sx;
    out.push_back(wheel);
    out.push_back(
        Outlined(Oval(Vec2(0.f, -0.1f), Vec2(0.03f * sx, 0.03f), c.accent), measure::kOutlineThin * 0.6f));
    return Shape(std::move(out), kRoleAspect);
}

// The level skill: the hero's hexagon with the skill's picture.
SpriteShape SkillBadge(const Hero& h) {
    const HeroColors& c = looks::HeroKartBody::Colors(h.car);
    ShapeLayer hex = Outlined(Shaded(Poly({{0.f, 0.47f},
                                           {0.41f, 0.235f},
                                           {0.41f, -0.235f},
                                           {0.f, -0.47f},
                                           {-0.41f, -0.235f},
                                           {-0.41f, 0.235f}},
                                          c.paint, 0.05f),
                                     Lighter(c.paint, 0.3f), Darker(c.paint, 0.3f)));
    // The gloss follows the hexagon's upper half, slightly inset, and goes in before the glyph so
    // that it lightens the badge and not the picture on it.
    Layers out = {
        ShadowOf(hex), hex,
        Poly({{0.f, 0.4f}, {0.35f, 0.2f}, {0.35f, 0.02f}, {-0.35f, 0.02f}, {-0.35f, 0.2f}}, kGloss, 0.04f)};
    Append(out, glyphs::Glyph(h.skillGlyph, Vec2(0.f, -0.01f), 0.62f));
    return Shape(std::move(out));
}

}  // namespace

void HeroSprites::Register(engine::SpriteLibrary& library) {
    for (const Hero& h : kHeroes) {
        library.Register(std::string("head_") + h.sprite, Portrait(h));
        library.Register(std::string("role_") + h.sprite, Picture(h));
        library.Register(h.skill, SkillBadge(h));
    }
}

}  // namespace game::sprites
