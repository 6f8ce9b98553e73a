/*
 * Models a seated driver as one mesh of boxes, rods and a sphere. Build looks up the hero's
 * proportions by name, builds the figure from the hips up in the palette from HeroKartBody, and
 * finishes with the helmet mark. Shoulder width, hand position and helmet size come from the
 * table; the other heights are fixed in the seat's frame, so a new driver needs a table row and,
 * to be told apart, a mark.
 */
#include "game/models/looks/HeroDriverLook.h"

#include "engine/Mesh.h"
#include "game/data/Names.h"
#include "game/models/looks/HeroKartBody.h"
#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

// How each driver sits: shoulder width, where the hands hold the wheel (seat frame) and the
// helmet's size.
struct DriverShape {
    std::string_view name;
    float shoulders;
    Vec3 hands;
    float helmet;
};

constexpr DriverShape kDrivers[] = {
    {names::kOrvaneKart, 0.62f, {0.2f, 0.08f, 0.42f}, 0.33f},
    {names::kBelmarKart, 0.82f, {0.24f, 0.1f, 0.47f}, 0.34f},
    {names::kTovikKart, 0.58f, {0.18f, 0.07f, 0.47f}, 0.32f},
    {names::kDravoKart, 0.78f, {0.24f, 0.15f, 0.57f}, 0.35f},
    {names::kQuenraKart, 0.54f, {0.18f, 0.08f, 0.42f}, 0.3f},
};

const Vec4 kVisor = Hex(0x1A2030);
const Vec4 kGlove = Hex(0x2A2A30);

// Each mark is placed relative to top, the crown of the helmet, so it follows the helmet's size. A
// name without a branch adds nothing.
void AddHelmetMark(Mesh& m, std::string_view name, const HeroColors& c, float top) {
    if (name == names::kOrvaneKart) {
        AddBoxAt(m, Vec3(0.f, top - 0.02f, -0.02f), Vec3(0.1f, 0.14f, 0.6f), c.paint);
    } else if (name == names::kBelmarKart) {
        AddSide(m, {{0.25f, 0.f}, {0.05f, 0.26f}, {-0.3f, 0.22f}, {-0.42f, -0.12f}}, 0.12f, c.accent,
                Vec3(0.f, top - 0.06f, 0.f));
    } else if (name == names::kTovikKart) {
        AddRod(m, Vec3(0.2f, top - 0.15f, -0.1f), Vec3(0.3f, top + 0.4f, -0.22f), 0.025f, 4, c.dark);
        AddBoxAt(m, Vec3(0.3f, top + 0.42f, -0.22f), Vec3(0.1f, 0.1f, 0.1f), c.accent);
    } else if (name == names::kDravoKart) {
        for (float s : {-1.f, 1.f})
            m.AddCylinder(At(Vec3(s * 0.3f, top - 0.1f, 0.f), Vec3(0.f, 0.f, -s * 35.f)), 0.09f, 0.f, 0.42f,
                          5, c.accent);
    } else if (name == names::kQuenraKart) {
        AddRod(m, Vec3(0.f, top - 0.25f, -0.25f), Vec3(0.f, top - 0.6f, -0.62f), 0.1f, 5, c.paint);
        AddBoxAt(m, Vec3(0.f, top - 0.22f, -0.28f), Vec3(0.2f, 0.12f, 0.12f), c.accent);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> HeroDriverLook::Build(std::string_view name) {
    const DriverShape* shape = nullptr;
    for (const DriverShape& d : kDrivers)
        if (d.name == name) shape = &d;
    if (!shape) return nullptr;
    // The null check must come first: Colors answers an unknown name with Orvane's palette, so it
    // cannot reveal one.
    const HeroColors& c = HeroKartBody::Colors(name);
    auto mesh = std::make_shared<engine::Mesh>(std::string(name) + "_skin");
    Mesh& m = *mesh;
    const float w = shape->shoulders;
    // Seated: hips in the seat, chest up, arms forward to the wheel.
    AddBoxAt(m, Vec3(0.f, 0.1f, 0.15f), Vec3(w * 0.8f, 0.22f, 0.55f), c.suit);
    AddBoxAt(m, Vec3(0.f, 0.4f, 0.f), Vec3(w, 0.5f, 0.4f), c.suit, Vec3(-8.f, 0.f, 0.f));
    AddBoxAt(m, Vec3(0.f, 0.5f, 0.205f), Vec3(w * 0.5f, 0.22f, 0.04f), c.accent, Vec3(-8.f, 0.f, 0.f));
    AddBoxAt(m, Vec3(0.f, 0.7f, 0.f), Vec3(0.24f, 0.14f, 0.24f), c.dark);
    for (float s : {-1.f, 1.f}) {
        const Vec3 shoulder(s * (w * 0.5f - 0.04f), 0.56f, 0.02f);
        const Vec3 hand(s * shape->hands.x, shape->hands.y, shape->hands.z);
        // The elbow is the midpoint pushed out by 0.1 and down by 0.08, so the arm bends. For
        // Orvane at s = 1, shoulder x 0.27 and hand x 0.2 give 0.235, then 0.335.
        const Vec3 elbow = glm::mix(shoulder, hand, 0.5f) + Vec3(s * 0.1f, -0.08f, 0.f);
        AddBoxAt(m, shoulder, Vec3(0.2f, 0.18f, 0.26f), c.helmet);
        AddRod(m, shoulder, elbow, 0.09f, 5, c.suit);
        AddRod(m, elbow, hand, 0.08f, 5, c.suit);
        AddBoxAt(m, hand, Vec3(0.14f, 0.14f, 0.16f), kGlove);
    }
    const float r = shape->helmet;
    // The sphere's lowest point stays at 0.78 for each helmet size, just above the neck. With r =
    // 0.33 the centre is at 1.11 and the crown at 1.44.
    const float headY = 0.78f + r;
    m.AddSphere(At(Vec3(0.f, headY, 0.f)), r, 1, c.helmet);
    AddBoxAt(m, Vec3(0.f, headY - 0.02f, r * 0.78f), Vec3(r * 1.5f, r * 0.55f, r * 0.5f), kVisor);
    AddBoxAt(m, Vec3(0.f, headY - r * 0.45f, r * 0.55f), Vec3(r * 1.3f, r * 0.2f, r * 0.5f), c.paint);
    AddHelmetMark(m, name, c, headY + r);
    return mesh;
}

}  // namespace game::looks
