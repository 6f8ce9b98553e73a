/*
 * Models the kart bodies and wheels of five heroes from hard-coded shapes and keeps the palettes
 * they share with the drivers. BuildBody picks one builder by name; each builder lays down the
 * common floor, steering wheel and lamps, extrudes a side outline for the hull and adds mirrored
 * details in a loop over s = −1 and 1. Wheels are separate meshes sized by kWheels, so a new
 * radius there has to be matched by the fenders of the bodies that have them. Meshes are new on
 * each successful call, while palettes are constants returned by reference.
 */
#include "game/models/looks/HeroKartBody.h"

#include "engine/Mesh.h"
#include "game/data/Names.h"
#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

// The mecha names draw on these palettes too, through Colors, so a change here recolours more than
// the kart.
const HeroColors kOrvane{Hex(0xE8231F), Hex(0xF4F4F0), Hex(0xFFC21A),
                         Hex(0x202026), Hex(0xE8231F), Hex(0xF4F4F0)};
const HeroColors kBelmar{Hex(0x2FA33E), Hex(0x1D5E29), Hex(0xFFD21F),
                         Hex(0x222426), Hex(0x2B6B33), Hex(0x2FA33E)};
const HeroColors kTovik{Hex(0x1E5BE6), Hex(0xF4F6FA), Hex(0x3FE0FF),
                        Hex(0x1A1C22), Hex(0x1E5BE6), Hex(0xF4F6FA)};
const HeroColors kDravo{Hex(0xFF7A12), Hex(0x1C1C1E), Hex(0xFFD23A),
                        Hex(0x1C1C1E), Hex(0x2A2A2E), Hex(0xFF7A12)};
const HeroColors kQuenra{Hex(0x8B3FE6), Hex(0xFF5FC8), Hex(0xF6F0FF),
                         Hex(0x1E1A26), Hex(0x8B3FE6), Hex(0xFF5FC8)};

const Vec4 kChrome = Hex(0xC9CED6);
const Vec4 kGlass = Hex(0x9FE3FF);
const Vec4 kLamp = Hex(0xFFF3B0);

// The parts every kart shares: the floor pan the blob shadow sits under, the steering wheel in
// front of the driver's seat and two head lamps.
void AddCommon(Mesh& m, const HeroColors& c, float floorWidth, float floorLength, float wheelY, float wheelZ,
               float lampX, float lampY, float lampZ) {
    AddBoxAt(m, Vec3(0.f, 0.16f, 0.f), Vec3(floorWidth, 0.12f, floorLength), c.dark);
    m.AddCylinder(At(Vec3(0.f, wheelY, wheelZ), Vec3(-65.f, 0.f, 0.f)), 0.22f, 0.22f, 0.05f, 8, c.dark);
    // The steering column starts just below the wheel and runs forward and down: with wheelY 0.98
    // and wheelZ 0.3 it goes from height 0.93 at z 0.35 to height 0.63 at z 0.7.
    AddRod(m, Vec3(0.f, wheelY - 0.05f, wheelZ + 0.05f), Vec3(0.f, wheelY - 0.35f, wheelZ + 0.4f), 0.04f, 4,
           c.dark);
    for (float s : {-1.f, 1.f}) AddBoxAt(m, Vec3(s * lampX, lampY, lampZ), Vec3(0.28f, 0.14f, 0.1f), kLamp);
}

// The red all-rounder: a classic kart tub with side pods, a front bumper and a rear wing.
void BuildOrvane(Mesh& m) {
    const HeroColors& c = kOrvane;
    AddCommon(m, c, 1.5f, 3.4f, 0.98f, 0.3f, 0.42f, 0.58f, 1.62f);
    // Outline points are (z, height) from the nose back, and the step down to 0.62 between z =
    // 0.35 and −0.75 is the seat well. The 0.95 deck behind it carries the number disc.
    AddSide(m,
            {{2.05f, 0.22f},
             {2.15f, 0.42f},
             {1.25f, 0.72f},
             {0.45f, 0.8f},
             {0.35f, 0.62f},
             {-0.75f, 0.62f},
             {-0.85f, 0.95f},
             {-1.85f, 0.95f},
             {-2.f, 0.7f},
             {-2.f, 0.22f}},
            1.25f, c.paint);
    for (float s : {-1.f, 1.f}) {
        AddBoxAt(m, Vec3(s * 0.85f, 0.45f, -0.05f), Vec3(0.42f, 0.42f, 1.7f), c.paint);
        // Slightly larger than the pod in width and length, this band stands out 0.03 on each side
        // instead of sharing the pod's faces.
        AddBoxAt(m, Vec3(s * 0.85f, 0.56f, -0.05f), Vec3(0.48f, 0.1f, 1.76f), c.second);
        AddBoxAt(m, Vec3(s * 1.1f, 1.22f, -1.85f), Vec3(0.08f, 0.5f, 0.62f), c.second);
        AddBoxAt(m, Vec3(s * 0.5f, 1.08f, -1.8f), Vec3(0.1f, 0.4f, 0.12f), c.dark);
        AddRod(m, Vec3(s * 0.35f, 0.52f, -1.9f), Vec3(s * 0.35f, 0.58f, -2.4f), 0.1f, 6, kChrome);
    }
    AddBoxAt(m, Vec3(0.f, 0.32f, 2.05f), Vec3(2.3f, 0.12f, 0.42f), c.second);
    // Half the 2.24 span is 1.12, which ends inside the end plates (x 1.06 to 1.14), so no gap
    // shows.
    AddBoxAt(m, Vec3(0.f, 1.36f, -1.85f), Vec3(2.24f, 0.1f, 0.55f), c.paint);
    // The nose stripe and the number disc.
    AddBoxAt(m, Vec3(0.f, 0.66f, 1.35f), Vec3(0.3f, 0.08f, 0.9f), c.second, Vec3(-19.f, 0.f, 0.f));
    m.AddCylinder(At(Vec3(0.f, 0.97f, -1.35f)), 0.32f, 0.32f, 0.04f, 8, c.accent);
}

// The green heavy: an armoured buggy with a roll cage, a bull bar, fenders and a spare wheel.
void BuildBelmar(Mesh& m) {
    const HeroColors& c = kBelmar;
    const Vec4 metal = Hex(0x8A9097);
    AddCommon(m, c, 1.9f, 3.6f, 1.2f, 0.35f, 0.55f, 0.9f, 2.21f);
    AddBoxAt(m, Vec3(0.f, 0.35f, 0.f), Vec3(1.9f, 0.3f, 3.7f), c.dark);
    AddSide(m,
            {{2.15f, 0.3f},
             {2.2f, 0.9f},
             {1.f, 1.08f},
             {0.5f, 1.08f},
             {0.4f, 0.86f},
             {-0.85f, 0.86f},
             {-0.95f, 1.3f},
             {-2.1f, 1.3f},
             {-2.2f, 0.3f}},
            2.f, c.paint);
    for (float s : {-1.f, 1.f}) {
        // The fenders' underside is at 1.2 − 0.08 = 1.12, just over the 1.1 diameter of Belmar's
        // wheel in kWheels; a larger radius there needs higher fenders.
        for (float z : {1.6f, -1.5f})
            AddBoxAt(m, Vec3(s * 1.38f, 1.2f, z), Vec3(0.78f, 0.16f, 1.4f), c.second);
        // Roll cage posts, front and back.
        AddBoxAt(m, Vec3(s * 0.78f, 1.6f, 0.45f), Vec3(0.12f, 1.5f, 0.12f), metal, Vec3(-8.f, 0.f, 0.f));
        AddBoxAt(m, Vec3(s * 0.78f, 1.7f, -0.9f), Vec3(0.12f, 1.0f, 0.12f), metal);
        AddBoxAt(m, Vec3(s * 0.78f, 2.22f, -0.2f), Vec3(0.12f, 0.12f, 1.5f), metal);
        AddBoxAt(m, Vec3(s * 0.7f, 0.7f, 2.38f), Vec3(0.12f, 0.7f, 0.12f), metal);
        // Hazard chevrons on the nose.
        AddBoxAt(m, Vec3(s * 0.45f, 0.62f, 2.22f), Vec3(0.5f, 0.16f, 0.06f), c.accent,
                 Vec3(0.f, 0.f, s * 25.f));
    }
    // The 1.68 width reaches the outer faces of both side rails: 0.78 + 0.06 = 0.84.
    AddBoxAt(m, Vec3(0.f, 2.22f, -0.2f), Vec3(1.68f, 0.12f, 0.12f), metal);
    AddBoxAt(m, Vec3(0.f, 2.32f, 0.4f), Vec3(1.2f, 0.14f, 0.2f), c.accent);
    AddBoxAt(m, Vec3(0.f, 0.55f, 2.4f), Vec3(1.8f, 0.12f, 0.12f), metal);
    AddBoxAt(m, Vec3(0.f, 0.95f, 2.4f), Vec3(1.6f, 0.12f, 0.12f), metal);
    // The spare is part of the body mesh, so it does not spin with the wheel nodes. The quarter
    // turn faces it backwards, and at z = −2.45 with a width of 0.35 it starts 0.075 behind the
    // tail at −2.2.
    AddWheel(m, At(Vec3(0.f, 0.98f, -2.45f), Vec3(0.f, 90.f, 0.f)), 0.5f, 0.35f, c.dark, c.accent, 8);
    m.AddCylinder(At(Vec3(0.75f, 1.75f, -1.7f)), 0.11f, 0.11f, 1.f, 6, metal);
}

// The blue technical racer: a long needle nose, front and rear wings and side pods.
void BuildTovik(Mesh& m) {
    const HeroColors& c = kTovik;
    AddCommon(m, c, 1.3f, 3.6f, 0.92f, 0.35f, 0.25f, 0.42f, 2.35f);
    AddSide(m,
            {{2.75f, 0.25f},
             {2.75f, 0.38f},
             {1.2f, 0.62f},
             {0.4f, 0.75f},
             {0.3f, 0.6f},
             {-0.6f, 0.6f},
             {-0.7f, 1.12f},
             {-1.2f, 1.05f},
             {-1.9f, 0.55f},
             {-1.9f, 0.22f}},
            0.9f, c.paint);
    for (float s : {-1.f, 1.f}) {
        // The pods reach in to x = 0.64 − 0.225 = 0.415, under the hull's half width of 0.45, so
        // they join it without a gap.
        AddSide(m, {{0.6f, 0.2f}, {0.6f, 0.55f}, {-0.9f, 0.5f}, {-1.35f, 0.25f}, {-1.35f, 0.2f}}, 0.45f,
                c.paint, Vec3(s * 0.64f, 0.f, 0.f));
        AddBoxAt(m, Vec3(s * 0.64f, 0.46f, 0.42f), Vec3(0.47f, 0.1f, 0.3f), c.accent);
        AddBoxAt(m, Vec3(s * 1.28f, 0.3f, 2.45f), Vec3(0.06f, 0.28f, 0.55f), c.accent);
        AddBoxAt(m, Vec3(s * 0.97f, 1.12f, -1.8f), Vec3(0.06f, 0.7f, 0.7f), c.second);
    }
    AddBoxAt(m, Vec3(0.f, 0.2f, 2.45f), Vec3(2.5f, 0.07f, 0.48f), c.second);
    AddBoxAt(m, Vec3(0.f, 0.32f, 2.8f), Vec3(0.5f, 0.14f, 0.2f), c.accent);
    AddBoxAt(m, Vec3(0.f, 0.9f, -1.75f), Vec3(0.12f, 0.7f, 0.16f), c.dark);
    // As on Orvane's car, the wing ends inside its plates: 0.96 falls between 0.94 and 1.
    AddBoxAt(m, Vec3(0.f, 1.3f, -1.75f), Vec3(1.92f, 0.09f, 0.48f), c.paint);
    AddBoxAt(m, Vec3(0.f, 1.46f, -1.95f), Vec3(1.92f, 0.05f, 0.26f), c.accent);
    // The air box intake above the driver's head and a camera pod.
    AddBoxAt(m, Vec3(0.f, 1.05f, -0.62f), Vec3(0.36f, 0.22f, 0.12f), c.dark);
    AddBoxAt(m, Vec3(0.f, 1.19f, -0.95f), Vec3(0.12f, 0.1f, 0.3f), c.second);
    // A white band round the nose.
    AddBoxAt(m, Vec3(0.f, 0.5f, 1.75f), Vec3(0.94f, 0.06f, 0.5f), c.second, Vec3(-9.f, 0.f, 0.f));
}

// The orange power car: a hot rod with a chrome engine and blower on the hood, side pipes and
// flames along its flanks.
void BuildDravo(Mesh& m) {
    const HeroColors& c = kDravo;
    const Vec4 flame = Hex(0xE8321E);
    AddCommon(m, c, 1.7f, 3.8f, 1.35f, 0.45f, 0.5f, 0.82f, 2.32f);
    AddBoxAt(m, Vec3(0.f, 0.38f, 0.f), Vec3(1.7f, 0.3f, 3.9f), c.dark);
    AddSide(m,
            {{2.3f, 0.32f},
             {2.35f, 0.9f},
             {0.6f, 1.05f},
             {0.45f, 1.05f},
             {0.4f, 0.9f},
             {-0.75f, 0.9f},
             {-0.9f, 1.4f},
             {-1.9f, 1.32f},
             {-2.15f, 0.9f},
             {-2.15f, 0.32f}},
            1.5f, c.paint);
    // The flames are layers around the hull, each a little wider than the one below: 1.5 for the
    // paint, 1.58 here and 1.62 for the red one. Equal widths would put their sides in one plane.
    // The z values swing back and forth to cut the tongues.
    AddSide(m,
            {{2.25f, 0.42f},
             {2.25f, 0.86f},
             {0.9f, 0.88f},
             {0.3f, 0.8f},
             {0.8f, 0.73f},
             {-0.3f, 0.66f},
             {0.5f, 0.6f},
             {-0.8f, 0.5f},
             {0.6f, 0.44f}},
            1.58f, c.accent);
    AddSide(m, {{2.2f, 0.5f}, {2.2f, 0.8f}, {1.f, 0.78f}, {1.4f, 0.7f}, {0.4f, 0.62f}, {1.3f, 0.54f}}, 1.62f,
            flame);
    AddBoxAt(m, Vec3(0.f, 1.25f, 1.35f), Vec3(0.9f, 0.45f, 1.0f), kChrome);
    // The engine parts overlap slightly in height, 1.475 over 1.45 and 1.75 over 1.74, so the
    // stack has no gaps.
    AddBoxAt(m, Vec3(0.f, 1.6f, 1.38f), Vec3(0.72f, 0.3f, 0.55f), c.dark);
    AddBoxAt(m, Vec3(0.f, 1.86f, 1.45f), Vec3(0.5f, 0.24f, 0.36f), kChrome);
    for (float s : {-1.f, 1.f}) {
        AddRod(m, Vec3(s * 0.98f, 0.5f, 1.2f), Vec3(s * 0.98f, 0.5f, -1.6f), 0.12f, 6, kChrome);
        for (float z : {1.05f, 1.35f, 1.65f})
            AddRod(m, Vec3(s * 0.45f, 1.15f, z), Vec3(s * 0.98f, 0.58f, z - 0.1f), 0.07f, 4, kChrome);
        // The underside is at 1.3 − 0.08 = 1.22, just over twice Dravo's wheel radius of 0.6.
        AddBoxAt(m, Vec3(s * 1.35f, 1.3f, -1.4f), Vec3(0.75f, 0.16f, 1.4f), c.dark);
    }
    AddBoxAt(m, Vec3(0.f, 0.42f, -2.2f), Vec3(1.9f, 0.16f, 0.2f), kChrome);
    AddBoxAt(m, Vec3(0.f, 0.42f, 2.42f), Vec3(1.9f, 0.16f, 0.2f), kChrome);
}

// The purple light car: a low teardrop with pink blades and twin tail fins.
void BuildQuenra(Mesh& m) {
    const HeroColors& c = kQuenra;
    AddCommon(m, c, 1.2f, 3.f, 0.88f, 0.3f, 0.32f, 0.5f, 1.8f);
    // This outline also spells out the underside, from z = −1.9 to 1.9 at height 0.18, shorter
    // than the ends at 2 and −2 so nose and tail tuck under.
    AddSide(m,
            {{2.f, 0.3f},
             {1.95f, 0.45f},
             {1.6f, 0.6f},
             {1.f, 0.72f},
             {0.35f, 0.72f},
             {0.25f, 0.55f},
             {-0.6f, 0.55f},
             {-0.7f, 0.82f},
             {-1.3f, 0.78f},
             {-1.8f, 0.58f},
             {-2.f, 0.32f},
             {-1.9f, 0.18f},
             {1.9f, 0.18f}},
            1.3f, c.paint);
    for (float s : {-1.f, 1.f}) {
        // The blades begin at x = 0.64 while the hull ends at 0.65, an overlap of only 0.01, so
        // narrowing the hull or moving them out opens a gap.
        AddSide(m, {{1.7f, 0.35f}, {0.4f, 0.5f}, {-1.6f, 0.42f}, {-1.6f, 0.3f}, {0.4f, 0.3f}}, 0.12f,
                c.second, Vec3(s * 0.7f, 0.f, 0.f));
        // Twin tail fins, leaning out: the dart's mark from behind.
        m.AddPrism(At(Vec3(s * 0.45f, 0.f, 0.f), Vec3(0.f, -90.f, s * 12.f)),
                   {{-1.1f, 0.7f}, {-1.9f, 1.75f}, {-2.15f, 1.75f}, {-1.95f, 0.6f}}, 0.1f, c.second);
    }
    AddBoxAt(m, Vec3(0.f, 0.86f, 0.48f), Vec3(1.0f, 0.34f, 0.05f), kGlass, Vec3(-32.f, 0.f, 0.f));
    AddBoxAt(m, Vec3(0.f, 0.35f, 2.02f), Vec3(0.9f, 0.12f, 0.14f), c.second);
    AddBoxAt(m, Vec3(0.f, 1.7f, -2.02f), Vec3(1.3f, 0.07f, 0.3f), c.accent);
    AddBoxAt(m, Vec3(0.f, 0.45f, -2.0f), Vec3(1.f, 0.1f, 0.06f), c.second);
}

struct WheelStyle {
    std::string_view name;
    float radius;
    float width;
    int segments;
};

// Looked up by name, so the order is free; a kart left out gets no wheel mesh.
constexpr WheelStyle kWheels[] = {
    {names::kOrvaneKart, 0.45f, 0.5f, 10},  {names::kBelmarKart, 0.55f, 0.65f, 8},
    {names::kTovikKart, 0.4f, 0.55f, 12},   {names::kDravoKart, 0.6f, 0.62f, 10},
    {names::kQuenraKart, 0.38f, 0.36f, 10},
};

}  // namespace

// Orvane has no test of its own: its palette is also the fallback for unknown names, so a result
// here does not prove that the name is a hero's.
const HeroColors& HeroKartBody::Colors(std::string_view name) {
    if (name == names::kBelmarKart || name == names::kMorwenMecha) return kBelmar;
    if (name == names::kTovikKart || name == names::kGadriMecha) return kTovik;
    if (name == names::kDravoKart || name == names::kJolvoMecha) return kDravo;
    if (name == names::kQuenraKart || name == names::kRenbuMecha) return kQuenra;
    return kOrvane;
}

std::shared_ptr<engine::Mesh> HeroKartBody::BuildBody(std::string_view name) {
    auto mesh = std::make_shared<engine::Mesh>(std::string(name) + "che");
    if (name == names::kOrvaneKart) {
        BuildOrvane(*mesh);
    } else if (name == names::kBelmarKart) {
        BuildBelmar(*mesh);
    } else if (name == names::kTovikKart) {
        BuildTovik(*mesh);
    } else if (name == names::kDravoKart) {
        BuildDravo(*mesh);
    } else if (name == names::kQuenraKart) {
        BuildQuenra(*mesh);
    } else {
        return nullptr;
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> HeroKartBody::BuildWheel(std::string_view name) {
    for (const WheelStyle& w : kWheels) {
        if (w.name != name) continue;
        const HeroColors& c = Colors(name);
        auto mesh = std::make_shared<engine::Mesh>(std::string(name) + "_lun");
        // The identity matrix keeps the wheel centred on its own origin, so the node that carries
        // it can place, spin and steer it.
        AddWheel(*mesh, Mat4(1.f), w.radius, w.width, c.dark, c.accent, w.segments);
        return mesh;
    }
    return nullptr;
}

}  // namespace game::looks
