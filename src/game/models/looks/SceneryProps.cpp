/*
 * Builds low-poly props out of cylinders, boxes, spheres and the like, from a kind, a placement,
 * colours and a seed. Add starts a fresh random generator and passes control to the builder for
 * the kind, which appends to the lit mesh and, where it has lamps, windows or lava, to the glow
 * mesh as well. Parts are laid out in the prop's own space with At, then carried into the scene by
 * the placement matrix. Many builders start a little below y = 0 so that no gap shows on uneven
 * ground. Footprint is a separate table kept by hand, so a builder that grows wider needs its
 * entry raised too.
 */
#include "game/models/looks/SceneryProps.h"

#include "engine/Mesh.h"
#include "game/models/looks/LookRandom.h"
#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

// Paints that stay the same in every theme. The containers and the towers' neon have tables of
// their own further down; other paints come from PropColors.
const Vec4 kTrunk = Hex(0x7A5230);
const Vec4 kSnow = Hex(0xF4F8FF);
const Vec4 kMetal = Hex(0x4A4F58);

void Pine(Mesh& m, const Mat4& at, const PropColors& c, bool snowy) {
    m.AddCylinder(at * At(Vec3(0.f, 1.5f, 0.f)), 0.7f, 0.5f, 3.f, 5, kTrunk, false, false);
    m.AddCylinder(at * At(Vec3(0.f, 5.f, 0.f)), 4.2f, 0.f, 6.5f, 6, c.main);
    m.AddCylinder(at * At(Vec3(0.f, 8.2f, 0.f), Vec3(0.f, 30.f, 0.f)), 3.f, 0.f, 5.2f, 6,
                  snowy ? kSnow : c.second);
    if (snowy) m.AddCylinder(at * At(Vec3(0.f, 3.4f, 0.f)), 4.3f, 3.2f, 0.8f, 6, kSnow, false, false);
}

// The trunk ends at y = 5, inside the lower crown, whose underside is at about 3.4. Only the crown
// varies with the seed: the lower ball's turn and the upper ball's offset.
void RoundTree(Mesh& m, const Mat4& at, const PropColors& c, LookRandom& rnd) {
    m.AddCylinder(at * At(Vec3(0.f, 2.5f, 0.f)), 0.8f, 0.6f, 5.f, 5, kTrunk, false, false);
    m.AddSphere(at * At(Vec3(0.f, 7.5f, 0.f), Vec3(0.f, rnd.Range(0.f, 90.f), 0.f), Vec3(1.f, 0.9f, 1.f)),
                4.6f, 0, c.main);
    m.AddSphere(at * At(Vec3(rnd.Range(-1.5f, 1.5f), 10.f, rnd.Range(-1.5f, 1.5f))), 3.f, 0, c.second);
}

// The ball's centre is at 0.9 but its half height is 1.8 to 3, so its lower part is always buried
// and the tilt never lifts an edge off the ground. The widest stretch gives 3 * 1.5 = 4.5, the
// value Footprint returns.
void Rock(Mesh& m, const Mat4& at, const Vec4& color, LookRandom& rnd) {
    const Vec3 stretch(rnd.Range(1.f, 1.5f), rnd.Range(0.6f, 1.f), rnd.Range(0.8f, 1.2f));
    m.AddSphere(
        at * At(Vec3(0.f, 0.9f, 0.f), Vec3(rnd.Range(-10.f, 10.f), rnd.Range(0.f, 360.f), 0.f), stretch), 3.f,
        0, color);
}

void Cactus(Mesh& m, const Mat4& at, const PropColors& c, LookRandom& rnd) {
    // Built upright round its foot, then placed: the arms keep their thickness at any scale.
    Mesh local;
    local.AddCylinder(At(Vec3(0.f, 4.f, 0.f)), 0.9f, 0.8f, 8.f, 6, c.main);
    // A short tapered cap from y = 7.7 to 8.3 that overlaps the trunk's top and rounds it off;
    // only its upper end is closed.
    local.AddCylinder(At(Vec3(0.f, 8.f, 0.f)), 0.8f, 0.3f, 0.6f, 6, c.main, false, true);
    const float h1 = rnd.Range(2.5f, 4.f), h2 = rnd.Range(3.5f, 5.5f);
    AddRod(local, Vec3(0.f, h1, 0.f), Vec3(2.f, h1, 0.f), 0.5f, 5, c.main);
    // Each upright starts 0.3 below its horizontal arm so that the two rods overlap at the elbow.
    // The arms end at 6.5 and 7.3 at most, below the trunk's top at 8.
    AddRod(local, Vec3(2.f, h1 - 0.3f, 0.f), Vec3(2.f, h1 + 2.5f, 0.f), 0.5f, 5, c.main);
    AddRod(local, Vec3(0.f, h2, 0.f), Vec3(-1.8f, h2, 0.f), 0.45f, 5, c.main);
    AddRod(local, Vec3(-1.8f, h2 - 0.3f, 0.f), Vec3(-1.8f, h2 + 1.8f, 0.f), 0.45f, 5, c.main);
    m.Append(local, at);
}

// Three tapering layers that meet exactly: -2 to 16, 16 to 24 and 24 to 28. The flat top is the
// only end that shows, so it is the only one capped. Change one layer's height and the centres
// above it must move too.
void Mesa(Mesh& m, const Mat4& at, const PropColors& c) {
    m.AddCylinder(at * At(Vec3(0.f, 7.f, 0.f)), 30.f, 26.f, 18.f, 7, c.main, false, false);
    m.AddCylinder(at * At(Vec3(0.f, 20.f, 0.f), Vec3(0.f, 20.f, 0.f)), 26.f, 22.f, 8.f, 7, c.second, false,
                  false);
    m.AddCylinder(at * At(Vec3(0.f, 26.f, 0.f), Vec3(0.f, 10.f, 0.f)), 22.5f, 21.f, 4.f, 7, c.main, false,
                  true);
}

// The capstone starts at y = 25.5, just under the column's open top at 26, and is wider than it (4
// against 2.8), so it covers the hole. Its 36 degree turn is half of a five-sided step.
void Spire(Mesh& m, const Mat4& at, const PropColors& c) {
    m.AddCylinder(at * At(Vec3(0.f, 12.f, 0.f)), 5.5f, 2.8f, 28.f, 5, c.main, false, false);
    m.AddCylinder(at * At(Vec3(0.f, 27.f, 0.f), Vec3(0.f, 36.f, 0.f)), 4.f, 3.f, 3.f, 5, c.second);
}

void Shed(Mesh& m, const Mat4& at, const PropColors& c) {
    m.AddBox(at * At(Vec3(0.f, 4.f, 0.f)), Vec3(24.f, 10.f, 14.f), c.main);
    // The roof's profile is extruded along z, so the 90 degree turn lays the ridge along the
    // shed's long x side. It overhangs the 24 by 14 walls by 0.5 on each side.
    m.AddPrism(at * At(Vec3(0.f, 9.f, 0.f), Vec3(0.f, 90.f, 0.f)), {{-7.5f, 0.f}, {7.5f, 0.f}, {0.f, 3.5f}},
               25.f, c.second);
    // The door is centred on the wall's plane at z = 7, so half its thickness, 0.15, stands proud
    // and does not flicker against the wall.
    m.AddBox(at * At(Vec3(0.f, 3.f, 7.f)), Vec3(8.f, 6.f, 0.3f), kMetal);
    m.AddBox(at * At(Vec3(0.f, 7.6f, 0.f)), Vec3(24.4f, 0.8f, 14.4f), c.accent);
}

void Containers(Mesh& m, const Mat4& at, LookRandom& rnd) {
    static const uint32_t kPaints[] = {0xD2452F, 0x2F6FD0, 0xF08A24, 0x2E9A6A, 0xE8C22A, 0x8A8F98};
    const Vec3 size(15.f, 3.6f, 3.4f);
    // The ranges rely on the integer Range leaving out its upper bound, as the index into the six
    // paints below also does. That gives one or two columns and one to three levels.
    const int columns = rnd.Range(1, 3), levels = rnd.Range(1, 4);
    for (int col = 0; col < columns; ++col) {
        // The second column is one level lower than the first: two columns and three levels make 3
        // + 2 = 5 containers. With one level the second column is empty.
        for (int level = 0; level < levels - col; ++level) {
            const Vec4 paint = Hex(kPaints[rnd.Range(0, 6)]);
            // Level 0 is centred at 1.5 and level 1 at 5.1, so the boxes touch at 3.3 and the
            // lowest sinks 0.3 into the ground. The small shift along x keeps the stack from
            // looking too neat.
            const Vec3 p(rnd.Range(-0.4f, 0.4f), size.y * (static_cast<float>(level) + 0.5f) - 0.3f,
                         (static_cast<float>(col) - 0.5f) * (size.z + 0.3f));
            m.AddBox(at * At(p), size, paint);
            // The darker box is shorter and lower but 0.1 deeper, so it shows only as a panel on
            // the two long sides, framed by the paint.
            m.AddBox(at * At(p), Vec3(size.x - 1.f, size.y - 0.6f, size.z + 0.1f), Shade(paint, 0.8f));
        }
    }
}

// The boom runs along z from -19 to 27, which is why Footprint gives 28 although the legs stand
// within 5 of the centre. The counterweight hangs on the short end.
void Crane(Mesh& m, const Mat4& at, const PropColors& c) {
    for (float x : {-5.f, 5.f})
        for (float z : {-4.f, 4.f}) m.AddBox(at * At(Vec3(x, 11.f, z)), Vec3(1.2f, 24.f, 1.2f), c.main);
    m.AddBox(at * At(Vec3(0.f, 23.f, 0.f)), Vec3(12.f, 2.f, 10.f), c.main);
    m.AddBox(at * At(Vec3(0.f, 26.f, 4.f)), Vec3(2.f, 2.f, 46.f), c.main);
    m.AddBox(at * At(Vec3(0.f, 26.f, -12.f)), Vec3(5.f, 4.f, 6.f), kMetal);
    m.AddBox(at * At(Vec3(0.f, 21.5f, 3.f)), Vec3(3.f, 3.f, 3.f), c.second);
    // The cable spans y = 11 to 25, from the boom's underside into the load below; move the boom
    // or the load and its length must follow.
    m.AddBox(at * At(Vec3(0.f, 18.f, 24.f)), Vec3(0.2f, 14.f, 0.2f), kMetal);
    m.AddBox(at * At(Vec3(0.f, 10.6f, 24.f)), Vec3(4.f, 1.f, 2.5f), c.accent);
}

// The arm reaches out along +z, so the placement has to turn +z towards the road for the light to
// hang on that side. Only the lamp head goes into the glow mesh.
void Lamp(Mesh& m, Mesh& glow, const Mat4& at, const PropColors& c) {
    m.AddBox(at * At(Vec3(0.f, 4.f, 0.f)), Vec3(0.4f, 9.f, 0.4f), kMetal);
    m.AddBox(at * At(Vec3(0.f, 8.4f, 1.2f)), Vec3(0.3f, 0.3f, 2.6f), kMetal);
    glow.AddBox(at * At(Vec3(0.f, 8.1f, 2.2f)), Vec3(0.9f, 0.35f, 1.2f), c.accent);
}

// A glowing band round a block: its four sides only, the top and bottom are never seen.
void AddBand(Mesh& m, const Mat4& at, float y, const Vec3& size, const Vec4& color) {
    // The quads are built round the block's own axis and placed in one go by Append. The band is
    // centred on y, and its size is the full width, height and depth.
    Mesh local;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f;
    const Vec3 lo(0.f, y - hy, 0.f), hi(0.f, y + hy, 0.f);
    local.AddFlatQuad(Vec3(-hx, 0, hz) + lo, Vec3(hx, 0, hz) + lo, Vec3(hx, 0, hz) + hi,
                      Vec3(-hx, 0, hz) + hi, engine::kForward, color);
    local.AddFlatQuad(Vec3(-hx, 0, -hz) + lo, Vec3(hx, 0, -hz) + lo, Vec3(hx, 0, -hz) + hi,
                      Vec3(-hx, 0, -hz) + hi, -engine::kForward, color);
    local.AddFlatQuad(Vec3(hx, 0, -hz) + lo, Vec3(hx, 0, hz) + lo, Vec3(hx, 0, hz) + hi,
                      Vec3(hx, 0, -hz) + hi, engine::kRight, color);
    local.AddFlatQuad(Vec3(-hx, 0, -hz) + lo, Vec3(-hx, 0, hz) + lo, Vec3(-hx, 0, hz) + hi,
                      Vec3(-hx, 0, -hz) + hi, -engine::kRight, color);
    m.Append(local, at);
}

void Tower(Mesh& m, Mesh& glow, const Mat4& at, const PropColors& c, LookRandom& rnd) {
    // The largest block, 20 by 20, has a half diagonal of about 14.1, which Footprint rounds up to
    // 15.
    const float w = rnd.Range(12.f, 20.f), d = rnd.Range(12.f, 20.f), h = rnd.Range(28.f, 80.f);
    m.AddBox(at * At(Vec3(0.f, h * 0.5f - 1.f, 0.f)), Vec3(w, h, d), c.main);
    m.AddBox(at * At(Vec3(0.f, h, 0.f)), Vec3(w * 0.6f, 3.f, d * 0.6f), c.second);
    static const uint32_t kNeon[] = {0xFF3FB4, 0x5FF4FF, 0xFFD23A, 0x9D6BFF};
    const Vec4 neon = Hex(kNeon[rnd.Range(0, 4)]);
    const int bands = rnd.Range(1, 4);
    for (int i = 0; i < bands; ++i) {
        // Bands start at 30% of the height and stay below 95%. With three bands and h = 60 they
        // sit at 18, 31 and 44.
        const float y = h * (0.3f + 0.65f * static_cast<float>(i) / static_cast<float>(bands));
        // The extra 0.3 lifts the band 0.15 off each wall; flush with it, the two surfaces would
        // flicker. Odd bands take the theme's accent, even ones this tower's neon.
        AddBand(glow, at, y, Vec3(w + 0.3f, 0.9f, d + 0.3f), i % 2 ? c.accent : neon);
    }
    AddBand(glow, at, h + 1.f, Vec3(w * 0.62f, 0.6f, d * 0.62f), neon);
}

void IceSpire(Mesh& m, const Mat4& at, const PropColors& c, LookRandom& rnd) {
    for (int i = 0; i < 3; ++i) {
        const float h = rnd.Range(8.f, 18.f);
        // The centre lies lower than half the height, so the cone's foot is 0.05 * h + 0.5
        // underground: 0.9 for h = 8 and 1.4 for h = 18. That hides the edge which the tilt would
        // lift.
        const Vec3 p(rnd.Range(-2.5f, 2.5f), h * 0.45f - 0.5f, rnd.Range(-2.5f, 2.5f));
        m.AddCylinder(at * At(p, Vec3(rnd.Range(-12.f, 12.f), rnd.Range(0.f, 60.f), rnd.Range(-12.f, 12.f))),
                      rnd.Range(1.5f, 2.5f), 0.f, h, 6, i % 2 ? c.main : c.second);
    }
}

void LavaRock(Mesh& m, Mesh& glow, const Mat4& at, const PropColors& c, LookRandom& rnd) {
    Rock(m, at, c.main, rnd);
    // The bar runs through the rock's foot and glows only where it sticks out. Half a turn covers
    // every direction, since a box looks the same after 180 degrees.
    glow.AddBox(at * At(Vec3(0.f, 0.3f, 0.f), Vec3(0.f, rnd.Range(0.f, 180.f), 0.f)), Vec3(6.f, 0.6f, 0.6f),
                c.accent);
}

void Lighthouse(Mesh& m, Mesh& glow, const Mat4& at, const PropColors& c) {
    constexpr int kBands = 6;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = 6.f * static_cast<float>(i);
        // Each band's top radius is the next one's bottom radius, so the tower tapers without
        // steps, from 4.2 to 2.88 at y = 36. Only the last band needs a top cap.
        const float r0 = 4.2f - 0.22f * static_cast<float>(i), r1 = r0 - 0.22f;
        m.AddCylinder(at * At(Vec3(0.f, y0 + 3.f, 0.f)), r0, r1, 6.f, 10, i % 2 ? c.second : c.main, false,
                      i == kBands - 1);
    }
    // From here up the parts stack exactly: gallery 36 to 36.8, lamp to 39.8, roof to 42.2.
    m.AddCylinder(at * At(Vec3(0.f, 36.4f, 0.f)), 3.6f, 3.6f, 0.8f, 10, kMetal);
    glow.AddCylinder(at * At(Vec3(0.f, 38.3f, 0.f)), 2.2f, 2.2f, 3.f, 8, c.accent);
    m.AddCylinder(at * At(Vec3(0.f, 41.f, 0.f)), 2.8f, 0.f, 2.4f, 8, c.main);
    m.AddCylinder(at * At(Vec3(0.f, 0.5f, 0.f)), 7.f, 6.f, 3.f, 8, kMetal);
}

// The legs run up to y = 45, into the lintel whose underside is near 43, so their open tops stay
// hidden even with its 2 degree tilt. The opposite tilts of the two slabs make the arch look
// weathered.
void StoneArch(Mesh& m, const Mat4& at, const PropColors& c) {
    for (float x : {-24.f, 24.f}) {
        m.AddCylinder(at * At(Vec3(x, 22.f, 0.f)), 9.f, 6.5f, 46.f, 6, c.main, false, false);
        m.AddCylinder(at * At(Vec3(x, 4.f, 0.f), Vec3(0.f, 30.f, 0.f)), 11.f, 9.f, 10.f, 6, c.second, false,
                      false);
    }
    m.AddBox(at * At(Vec3(0.f, 48.f, 0.f), Vec3(0.f, 0.f, 2.f)), Vec3(66.f, 10.f, 13.f), c.main);
    m.AddBox(at * At(Vec3(0.f, 54.f, 0.f), Vec3(0.f, 0.f, -3.f)), Vec3(50.f, 4.f, 11.f), c.second);
}

void Observatory(Mesh& m, const Mat4& at, const PropColors& c) {
    m.AddCylinder(at * At(Vec3(0.f, 4.f, 0.f)), 13.f, 12.f, 10.f, 10, c.second);
    // The dome is a whole ball centred on the drum's top at y = 9; the drum hides its lower half.
    m.AddSphere(at * At(Vec3(0.f, 9.f, 0.f), Vec3(0.f), Vec3(1.f, 0.85f, 1.f)), 12.f, 1, c.main);
    m.AddBox(at * At(Vec3(0.f, 15.f, 9.f), Vec3(-30.f, 0.f, 0.f)), Vec3(3.5f, 12.f, 2.f), kMetal);
    m.AddBox(at * At(Vec3(0.f, 3.f, 12.8f)), Vec3(4.f, 6.f, 1.f), c.accent);
}

// The trunk's open top at y = 31 ends inside the main crown, which spans 14 to 54. The crowns use
// a finer ball than the small trees do, as they are seen much larger.
void GiantTree(Mesh& m, const Mat4& at, const PropColors& c) {
    m.AddCylinder(at * At(Vec3(0.f, 15.f, 0.f)), 5.f, 3.f, 32.f, 7, kTrunk, false, false);
    m.AddSphere(at * At(Vec3(0.f, 34.f, 0.f)), 20.f, 1, c.main);
    m.AddSphere(at * At(Vec3(10.f, 44.f, 5.f)), 13.f, 1, c.second);
    m.AddSphere(at * At(Vec3(-9.f, 42.f, -6.f)), 12.f, 1, c.second);
}

void SkyNeedle(Mesh& m, Mesh& glow, const Mat4& at, const PropColors& c) {
    m.AddCylinder(at * At(Vec3(0.f, 60.f, 0.f)), 6.f, 2.5f, 122.f, 8, c.main, false, false);
    m.AddCylinder(at * At(Vec3(0.f, 3.f, 0.f)), 12.f, 9.f, 6.f, 8, c.second);
    m.AddCylinder(at * At(Vec3(0.f, 88.f, 0.f)), 10.f, 15.f, 6.f, 10, c.second);
    m.AddCylinder(at * At(Vec3(0.f, 93.f, 0.f)), 15.f, 9.f, 4.f, 10, c.second);
    // The ring wraps the pod's rim at y = 91, where the two cones meet at radius 15, and stands
    // 0.3 outside it. It needs no caps because the pod fills it.
    glow.AddCylinder(at * At(Vec3(0.f, 91.f, 0.f)), 15.3f, 15.3f, 1.5f, 10, c.accent, false, false);
    m.AddCylinder(at * At(Vec3(0.f, 132.f, 0.f)), 0.8f, 0.2f, 24.f, 4, kMetal);
    glow.AddSphere(at * At(Vec3(0.f, 145.f, 0.f)), 1.6f, 0, c.accent);
}

// The main cone narrows by 190 over a height of 180, a slope of about 46.5 degrees from upright,
// which is the tilt of the lava strips. At y = 80 its corners are 165 out and its flat faces about
// 157, so strips at 159 lie just on the surface. The outer rotation then swings each strip round
// the axis.
void Volcano(Mesh& m, Mesh& glow, const Mat4& at, const PropColors& c) {
    m.AddCylinder(at * At(Vec3(0.f, 80.f, 0.f)), 260.f, 70.f, 180.f, 10, c.main, false, false);
    m.AddCylinder(at * At(Vec3(0.f, 185.f, 0.f), Vec3(0.f, 18.f, 0.f)), 70.f, 46.f, 30.f, 10, c.second, false,
                  false);
    // The lava plug sits inside the open crater and ends level with its rim at y = 200.
    glow.AddCylinder(at * At(Vec3(0.f, 197.f, 0.f)), 47.f, 44.f, 6.f, 10, c.accent);
    // Lava runs down two faces.
    for (float yaw : {20.f, 160.f})
        glow.AddBox(
            at * At(Vec3(0.f), Vec3(0.f, yaw, 0.f)) * At(Vec3(0.f, 80.f, 159.f), Vec3(-46.5f, 0.f, 0.f)),
            Vec3(9.f, 200.f, 3.f), c.accent);
}

}  // namespace

void SceneryProps::Add(PropKind kind, const Mat4& at, const PropColors& colors, uint32_t seed, Mesh& lit,
                       Mesh& glow) {
    // A new generator for each call makes a prop depend on its own seed and not on what was placed
    // before it. Adding or moving a draw in a builder changes the shapes that existing seeds give.
    LookRandom rnd(seed);
    // There is no default case, so a compiler can warn when a new kind has no builder. Kinds whose
    // builder takes no generator look the same for every seed.
    switch (kind) {
        case PropKind::Pine:
            return Pine(lit, at, colors, false);
        case PropKind::SnowPine:
            return Pine(lit, at, colors, true);
        case PropKind::RoundTree:
            return RoundTree(lit, at, colors, rnd);
        case PropKind::Bush:
            return lit.AddSphere(
                at * At(Vec3(0.f, 1.f, 0.f), Vec3(0.f, rnd.Range(0.f, 90.f), 0.f), Vec3(1.f, 0.7f, 1.f)),
                2.4f, 0, colors.main);
        case PropKind::Rock:
            return Rock(lit, at, colors.main, rnd);
        case PropKind::Cactus:
            return Cactus(lit, at, colors, rnd);
        case PropKind::Mesa:
            return Mesa(lit, at, colors);
        case PropKind::Spire:
            return Spire(lit, at, colors);
        case PropKind::Shed:
            return Shed(lit, at, colors);
        case PropKind::Containers:
            return Containers(lit, at, rnd);
        case PropKind::Crane:
            return Crane(lit, at, colors);
        case PropKind::Lamp:
            return Lamp(lit, glow, at, colors);
        case PropKind::Tower:
            return Tower(lit, glow, at, colors, rnd);
        case PropKind::IceSpire:
            return IceSpire(lit, at, colors, rnd);
        case PropKind::LavaRock:
            return LavaRock(lit, glow, at, colors, rnd);
        case PropKind::Lighthouse:
            return Lighthouse(lit, glow, at, colors);
        case PropKind::StoneArch:
            return StoneArch(lit, at, colors);
        case PropKind::Observatory:
            return Observatory(lit, at, colors);
        case PropKind::GiantTree:
            return GiantTree(lit, at, colors);
        case PropKind::SkyNeedle:
            return SkyNeedle(lit, glow, at, colors);
        case PropKind::Volcano:
            return Volcano(lit, glow, at, colors);
    }
}

// The values follow the builders' widest parts, such as 260 for the volcano's foot, and do not
// include the placement's scale.
float SceneryProps::Footprint(PropKind kind) {
    switch (kind) {
        case PropKind::Pine:
        case PropKind::SnowPine:
        case PropKind::Rock:
        case PropKind::LavaRock:
            return 4.5f;
        case PropKind::RoundTree:
            return 5.f;
        case PropKind::Bush:
        case PropKind::Cactus:
            return 2.5f;
        case PropKind::Mesa:
            return 31.f;
        case PropKind::Spire:
        case PropKind::IceSpire:
            return 6.f;
        case PropKind::Shed:
            return 14.f;
        case PropKind::Containers:
            return 9.f;
        case PropKind::Crane:
            return 28.f;
        case PropKind::Lamp:
            return 3.f;
        case PropKind::Tower:
            return 15.f;
        case PropKind::Lighthouse:
            return 8.f;
        case PropKind::StoneArch:
            return 36.f;
        case PropKind::Observatory:
            return 14.f;
        case PropKind::GiantTree:
            return 22.f;
        case PropKind::SkyNeedle:
            return 16.f;
        case PropKind::Volcano:
            return 260.f;
    }
    // Reached only by a value outside the enum; the switch returns for each listed kind.
    return 5.f;
}

}  // namespace game::looks
