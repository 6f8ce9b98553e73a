/*
 * Builds the low-poly meshes of weapons and items in code and hangs them on the named nodes of a
 * model. Dress and Triangles both go through Get, which builds a name's parts on first use and
 * keeps them in a cache, so models with the same name share meshes. The missile, shell and bolt
 * shapes are separate methods that add to a mesh passed in, at a placement of the caller's choice.
 */
#include "game/models/looks/WeaponLook.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "game/data/Names.h"
#include "game/models/looks/LookRandom.h"
#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

using engine::Quat;

// The turn that takes the y axis onto `dir` (unit length).
Quat TurnUpTo(const Vec3& dir) {
    // Close to straight up or down the cross product shrinks to nothing and cannot be normalised,
    // so both cases are answered directly. Straight down may turn about any horizontal axis;
    // kRight serves. The cut-off of 0.9999 is about 0.8 degrees.
    const float cosine = glm::dot(engine::kUp, dir);
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), engine::kRight);
    if (cosine > 0.9999f) return engine::math::Identity();
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(engine::kUp, dir)));
}

// A cylinder or cone from `a` (radius ra) to `b` (radius rb), placed by `at`.
void AddTaper(Mesh& m, const Mat4& at, const Vec3& a, const Vec3& b, float ra, float rb, int segments,
              const Vec4& color, bool caps = true) {
    // The cylinder is centred on its own origin with its axis along y, hence the midpoint and the
    // turn onto b − a. The length test comes first because d / length needs a length above zero.
    const Vec3 d = b - a;
    const float length = glm::length(d);
    if (length < 1e-5f) return;
    m.AddCylinder(at * engine::math::TRS((a + b) * 0.5f, TurnUpTo(d / length), Vec3(1.f)), ra, rb, length,
                  segments, color, false, caps);
}

// Paints every triangle of `m` from `first` on with one of `colors`, picked per triangle by a
// repeatable draw: flames, speckles.
void Speckle(Mesh& m, int firstTriangle, const std::vector<Vec4>& colors, uint32_t seed) {
    // The draw depends on the seed and the order of the triangles, so changing either repaints the
    // mesh. Colours are stored per vertex: were two triangles to share one, the later triangle
    // would decide its colour.
    LookRandom random(seed);
    auto& c = m.EditColors();
    const auto& idx = m.indices();
    for (size_t t = static_cast<size_t>(firstTriangle) * 3; t + 2 < idx.size(); t += 3) {
        // The upper bound is the list's size, so the draw has to exclude it, and `colors` must not
        // be empty.
        const Vec4 color = colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
        for (size_t k = 0; k < 3; ++k) c[idx[t + k]] = color;
    }
}

const Vec4 kWhite = Hex(0xF2F2EE);
const Vec4 kDark = Hex(0x2B2E34);

std::shared_ptr<Mesh> Peel() {
    auto m = std::make_shared<Mesh>("Peel");
    const Vec4 yellow = Hex(0xFFD63A), inner = Hex(0xFFF0A8), brown = Hex(0x6E4A1C);
    // Four flaps spread on the road round a bump, their brown tips curled up.
    const std::vector<Vec2> flap = {{0.f, -0.34f}, {1.f, -0.28f}, {1.45f, 0.f}, {1.f, 0.28f}, {0.f, 0.34f}};
    for (int i = 0; i < 4; ++i) {
        // Even flaps turn back 8 degrees and odd ones forward 12, giving 37, 147, 217 and 327
        // instead of a regular cross.
        const float yaw = 45.f + 90.f * static_cast<float>(i) + (i % 2 ? 12.f : -8.f);
        const Mat4 place = At(Vec3(0.f, 0.06f, 0.f), Vec3(0.f, yaw, 0.f));
        // The outline is drawn in x and y; the quarter turn about x lays it flat, so the prism's
        // thickness becomes its height above the road.
        m->AddPrism(place * At(Vec3(0.f), Vec3(90.f, 0.f, 0.f)), flap, 0.1f,
                    i % 2 ? yellow : Shade(yellow, 0.9f));
        m->AddBox(place * At(Vec3(0.55f, 0.12f, 0.f)), Vec3(0.7f, 0.04f, 0.36f), inner);
        m->AddBox(place * At(Vec3(1.42f, 0.1f, 0.f), Vec3(0.f, 0.f, 20.f)), Vec3(0.28f, 0.08f, 0.26f), brown);
    }
    m->AddCylinder(At(Vec3(0.f, 0.25f, 0.f)), 0.5f, 0.3f, 0.4f, 6, yellow);
    AddTaper(*m, Mat4(1.f), Vec3(0.f, 0.4f, 0.f), Vec3(0.1f, 0.8f, -0.05f), 0.12f, 0.08f, 5, brown);
    return m;
}

std::shared_ptr<Mesh> FireBall() {
    auto m = std::make_shared<Mesh>("Fire");
    m->AddSphere(At(Vec3(0.f), Vec3(0.f), Vec3(1.f, 1.1f, 1.f)), 0.75f, 1, Hex(0xFF8A1E));
    // Starting from triangle 0 repaints the whole ball, so the sphere's own orange does not
    // survive.
    Speckle(*m, 0, {Hex(0xFFB02A), Hex(0xFF7418), Hex(0xFFD84A), Hex(0xFF5A14), Hex(0xFFE27A)}, 7u);
    return m;
}

std::shared_ptr<Mesh> Bomb() {
    auto m = std::make_shared<Mesh>("Bomb");
    // Charcoal with a red nose and yellow fins: it must never pass for a tree as it falls.
    const Vec4 olive = Hex(0x30343F), red = Hex(0xD8342A), fin = Hex(0xF0B21C);
    // Nose along +z: the bomb faces where it falls.
    AddTaper(*m, Mat4(1.f), Vec3(0.f, 0.f, -0.9f), Vec3(0.f, 0.f, 0.7f), 0.42f, 0.5f, 8, olive);
    // Starts with the radius the body ends on, 0.5 at z = 0.7, so the joint has no step. Change
    // both together.
    AddTaper(*m, Mat4(1.f), Vec3(0.f, 0.f, 0.7f), Vec3(0.f, 0.f, 1.35f), 0.5f, 0.f, 8, red);
    AddTaper(*m, Mat4(1.f), Vec3(0.f, 0.f, -0.9f), Vec3(0.f, 0.f, -1.4f), 0.42f, 0.15f, 8, olive);
    // The body is 0.47 to 0.48 wide in radius here, so a band of 0.52 stands clear of it instead
    // of flickering in the same surface. It needs no caps, since the body fills it.
    AddTaper(*m, Mat4(1.f), Vec3(0.f, 0.f, 0.1f), Vec3(0.f, 0.f, 0.3f), 0.52f, 0.52f, 8, Hex(0xFFC61A),
             false);
    m->AddBox(At(Vec3(0.f, 0.f, -1.4f)), Vec3(1.5f, 0.08f, 0.5f), fin);
    m->AddBox(At(Vec3(0.f, 0.f, -1.4f)), Vec3(0.08f, 1.5f, 0.5f), fin);
    return m;
}

// A red boxing glove punching along +z; the thumb on the inner side (−x for the right glove).
std::shared_ptr<Mesh> Glove(bool left) {
    auto m = std::make_shared<Mesh>(left ? "GloveL" : "GloveR");
    const Vec4 red = Hex(0xE22A2A), lace = kWhite;
    const float in = left ? 1.f : -1.f;
    m->AddSphere(At(Vec3(0.f, 0.f, 0.2f), Vec3(0.f), Vec3(0.85f, 0.8f, 1.f)), 0.6f, 1, red);
    m->AddSphere(At(Vec3(in * 0.42f, -0.08f, 0.3f), Vec3(0.f), Vec3(0.8f, 0.8f, 1.3f)), 0.26f, 0,
                 Shade(red, 0.85f));
    AddTaper(*m, Mat4(1.f), Vec3(0.f, 0.f, -0.2f), Vec3(0.f, 0.f, -0.75f), 0.42f, 0.4f, 8, lace);
    return m;
}

std::shared_ptr<Mesh> Bolt() {
    auto m = std::make_shared<Mesh>("Bolt");
    // Crossed so it reads from every side; its foot on the car, its top 7 units up.
    for (float yaw : {0.f, 90.f}) WeaponLook::AddBoltShape(*m, At(Vec3(0.f, 3.6f, 0.f), Vec3(0.f, yaw, 0.f)));
    return m;
}

std::shared_ptr<Mesh> Mine() {
    auto m = std::make_shared<Mesh>("Mine");
    const Vec3 c(0.f, 0.8f, 0.f);
    m->AddSphere(At(c), 0.75f, 1, kDark);
    // A belt a little wider than the 0.75 ball, left open at both ends because the ball closes it.
    AddTaper(*m, Mat4(1.f), c - Vec3(0.f, 0.08f, 0.f), c + Vec3(0.f, 0.08f, 0.f), 0.8f, 0.8f, 10,
             Hex(0xFFC21A), false);
    const Vec3 spikes[] = {{1.f, 0.f, 0.f},  {-1.f, 0.f, 0.f}, {0.f, 0.f, 1.f},
                           {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f},  {0.f, -1.f, 0.f}};
    for (const Vec3& d : spikes) {
        // Level spikes tip upwards, (1, 0, 0) becoming about (0.97, 0.24, 0). For the two upright
        // ones the factor is 1 − 1 = 0, so they stay vertical.
        const Vec3 dir = glm::normalize(d + Vec3(0.f, 0.25f, 0.f) * (1.f - std::abs(d.y)));
        // Spikes start 0.6 from the centre, inside the ball, so no gap shows at their base.
        AddTaper(*m, Mat4(1.f), c + dir * 0.6f, c + dir * 1.1f, 0.16f, 0.f, 4, Hex(0x8A8F98));
    }
    m->AddSphere(At(c + Vec3(0.f, 0.72f, 0.f)), 0.18f, 0, Hex(0xFF3A2A));
    return m;
}

std::shared_ptr<Mesh> Missile() {
    auto m = std::make_shared<Mesh>("Missile");
    WeaponLook::AddMissileShape(*m, Mat4(1.f));
    return m;
}

// Dust kicked up round the giant car's wheels while it crushes what it drives over.
std::shared_ptr<Mesh> Stomp() {
    auto m = std::make_shared<Mesh>("Stomp");
    // The alpha of 0.42 takes effect through the transparent flag that BuildParts gives this part.
    const Vec4 dust(0.95f, 0.92f, 0.84f, 0.42f);
    const Vec3 puffs[] = {{-1.9f, 0.35f, 0.2f}, {1.9f, 0.35f, 0.2f},   {-2.1f, 0.45f, -1.8f},
                          {2.1f, 0.45f, -1.8f}, {-1.7f, 0.35f, -3.6f}, {1.7f, 0.35f, -3.6f}};
    // Each puff is turned 30 degrees further than the last, so the same coarse sphere does not
    // look repeated.
    int i = 0;
    for (const Vec3& p : puffs)
        m->AddSphere(At(p, Vec3(0.f, 30.f * static_cast<float>(i++), 0.f), Vec3(1.4f, 0.55f, 1.4f)), 0.6f, 0,
                     dust);
    return m;
}

std::shared_ptr<Mesh> Shell(const Vec4& paint, const char* name) {
    auto m = std::make_shared<Mesh>(name);
    // AddShellShape builds upwards from its foot, with the rim's underside at y = 0.02. The shift
    // puts that at −0.56 and the crown's top at 0.37, so the node's origin lies inside the shell.
    WeaponLook::AddShellShape(*m, At(Vec3(0.f, -0.58f, 0.f)), paint);
    return m;
}

// Node names here must match the nodes of the model, since Dress finds them by name. An unknown
// name gives an empty list, which Dress and Triangles take as nothing to do.
std::vector<WeaponLook::Part> BuildParts(std::string_view name) {
    using P = WeaponLook::Part;
    if (name == names::kBananaPeel) return {P{"Peel", Peel(), false, false, true}};
    if (name == names::kFireBall) {
        // The three parts point to one mesh, so an edit to its colours would show on all three
        // fireballs.
        auto fire = FireBall();
        return {P{"Fire0", fire, true}, P{"Fire1", fire, true}, P{"Fire2", fire, true}};
    }
    if (name == names::kFlyBomb) return {P{"Bomb", Bomb()}};
    if (name == names::kGloves) return {P{"GloveL", Glove(true)}, P{"GloveR", Glove(false)}};
    if (name == names::kLightingBolt) return {P{"Bolt", Bolt(), true}};
    if (name == names::kMine) return {P{"Shell", Mine(), false, false, true}};
    if (name == names::kMissile) return {P{"Body", Missile()}};
    if (name == names::kMushroomReach) return {P{"Stomp", Stomp(), false, true}};
    if (name == names::kGreenShell)
        return {P{"Shell", Shell(Hex(0x2FB84A), "GreenShell"), false, false, true}};
    if (name == names::kRedShell) return {P{"Shell", Shell(Hex(0xE0302A), "RedShell"), false, false, true}};
    return {};
}

}  // namespace

void WeaponLook::AddMissileShape(Mesh& m, const Mat4& at) {
    const Vec4 red = Hex(0xE0302A), flame = Hex(0xFFB22A);
    AddTaper(m, at, Vec3(0.f, 0.f, -1.f), Vec3(0.f, 0.f, 0.75f), 0.32f, 0.32f, 6, kWhite);
    AddTaper(m, at, Vec3(0.f, 0.f, 0.75f), Vec3(0.f, 0.f, 1.45f), 0.32f, 0.f, 6, red);
    AddTaper(m, at, Vec3(0.f, 0.f, -1.f), Vec3(0.f, 0.f, -1.25f), 0.26f, 0.2f, 6, kDark, false);
    // Begins at −1.2, inside the nozzle that ends at −1.25, and with the same 0.2 radius, so flame
    // and nozzle overlap without a gap.
    AddTaper(m, at, Vec3(0.f, 0.f, -1.2f), Vec3(0.f, 0.f, -1.75f), 0.2f, 0.f, 6, flame);
    m.AddBox(at * At(Vec3(0.f, 0.f, -0.75f)), Vec3(1.2f, 0.06f, 0.5f), red);
    m.AddBox(at * At(Vec3(0.f, 0.f, -0.75f)), Vec3(0.06f, 1.2f, 0.5f), red);
}

void WeaponLook::AddShellShape(Mesh& m, const Mat4& at, const Vec4& paint) {
    const Vec4 rim = Hex(0xF4EFD8), plate = Shade(paint, 1.35f);
    // Rim, dome and crown from the ground up, then four light plates on the dome.
    m.AddCylinder(at * At(Vec3(0.f, 0.14f, 0.f)), 1.f, 1.f, 0.24f, 8, rim);
    // The dome spans y 0.26 to 0.74, resting on the rim's top, and narrows to the 0.58 radius at
    // which the crown begins.
    m.AddCylinder(at * At(Vec3(0.f, 0.5f, 0.f)), 0.95f, 0.58f, 0.48f, 8, paint);
    m.AddCylinder(at * At(Vec3(0.f, 0.84f, 0.f)), 0.58f, 0.f, 0.22f, 8, paint);
    for (int i = 0; i < 4; ++i) {
        const float yaw = 90.f * static_cast<float>(i);
        // The yaw picks the side, then the plate moves out 0.72 and leans back. The dome narrows
        // by 0.37 over a height of 0.48, a slope of about 38 degrees, so the plate lies along it;
        // reshape the dome and this angle has to follow.
        m.AddBox(at * At(Vec3(0.f, 0.52f, 0.f), Vec3(0.f, yaw, 0.f)) *
                     At(Vec3(0.f, 0.f, 0.72f), Vec3(-38.f, 0.f, 0.f)),
                 Vec3(0.42f, 0.3f, 0.1f), plate);
    }
}

void WeaponLook::AddBoltShape(Mesh& m, const Mat4& at) {
    const std::vector<Vec2> outline = {{0.25f, 3.6f},  {1.2f, 3.6f},  {0.45f, 0.85f},  {1.15f, 0.85f},
                                       {-0.6f, -3.6f}, {0.f, -0.45f}, {-0.72f, -0.45f}};
    // Taken before the prism is added, so that the gradient below leaves triangles already in the
    // mesh alone. Bolt relies on this when it adds its second copy.
    const int first = m.triangleCount();
    m.AddPrism(at, outline, 0.3f, Hex(0xFFE83A));
    // Whiter towards the top, where the bolt has just left the car.
    auto& colors = m.EditColors();
    const auto& pos = m.positions();
    const auto& idx = m.indices();
    // The outline's ends go through `at` as well, because the stored positions are already placed.
    // `at` must keep the bolt from lying level, or y1 − y0 would be zero.
    const float y0 = (at * Vec4(0.f, -3.6f, 0.f, 1.f)).y, y1 = (at * Vec4(0.f, 3.6f, 0.f, 1.f)).y;
    for (size_t t = static_cast<size_t>(first) * 3; t < idx.size(); ++t) {
        // With the placement in Bolt, y0 = 0 and y1 = 7.2, so the notch at outline height −0.45
        // sits at 3.15 and gets k = 0.44. A shared vertex may be visited twice, but its colour
        // depends on height alone.
        const float k = glm::clamp((pos[idx[t]].y - y0) / (y1 - y0), 0.f, 1.f);
        colors[idx[t]] = glm::mix(Hex(0xFFD21A), Hex(0xFFFBD0), k);
    }
}

// The std::less<> comparison lets a string_view be looked up without building a string. Map
// entries stay put when others are added, so the returned reference remains valid. Unknown names
// are stored too, as empty lists.
const std::vector<WeaponLook::Part>& WeaponLook::Get(std::string_view name) {
    static std::map<std::string, std::vector<Part>, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    return cache.emplace(std::string(name), BuildParts(name)).first->second;
}

int WeaponLook::Triangles(std::string_view name) {
    int total = 0;
    // Counts what is drawn rather than what is stored: the fireball's one mesh counts three times.
    for (const Part& p : Get(name)) total += p.mesh ? p.mesh->triangleCount() : 0;
    return total;
}

void WeaponLook::Dress(engine::Node& root, std::string_view name) {
    for (const Part& p : Get(name)) {
        engine::Node* node = root.Find(std::string(p.node));
        // A node missing from the model is passed over, and one that already has a renderer keeps
        // it, so dressing the same root twice changes nothing.
        if (!node || node->GetComponent<engine::MeshRenderer>()) continue;
        auto* r = node->AddComponent<engine::MeshRenderer>(p.mesh);
        // These settings go on the node's renderer, not on the shared mesh.
        r->material.unlit = p.unlit;
        r->material.transparent = p.transparent;
        r->castBlobShadow = p.shadow;
    }
}

}  // namespace game::looks
