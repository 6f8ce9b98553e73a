/*
 * Builds the meshes of the road pickups in code and hangs them on a pickup's node tree. Dress asks
 * Get for the meshes of a name; Get builds them on first use and keeps them, so pickups of one
 * name share the same body and glow. The body goes on the "Box" child and the glow on a node below
 * it, so both follow whatever moves or hides "Box". Motion values travel with the meshes and
 * become a PickupSpin only where something is to move.
 */
#include "game/models/looks/PickupLook.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/models/looks/LookRandom.h"
#include "game/models/looks/LookShapes.h"
#include "game/models/looks/WeaponLook.h"
#include "game/props/PickupSpin.h"

namespace game::looks {

namespace {

const Vec4 kGold = Hex(0xFFD43A);
const Vec4 kGoldRim = Hex(0xE8A01E);
const Vec4 kGoldStar = Hex(0xFFB21E);

// A five-pointed star in x and y, points up.
std::vector<Vec2> Star(float outer, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = glm::radians(90.f + 36.f * static_cast<float>(i));
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// A gold coin standing up, its faces towards ±z, with a star standing out of both faces.
std::shared_ptr<Mesh> Coin(float radius, float thickness, int segments, const char* name) {
    auto m = std::make_shared<Mesh>(name);
    // The cylinder stands along y, so a quarter turn about x brings its flat ends round to face
    // along z.
    m->AddCylinder(At(Vec3(0.f), Vec3(90.f, 0.f, 0.f)), radius, radius, thickness, segments, kGold);
    // The edge darker than the faces: the turning coin flashes face, edge, face.
    auto& colors = m->EditColors();
    const auto& normals = m->normals();
    // Face normals have z near 1 or -1 and edge normals have z near 0, so 0.5 tells them apart.
    // Normals and colours are matched by vertex index.
    for (size_t i = 0; i < colors.size(); ++i)
        if (std::abs(normals[i].z) < 0.5f) colors[i] = kGoldRim;
    // Added after the recolouring, or the star's own sides, whose normals also have z near 0,
    // would turn to the edge colour. The extra 0.08 raises it 0.04 above each face.
    m->AddPrism(Mat4(1.f), Star(radius * 0.62f, radius * 0.26f), thickness + 0.08f, kGoldStar);
    return m;
}

// A pastel egg, narrower at the top, speckled and banded in other pastels.
std::shared_ptr<Mesh> Egg() {
    auto m = std::make_shared<Mesh>("ColorEgg");
    const float r = 0.72f;
    m->AddSphere(At(Vec3(0.f), Vec3(0.f), Vec3(1.f, 1.28f, 1.f)), r, 1, Hex(0xFFB6D5));
    auto& pos = m->EditPositions();
    for (Vec3& p : pos) {
        // 0 from the middle down and 1 at the very top, so only the upper half narrows: by 11%
        // halfway up and by 22% near the tip.
        const float up = glm::max(p.y, 0.f) / (r * 1.28f);
        p.x *= 1.f - 0.22f * up;
        p.z *= 1.f - 0.22f * up;
    }
    const Vec4 band = Hex(0xB9A4FF);
    const std::vector<Vec4> speckles = {Hex(0x9EEBC8), Hex(0xFFF09A), Hex(0x9FD2FF)};
    // A fixed seed gives the same speckles on each build. Triangles in the band draw no number, so
    // changing the band's height also changes the pattern above and below it.
    LookRandom random(11u);
    auto& colors = m->EditColors();
    const auto& idx = m->indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        // The triangle's mean height decides its colour, which then goes to all three corners, so
        // the patches have hard edges instead of blending.
        const float y = (pos[idx[t]].y + pos[idx[t + 1]].y + pos[idx[t + 2]].y) / 3.f;
        Vec4 c = colors[idx[t]];
        if (std::abs(y) < 0.14f) {
            c = band;
        } else if (random.Value() < 0.3f) {
            c = speckles[static_cast<size_t>(random.Range(0, 3))];
        }
        for (size_t k = 0; k < 3; ++k) colors[idx[t + k]] = c;
    }
    return m;
}

// The prop box's crate: a blue block in a gold frame.
std::shared_ptr<Mesh> Crate(float s) {
    auto m = std::make_shared<Mesh>("RandomPropBox");
    const Vec4 blue = Hex(0x3F5FE8), frame = Hex(0xFFC23A);
    // Half the side. Posts reach h + 0.06 outwards and the top and bottom slabs reach h + 0.05 up
    // and down, so the frame stands proud of the blue block.
    const float h = s * 0.5f;
    m->AddBox(Mat4(1.f), Vec3(s), blue);
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
            AddBoxAt(*m, Vec3(x * (h - 0.06f), 0.f, z * (h - 0.06f)), Vec3(0.24f, s + 0.02f, 0.24f), frame);
    for (float y : {-1.f, 1.f})
        AddBoxAt(*m, Vec3(0.f, y * (h - 0.04f), 0.f), Vec3(s + 0.16f, 0.18f, s + 0.16f), frame);
    return m;
}

// A blocky "?" on a face of the crate: `n` the face's outward normal, `v` its up on the face.
void AddQuestionMark(Mesh& m, const Vec3& center, const Vec3& n, const Vec3& v, float size,
                     const Vec4& color) {
    // The mark's across axis: n = +z and v = +y give u = -x. Swapping the operands would mirror
    // the mark, since the hook's long stroke lies on the positive u side.
    const Vec3 u = glm::cross(n, v);
    struct Rect {
        float u0, u1, v0, v1;
    };
    // Strokes in units of `size` about the centre: top bar, the hook's short left end, its long
    // right side, the bend back, the stem and the dot.
    const Rect rects[] = {{-0.38f, 0.38f, 0.5f, 0.72f},   {-0.38f, -0.16f, 0.28f, 0.5f},
                          {0.16f, 0.38f, 0.06f, 0.5f},    {-0.1f, 0.3f, -0.14f, 0.08f},
                          {-0.1f, 0.12f, -0.36f, -0.14f}, {-0.1f, 0.12f, -0.72f, -0.5f}};
    for (const Rect& r : rects) {
        auto p = [&](float a, float b) { return center + (u * a + v * b) * size; };
        m.AddFlatQuad(p(r.u0, r.v0), p(r.u1, r.v0), p(r.u1, r.v1), p(r.u0, r.v1), n, color);
    }
}

std::shared_ptr<Mesh> CrateGlyphs(float s) {
    auto m = std::make_shared<Mesh>("RandomPropBoxGlow");
    const Vec4 glow = Hex(0xFFF4A0);
    // Just clear of the blue faces, so that the marks don't flicker against them: 1.05 + 0.015 =
    // 1.065 for a crate of 2.1.
    const float out = s * 0.5f + 0.015f;
    const Vec3 sides[] = {engine::kForward, -engine::kForward, engine::kRight, -engine::kRight};
    for (const Vec3& n : sides) AddQuestionMark(*m, n * out, n, engine::kUp, s * 0.5f, glow);
    // The frame's top slab covers the whole top face up to 1.10 on a crate of 2.1, so this mark is
    // raised to 1.165; at the height used for the sides it would be buried.
    AddQuestionMark(*m, engine::kUp * (out + 0.1f), engine::kUp, engine::kForward, s * 0.5f, glow);
    return m;
}

// A chevron pointing along +y, in x and y.
std::vector<Vec2> Chevron(float w, float h, float t) {
    return {{0.f, h * 0.5f},     {w, h * 0.5f - w * 0.65f},      {w, h * 0.5f - w * 0.65f - t},
            {0.f, h * 0.5f - t}, {-w, h * 0.5f - w * 0.65f - t}, {-w, h * 0.5f - w * 0.65f}};
}

// The fixed props' emblems, about 1.6 units across, centred.
std::shared_ptr<Mesh> Emblem(std::string_view name) {
    auto m = std::make_shared<Mesh>(std::string(name));
    if (name == "PropShapeShift") {
        // A robot's head: the prop that turns the car into one.
        const Vec4 red = Hex(0xE0352B), steel = Hex(0xC9CED6), eye = Hex(0x5FF4FF);
        AddBoxAt(*m, Vec3(0.f, -0.05f, 0.f), Vec3(0.9f, 0.78f, 0.72f), red);
        AddBoxAt(*m, Vec3(0.f, 0.05f, 0.37f), Vec3(0.7f, 0.2f, 0.06f), eye);
        AddBoxAt(*m, Vec3(0.f, -0.28f, 0.37f), Vec3(0.44f, 0.14f, 0.06f), steel);
        for (float s : {-1.f, 1.f}) AddBoxAt(*m, Vec3(s * 0.52f, 0.f, 0.f), Vec3(0.16f, 0.4f, 0.4f), steel);
        AddRod(*m, Vec3(0.f, 0.34f, 0.f), Vec3(0.f, 0.74f, 0.f), 0.05f, 4, steel);
        m->AddSphere(At(Vec3(0.f, 0.78f, 0.f)), 0.11f, 0, eye);
    } else if (name == "PropMissile") {
        WeaponLook::AddMissileShape(*m, At(Vec3(0.f), Vec3(-35.f, 30.f, 0.f), Vec3(0.68f)));
    } else if (name == "PropMushroom") {
        const Vec4 red = Hex(0xE8322C), white = Hex(0xFFF6EA);
        // The cap's two parts meet at y = 0.43 with the same radius of 0.32, and the stem ends at
        // 0.01, where the cap begins. Changing one height or centre means moving its neighbours.
        m->AddCylinder(At(Vec3(0.f, 0.22f, 0.f)), 0.8f, 0.32f, 0.42f, 8, red);
        m->AddCylinder(At(Vec3(0.f, 0.53f, 0.f)), 0.32f, 0.f, 0.2f, 8, red);
        for (int i = 0; i < 3; ++i)
            m->AddBox(At(Vec3(0.f, 0.28f, 0.f), Vec3(0.f, 120.f * static_cast<float>(i), 0.f)) *
                          At(Vec3(0.f, 0.f, 0.56f), Vec3(-42.f, 0.f, 0.f)),
                      Vec3(0.26f, 0.22f, 0.08f), white);
        m->AddCylinder(At(Vec3(0.f, -0.3f, 0.f)), 0.3f, 0.26f, 0.62f, 6, white);
    } else if (name == "PropGreenShell") {
        WeaponLook::AddShellShape(*m, At(Vec3(0.f, -0.35f, 0.f), Vec3(0.f), Vec3(0.7f)), Hex(0x2FB84A));
    } else if (name == "PropLighting") {
        // The same bolt twice, a quarter turn apart. The lean about z is applied before the yaw,
        // so both lean by the same 12 degrees in their own plane.
        for (float yaw : {0.f, 90.f})
            WeaponLook::AddBoltShape(*m, At(Vec3(0.f), Vec3(0.f, yaw, 12.f), Vec3(0.3f, 0.3f, 1.2f)));
    } else if (name == "PropSpeedAdd") {
        const Vec4 orange = Hex(0xFF8A1A), yellow = Hex(0xFFD21A);
        for (int i = 0; i < 2; ++i)
            m->AddPrism(At(Vec3(0.f, 0.34f - 0.5f * static_cast<float>(i), 0.f)), Chevron(0.62f, 0.8f, 0.28f),
                        0.3f, i ? orange : yellow);
    }
    // Big enough to read through the crystal at race speed.
    for (Vec3& p : m->EditPositions()) p *= 1.2f;
    return m;
}

// PropSpeedAdd has no line of its own and takes the last colour, as does any name not listed.
Vec4 CrystalTint(std::string_view name) {
    if (name == "PropShapeShift") return Hex(0xB07CFF);
    if (name == "PropMissile") return Hex(0xFF6A5A);
    if (name == "PropMushroom") return Hex(0xFF8AC8);
    if (name == "PropGreenShell") return Hex(0x7CFF8A);
    if (name == "PropLighting") return Hex(0xFFE45A);
    return Hex(0x5AE8FF);
}

// The faceted crystal the fixed props float in.
std::shared_ptr<Mesh> Crystal(std::string_view name) {
    auto m = std::make_shared<Mesh>(std::string(name) + "Glow");
    Vec4 tint = CrystalTint(name);
    // The alpha counts only with blending on, which Build asks for through glowTransparent.
    tint.a = 0.24f;
    m->AddSphere(At(Vec3(0.f), Vec3(0.f), Vec3(1.f, 1.1f, 1.f)), 1.25f, 0, tint);
    return m;
}

// The speed pad, flat on the road under the template's "Box" (which stands `lift` above it).
std::shared_ptr<Mesh> PadPlate(float lift) {
    auto m = std::make_shared<Mesh>("SpeedPad");
    const Vec4 plate = Hex(0x262A34), edge = Hex(0xFF8A1A);
    // "Box" stands `lift` above the road, so -lift is road level here. The plate's top lies 0.06
    // above it and the edge strips' tops 0.08, which keeps the overlapping surfaces apart.
    AddBoxAt(*m, Vec3(0.f, -lift + 0.03f, 0.f), Vec3(6.4f, 0.06f, 7.6f), plate);
    for (float s : {-1.f, 1.f})
        AddBoxAt(*m, Vec3(s * 3.3f, -lift + 0.04f, 0.f), Vec3(0.3f, 0.08f, 7.6f), edge);
    return m;
}

std::shared_ptr<Mesh> PadChevrons(float lift) {
    auto m = std::make_shared<Mesh>("SpeedPadGlow");
    for (int i = 0; i < 3; ++i) {
        const float z = -2.5f + 2.5f * static_cast<float>(i);
        // Where this chevron's triangles start; with three indices each, the loop below recolours
        // only the new ones and leaves earlier chevrons alone.
        const int first = m->triangleCount();
        // The quarter turn about x lays the chevron flat and takes its tip from +y to +z. Centred
        // at 0.08 and 0.04 thick, it rests on the plate's top at 0.06.
        m->AddPrism(At(Vec3(0.f, -lift + 0.08f, z), Vec3(90.f, 0.f, 0.f)), Chevron(2.3f, 2.2f, 0.8f), 0.04f,
                    Hex(0xFFD21A));
        // Brighter nearer the front: the pad points the way to go.
        auto& colors = m->EditColors();
        const Vec4 c = glm::mix(Hex(0xFF7A1A), Hex(0xFFE45A), static_cast<float>(i) / 2.f);
        for (size_t k = static_cast<size_t>(first) * 3; k < m->indices().size(); ++k)
            colors[m->indices()[k]] = c;
    }
    return m;
}

PickupLook::Meshes Build(std::string_view name) {
    PickupLook::Meshes out;
    if (name == "CoinSmall") {
        out.body = Coin(0.8f, 0.22f, 12, "CoinSmall");
        out.motion = {200.f, 0.1f, 1.2f};
    } else if (name == "CoinBig") {
        out.body = Coin(1.2f, 0.3f, 14, "CoinBig");
        out.motion = {160.f, 0.15f, 1.4f};
    } else if (name == "ColorEgg") {
        out.body = Egg();
        out.motion = {70.f, 0.18f, 1.8f};
    } else if (name == "RandomPropBox") {
        out.body = Crate(2.1f);
        out.glow = CrateGlyphs(2.1f);
        // Here and in the other branches the order is degrees per second, bob height, seconds per
        // bob.
        out.motion = {90.f, 0.25f, 1.6f};
    } else if (name.starts_with("Prop")) {
        out.body = Emblem(name);
        out.glow = Crystal(name);
        out.glowTransparent = true;
        out.motion = {120.f, 0.2f, 1.6f};
    } else if (name == "SpeedPad") {
        // Both parts must be given the same lift, or the chevrons would float above the plate or
        // sink into it. Motion stays at zero, so the pad gets no PickupSpin.
        out.body = PadPlate(0.5f);
        out.glow = PadChevrons(0.5f);
    }
    return out;
}

}  // namespace

int PickupLook::Meshes::Triangles() const {
    return (body ? body->triangleCount() : 0) + (glow ? glow->triangleCount() : 0);
}

const PickupLook::Meshes& PickupLook::Get(std::string_view name) {
    // Map entries don't move when others are added, so the returned references stay valid.
    // std::less<> allows the lookup by string_view without building a string. Names without a look
    // are kept too, as empty entries.
    static std::map<std::string, Meshes, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    return cache.emplace(std::string(name), Build(name)).first->second;
}

void PickupLook::Dress(engine::Node& root, std::string_view name) {
    const Meshes& meshes = Get(name);
    engine::Node* box = root.Find("Box");
    // A renderer on "Box" is the mark of a pickup already dressed, which is why calling this twice
    // adds nothing.
    if (!meshes.body || !box || box->GetComponent<engine::MeshRenderer>()) return;
    auto* body = box->AddComponent<engine::MeshRenderer>(meshes.body);
    // The pad is part of the road; everything else floats over its own shadow.
    body->castBlobShadow = name != "SpeedPad";
    if (meshes.glow) {
        engine::Node* glowNode = root.world()->CreateNode("Glow", box);
        auto* glow = glowNode->AddComponent<engine::MeshRenderer>(meshes.glow);
        glow->material.unlit = true;
        glow->material.transparent = meshes.glowTransparent;
    }
    if (meshes.motion.spin != 0.f || meshes.motion.bob != 0.f) {
        auto* spin = box->AddComponent<PickupSpin>();
        spin->degreesPerSecond = meshes.motion.spin;
        spin->bobHeight = meshes.motion.bob;
        spin->bobSeconds = meshes.motion.bobSeconds;
    }
}

}  // namespace game::looks
