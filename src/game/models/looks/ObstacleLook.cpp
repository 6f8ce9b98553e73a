/*
 * Builds the meshes of the road obstacles from boxes and cylinders laid out by the requested size.
 * Build turns away unknown names, makes a fresh mesh on each call and hands it to the barrier or
 * the crate builder. The main proportions are fractions of that size, while lamps, bands and board
 * thicknesses keep fixed units.
 */
#include "game/models/looks/ObstacleLook.h"

#include <string>

#include "engine/Mesh.h"
#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

constexpr std::string_view kRoadBarrier = "RoadBarrier";
constexpr std::string_view kCargoCrates = "CargoCrates";

// Red and white boards across the road on A-frame legs, with an amber lamp at each end.
void BuildBarrier(Mesh& m, const Vec3& size) {
    const Vec4 red = Hex(0xE0261E), white = Hex(0xF6F6F2), dark = Hex(0x2A2A2E), amber = Hex(0xFFB21A);
    const int panels = 6;
    const float w = size.x / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i) {
        // Panel centres counted from the -x edge: a barrier 6 wide has w = 1 and centres at -2.5,
        // -1.5 and so on up to 2.5.
        const float x = -size.x * 0.5f + w * (static_cast<float>(i) + 0.5f);
        const Vec4& c = i % 2 ? white : red;
        const Vec4& d = i % 2 ? red : white;
        AddBoxAt(m, Vec3(x, size.y * 0.68f, 0.f), Vec3(w, size.y * 0.32f, 0.16f), c);
        AddBoxAt(m, Vec3(x, size.y * 0.3f, 0.f), Vec3(w, size.y * 0.18f, 0.12f), d);
    }
    for (float s : {-1.f, 1.f}) {
        const float x = s * (size.x * 0.5f - 0.35f);
        for (float k : {-1.f, 1.f})
            AddBoxAt(m, Vec3(x, size.y * 0.47f, k * size.z * 0.22f), Vec3(0.12f, size.y * 0.88f, 0.12f), dark,
                     Vec3(k * 18.f, 0.f, 0.f));
        AddBoxAt(m, Vec3(x, 0.04f, 0.f), Vec3(0.3f, 0.08f, size.z), dark);
        m.AddCylinder(At(Vec3(x, size.y * 0.92f, 0.f)), 0.16f, 0.16f, 0.22f, 6, amber);
    }
}

// A crate: boards with darker bands round its top and bottom.
void AddCrate(Mesh& m, const Mat4& at, const Vec3& size, const Vec4& wood) {
    const Vec4 band = Shade(wood, 0.55f);
    m.AddBox(at, size, wood);
    // A band is 0.16 thick and centred 0.12 inside the crate's end, so 0.04 of wood shows beyond
    // it. Multiplying by `at` first makes the bands turn with the crate.
    for (float k : {-1.f, 1.f})
        m.AddBox(at * At(Vec3(0.f, k * (size.y * 0.5f - 0.12f), 0.f)),
                 Vec3(size.x + 0.08f, 0.16f, size.z + 0.08f), band);
    m.AddBox(at, Vec3(size.x + 0.06f, size.y * 0.18f, size.z + 0.06f), band);
}

// Four crates on the road and one more on top, turned a little.
void BuildCrates(Mesh& m, const Vec3& size) {
    const Vec4 wood = Hex(0xD09A52), blue = Hex(0x3C7BD0);
    const Vec3 crate(size.x * 0.48f, size.y * 0.5f, size.z * 0.48f);
    int i = 0;
    for (float x : {-1.f, 1.f}) {
        for (float z : {-1.f, 1.f}) {
            const Vec3 at(x * size.x * 0.25f, crate.y * 0.5f, z * size.z * 0.25f);
            AddCrate(m, At(at, Vec3(0.f, static_cast<float>(i) * 3.f - 4.f, 0.f)), crate,
                     i == 2 ? blue : wood);
            ++i;
        }
    }
    // At 0.95 of the height c of a lower crate, this one reaches from c - 0.02 to 1.95c - 0.02: it
    // sinks slightly into the crates below, so no gap shows.
    AddCrate(m, At(Vec3(size.x * 0.08f, crate.y * 1.475f - 0.02f, -size.z * 0.05f), Vec3(0.f, 17.f, 0.f)),
             crate * 0.95f, wood);
}

}  // namespace

bool ObstacleLook::IsObstacle(std::string_view name) {
    return name == kRoadBarrier || name == kCargoCrates;
}

std::shared_ptr<engine::Mesh> ObstacleLook::Build(std::string_view name, const engine::Vec3& size) {
    // Past this check the else branch can only mean crates; a new name in IsObstacle needs its own
    // branch here.
    if (!IsObstacle(name)) return nullptr;
    auto mesh = std::make_shared<engine::Mesh>(std::string(name));
    if (name == kRoadBarrier) {
        BuildBarrier(*mesh, size);
    } else {
        BuildCrates(*mesh, size);
    }
    return mesh;
}

}  // namespace game::looks
