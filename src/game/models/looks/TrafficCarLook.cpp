/*
 * Builds the meshes of the road's other vehicles out of boxes and extruded side profiles, and
 * hangs them on scene nodes. Dress asks Get for a vehicle's meshes; Get answers from a static
 * cache keyed by name and size, and on a miss hands obstacles to ObstacleLook or looks the name up
 * in the design table and runs the builder for its kind. Builders only append to the mesh they are
 * given. Body and wheel are separate meshes, so one wheel mesh serves all the wheel nodes of a
 * vehicle.
 */
#include "game/models/looks/TrafficCarLook.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "game/models/looks/LookShapes.h"
#include "game/models/looks/ObstacleLook.h"

namespace game::looks {

namespace {

// Chooses the builder in Get; BuildCar and BuildVan test it again for the details that set their
// own kinds apart.
enum class Kind { Hatch, Saloon, Taxi, Coupe, Bubble, Van, Bus, IceCream, Truck };

struct Design {
    std::string_view name;
    Kind kind;
    uint32_t paint;
    // The use differs by builder: side stripes on most, the roof sign on the taxi, the whole cargo
    // box on the truck, the scoop and every other awning strip on the ice-cream van.
    uint32_t second;
};

// Get compares these names exactly, and a name without a row here gets no vehicle mesh.
constexpr Design kDesigns[] = {
    {"NormalCar1", Kind::Hatch, 0x2BB3A6, 0xF2F2EE},    {"NormalCar2", Kind::Saloon, 0x8FB8E8, 0xE8E8E8},
    {"NormalCar3", Kind::Taxi, 0xFFD23F, 0x26262A},     {"NormalCar4", Kind::Coupe, 0xF2F2F2, 0x2A2A2E},
    {"NormalCar5", Kind::Bubble, 0x9FE2BF, 0xF6F6F0},   {"NormalNPCCar1", Kind::Van, 0xF4F4F0, 0x2F6FD0},
    {"NormalNPCCar2", Kind::Bus, 0xF0E3C0, 0xD2452F},   {"NormalNPCCar3", Kind::IceCream, 0xFF9CC2, 0xFFF4D6},
    {"NormalNPCCar4", Kind::Truck, 0x3C4A5C, 0xEDEDED},
};

const Vec4 kGlass = Hex(0x35475E);
const Vec4 kDark = Hex(0x26262A);
const Vec4 kLamp = Hex(0xFFF3B0);
const Vec4 kTail = Hex(0xE0261E);
// Traffic wheels: the slots' wheels stand 0.45 up.
constexpr float kWheelRadius = 0.45f;

// Lamps and bumpers at both ends of a body `width` wide and `length` long.
void AddEnds(Mesh& m, float width, float length, float lampY) {
    // Front lamps at +z, tail lamps at −z. A lamp is 0.08 deep and centred 0.03 past the body's
    // end, so it sinks 0.01 in and its face never shares a plane with the body.
    for (float s : {-1.f, 1.f}) {
        AddBoxAt(m, Vec3(s * width * 0.3f, lampY, length * 0.5f + 0.03f), Vec3(0.45f, 0.2f, 0.08f), kLamp);
        AddBoxAt(m, Vec3(s * width * 0.32f, lampY, -length * 0.5f - 0.03f), Vec3(0.4f, 0.2f, 0.08f), kTail);
    }
    // Bumpers reach 0.17 past each end (0.06 + 0.22 / 2), so the drawn vehicle is 0.34 longer than
    // `length`.
    for (float s : {-1.f, 1.f})
        AddBoxAt(m, Vec3(0.f, 0.4f, s * (length * 0.5f + 0.06f)), Vec3(width - 0.3f, 0.2f, 0.22f), kDark);
}

// Arches over the four wheels, as wide as the vehicle.
void AddFenders(Mesh& m, const Vec4& paint, float width, float length, float y) {
    // Callers pass the full width here but build bodies 0.4 narrower: the outer face lands on
    // width / 2, and 0.24 of the arch's 0.44 is buried in the body.
    for (float s : {-1.f, 1.f})
        for (float z : {length * 0.35f, -length * 0.35f})
            AddBoxAt(m, Vec3(s * (width * 0.5f - 0.22f), y, z), Vec3(0.44f, 0.12f, 1.25f), paint);
}

// A car: a lower body, a glass cabin with a roof and a pillar, the details of its kind.
void BuildCar(Mesh& m, const Design& d, const Vec3& size) {
    const float L = size.z, W = size.x, H = size.y;
    const Vec4 paint = Hex(d.paint), second = Hex(d.second);
    // The belt is the height where the lower body ends and the glass begins; the cabin, lamps and
    // stripes are placed from it. For H = 1.5 it is 0.3 + 0.63 = 0.93.
    const float belt = 0.3f + 0.42f * H;
    // Profile points are (z, y), from the front's foot up, back along the top and down the rear.
    // The other profiles here run the same way round; keep that order in a new one.
    AddSide(m,
            {{L * 0.5f, 0.3f},
             {L * 0.5f, belt - 0.15f},
             {L * 0.5f - 0.3f, belt},
             {-L * 0.5f + 0.2f, belt},
             {-L * 0.5f, belt - 0.1f},
             {-L * 0.5f, 0.3f}},
            W - 0.4f, paint);
    // Cabin corners as fractions of L from the middle: windscreen foot, roof front, roof rear,
    // rear window foot. They must fall in that order. With L = 4 the defaults, kept by saloon and
    // taxi, give z = 0.8, 0.2, −0.8 and −1.28.
    float f = 0.2f, fr = 0.05f, rr = -0.2f, r = -0.32f;
    if (d.kind == Kind::Hatch) std::tie(f, fr, rr, r) = std::make_tuple(0.18f, 0.f, -0.38f, -0.46f);
    if (d.kind == Kind::Coupe) std::tie(f, fr, rr, r) = std::make_tuple(0.12f, -0.06f, -0.2f, -0.42f);
    if (d.kind == Kind::Bubble) std::tie(f, fr, rr, r) = std::make_tuple(0.32f, 0.1f, -0.28f, -0.44f);
    const float roof = H - 0.08f;
    // The bubble car gets an extra point between foot and roof edge at both ends, pushed 0.1
    // outwards to round the cabin.
    if (d.kind == Kind::Bubble) {
        AddSide(m,
                {{f * L, belt},
                 {(f + fr) * 0.5f * L + 0.1f, roof - 0.25f},
                 {fr * L, roof},
                 {rr * L, roof},
                 {(rr + r) * 0.5f * L - 0.1f, roof - 0.25f},
                 {r * L, belt}},
                W - 0.6f, kGlass);
    } else {
        AddSide(m, {{f * L, belt}, {fr * L, roof}, {rr * L, roof}, {r * L, belt}}, W - 0.6f, kGlass);
    }
    // The roof panel overhangs the glass by 0.05 at each side and 0.075 at each end.
    AddBoxAt(m, Vec3(0.f, roof, (fr + rr) * 0.5f * L), Vec3(W - 0.5f, 0.1f, (fr - rr) * L + 0.15f), paint);
    // One box right through the cabin makes the pillars of both sides: it is 0.05 wider than the
    // glass, so only 0.025 shows on each side.
    AddBoxAt(m, Vec3(0.f, (belt + roof) * 0.5f, (f + r) * 0.5f * L), Vec3(W - 0.55f, roof - belt, 0.18f),
             paint);
    // The arches' height is fixed because the wheels do not scale: a wheel's top is at 0.9, and
    // the arch spans 0.89 to 1.01.
    AddFenders(m, paint, W, L, 0.95f);
    AddEnds(m, W - 0.4f, L, belt - 0.22f);
    if (d.kind == Kind::Taxi) {
        AddBoxAt(m, Vec3(0.f, roof + 0.18f, (fr + rr) * 0.5f * L), Vec3(0.8f, 0.26f, 0.36f), second);
        // Lower but 0.04 deeper than the sign, so it shows as a coloured panel on the front and
        // back only.
        AddBoxAt(m, Vec3(0.f, roof + 0.2f, (fr + rr) * 0.5f * L), Vec3(0.7f, 0.12f, 0.4f), paint);
        AddBoxAt(m, Vec3(0.f, belt - 0.2f, 0.f), Vec3(W - 0.34f, 0.12f, L * 0.55f), second);
    } else if (d.kind == Kind::Coupe) {
        // Two bonnet stripes from the windscreen foot to the nose: with L = 4 they run from z =
        // 0.48 to 2.
        for (float s : {-0.18f, 0.18f})
            AddBoxAt(m, Vec3(s, belt + 0.01f, (f * L + L * 0.5f) * 0.5f), Vec3(0.22f, 0.06f, L * (0.5f - f)),
                     second);
        AddBoxAt(m, Vec3(0.f, belt + 0.28f, -L * 0.5f + 0.25f), Vec3(W - 0.5f, 0.08f, 0.42f), second);
        // The struts span belt − 0.01 to belt + 0.25, biting into both the body and the wing,
        // whose underside is at belt + 0.24.
        for (float s : {-1.f, 1.f})
            AddBoxAt(m, Vec3(s * 0.6f, belt + 0.12f, -L * 0.5f + 0.3f), Vec3(0.08f, 0.26f, 0.12f), kDark);
    } else {
        AddBoxAt(m, Vec3(0.f, belt - 0.28f, 0.f), Vec3(W - 0.36f, 0.1f, L * 0.7f), second);
    }
}

// A delivery van or the ice-cream van: a tall body with a sloped nose and a glass cab.
void BuildVan(Mesh& m, const Design& d, const Vec3& size) {
    const float L = size.z, W = size.x, H = size.y;
    const Vec4 paint = Hex(d.paint), second = Hex(d.second);
    // The nose and the glass start at fixed heights, so H must be above 1.54; lower, the glass's
    // top edge (top − 0.12) would drop under its foot at 1.32.
    const float top = H - 0.1f;
    AddSide(
        m,
        {{L * 0.5f, 0.35f}, {L * 0.5f, 1.25f}, {L * 0.5f - 1.f, top}, {-L * 0.5f, top}, {-L * 0.5f, 0.35f}},
        W - 0.4f, paint);
    AddSide(m,
            {{L * 0.5f - 0.05f, 1.32f},
             {L * 0.5f - 0.93f, top - 0.12f},
             {L * 0.5f - 1.5f, top - 0.12f},
             {L * 0.5f - 1.5f, 1.32f}},
            W - 0.36f, kGlass);
    AddFenders(m, paint, W, L, 1.f);
    AddEnds(m, W - 0.4f, L, 0.85f);
    if (d.kind == Kind::Van) {
        // Centred at −0.75 so the stripes run from 0.1 before the tail to 0.1 behind the cab
        // glass: for L = 5, z = −2.4 to 0.9.
        AddBoxAt(m, Vec3(0.f, 1.15f, -0.75f), Vec3(W - 0.34f, 0.32f, L - 1.7f), second);
        AddBoxAt(m, Vec3(0.f, 1.6f, -0.75f), Vec3(W - 0.34f, 0.1f, L - 1.7f), second);
        return;
    }
    // The ice-cream van: a striped awning, and a cone with a scoop on the roof.
    for (int i = 0; i < 6; ++i) {
        // Six strips laid end to end from the rear. For L = 5.2 each is 0.5 long, with centres at
        // −2.15, −1.65 and so on to 0.35.
        const float z = -L * 0.5f + 0.45f + static_cast<float>(i) * (L - 2.2f) / 6.f;
        AddBoxAt(m, Vec3(0.f, top - 0.35f, z), Vec3(W - 0.3f, 0.25f, (L - 2.2f) / 6.f),
                 i % 2 ? second : paint);
    }
    const Vec4 wafer = Hex(0xE0A85A);
    // Radius 0 comes first, so the cone stands on its tip at roof height and opens upwards. Cone,
    // scoop and cherry rise about 2 units above the size's height.
    m.AddCylinder(At(Vec3(0.f, top + 0.55f, -0.6f)), 0.f, 0.55f, 1.1f, 6, wafer);
    m.AddSphere(At(Vec3(0.f, top + 1.25f, -0.6f)), 0.6f, 1, second);
    m.AddSphere(At(Vec3(0.f, top + 1.9f, -0.6f)), 0.16f, 0, kTail);
}

// A bus: a long box with a band of windows and a red stripe.
void BuildBus(Mesh& m, const Design& d, const Vec3& size) {
    const float L = size.z, W = size.x, H = size.y;
    const Vec4 paint = Hex(d.paint), second = Hex(d.second);
    AddBoxAt(m, Vec3(0.f, 0.35f + (H - 0.45f) * 0.5f, 0.f), Vec3(W - 0.4f, H - 0.45f, L), paint);
    // The window band is 0.06 wider than the body, so one box shows as glass on both sides. It
    // hangs from the roof while the stripe below stays at 1.2, so they keep clear of each other
    // only for H above 2.68.
    AddBoxAt(m, Vec3(0.f, H - 0.95f, -0.1f), Vec3(W - 0.34f, 0.8f, L - 0.9f), kGlass);
    AddBoxAt(m, Vec3(0.f, H - 1.25f, L * 0.5f + 0.02f), Vec3(W - 0.7f, 1.3f, 0.06f), kGlass);
    AddBoxAt(m, Vec3(0.f, 1.2f, 0.f), Vec3(W - 0.34f, 0.26f, L - 0.2f), second);
    AddBoxAt(m, Vec3(0.f, H + 0.02f, -0.3f), Vec3(W - 1.f, 0.16f, L * 0.4f), Shade(paint, 0.8f));
    AddFenders(m, paint, W, L, 1.f);
    AddEnds(m, W - 0.4f, L, 0.8f);
}

// A box truck: a cab with a glass front, a tall cargo box with a band, a dark chassis.
void BuildTruck(Mesh& m, const Design& d, const Vec3& size) {
    const float L = size.z, W = size.x, H = size.y;
    const Vec4 cab = Hex(d.paint), box = Hex(d.second);
    AddBoxAt(m, Vec3(0.f, 0.5f, 0.f), Vec3(W - 0.8f, 0.3f, L - 0.4f), kDark);
    // The cab has fixed measures, 2.2 long and 2.8 high; a different size changes the cargo box
    // instead.
    AddSide(m,
            {{L * 0.5f, 0.4f},
             {L * 0.5f, 2.2f},
             {L * 0.5f - 0.5f, 2.8f},
             {L * 0.5f - 2.2f, 2.8f},
             {L * 0.5f - 2.2f, 0.4f}},
            W - 0.4f, cab);
    AddSide(m,
            {{L * 0.5f - 0.02f, 1.9f},
             {L * 0.5f - 0.45f, 2.6f},
             {L * 0.5f - 1.2f, 2.6f},
             {L * 0.5f - 1.2f, 1.9f}},
            W - 0.36f, kGlass);
    // Leaves a gap of 0.15 behind the cab. For L = 7 the box is 4.65 long and ends at z = 1.15,
    // the cab's back being at 1.3.
    const float boxLength = L - 2.35f;
    const float boxZ = -L * 0.5f + boxLength * 0.5f;
    // Runs from 0.65, the top of the chassis, up to H.
    AddBoxAt(m, Vec3(0.f, (0.65f + H) * 0.5f, boxZ), Vec3(W - 0.3f, H - 0.65f, boxLength), box);
    AddBoxAt(m, Vec3(0.f, 1.7f, boxZ), Vec3(W - 0.24f, 0.5f, boxLength - 0.6f), Hex(0xF08A24));
    AddFenders(m, cab, W, L, 1.f);
    AddEnds(m, W - 0.4f, L, 0.9f);
}

}  // namespace

int TrafficCarLook::Meshes::Triangles() const {
    // A missing mesh counts as zero, so obstacles count their body alone and an unknown name gives
    // 0.
    return (body ? body->triangleCount() : 0) + (wheel ? 4 * wheel->triangleCount() : 0);
}

// The returned reference stays valid: map entries do not move and none is erased. Sizes are
// compared exactly, so a slightly different size builds its own set.
const TrafficCarLook::Meshes& TrafficCarLook::Get(std::string_view name, const engine::Vec3& size) {
    static std::map<std::tuple<std::string, float, float, float>, Meshes> cache;
    static const Meshes none{};
    const auto key = std::make_tuple(std::string(name), size.x, size.y, size.z);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Meshes meshes;
    if (ObstacleLook::IsObstacle(name)) {
        meshes.body = ObstacleLook::Build(name, size);
    } else {
        const Design* design = nullptr;
        for (const Design& d : kDesigns)
            if (d.name == name) design = &d;
        // Unknown names are not cached, so each such call searches the table again.
        if (!design) return none;
        meshes.body = std::make_shared<engine::Mesh>(std::string(name) + "che");
        switch (design->kind) {
            case Kind::Van:
            case Kind::IceCream:
                BuildVan(*meshes.body, *design, size);
                break;
            case Kind::Bus:
                BuildBus(*meshes.body, *design, size);
                break;
            case Kind::Truck:
                BuildTruck(*meshes.body, *design, size);
                break;
            // The five car kinds land here, as would a new kind without a case of its own.
            default:
                BuildCar(*meshes.body, *design, size);
                break;
        }
        meshes.wheel = std::make_shared<engine::Mesh>(std::string(name) + "_lun");
        // Built round the origin; the node it hangs on puts it in place.
        AddWheel(*meshes.wheel, Mat4(1.f), kWheelRadius, 0.42f, kDark, Hex(0xB8BEC8), 8);
    }
    return cache.emplace(key, std::move(meshes)).first->second;
}

void TrafficCarLook::Dress(engine::Node& shell, std::string_view name, const engine::Vec3& size) {
    // The renderer on the shell marks it as dressed; without this test a second call would add
    // renderers again.
    if (shell.GetComponent<engine::MeshRenderer>()) return;
    const Meshes& meshes = Get(name, size);
    if (!meshes.body) return;
    shell.AddComponent<engine::MeshRenderer>(meshes.body)->castBlobShadow = true;
    if (!meshes.wheel) return;
    // Only direct children are searched, so wheels nested deeper would stay bare.
    for (int i = 0; i < shell.childCount(); ++i) {
        engine::Node* wheel = shell.GetChild(i);
        if (wheel->name().find("lun") != std::string::npos)
            wheel->AddComponent<engine::MeshRenderer>(meshes.wheel);
    }
}

}  // namespace game::looks
