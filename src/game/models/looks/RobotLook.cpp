/*
 * Builds the meshes of five robots out of boxes, rods and cylinders, with sizes given as fractions
 * of the robot's height. Get looks the name up in kDesigns, lets AddFrame lay down the shared body
 * from that row's Build, then runs the row's extras function on the same Pieces for helmets, wings
 * and wheels. The four pieces become six shared meshes, the left limbs by mirroring, and stay in a
 * static cache, so robots of one name and height draw from the same meshes. Dress hangs them on
 * the limb nodes it finds by name, which must exist by then.
 */
#include "game/models/looks/RobotLook.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "game/data/Names.h"
#include "game/models/looks/HeroKartBody.h"
#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

// Proportions of a robot as fractions of its height: chest, shoulders, limbs and head.
struct Build {
    // The rows below fill these fields by position, so a field added in the middle shifts the
    // values after it. Multiplied by the height they become units: a chestW of 0.42 on a robot 4
    // units tall gives a chest 1.68 wide.
    float chestW, chestH, chestD;
    float shoulder;
    float upperArm, foreArm, fist;
    float thigh, shin, foot;
    float head;
};

// Read in field order: chest 0.42 wide, 0.3 high and 0.24 deep, shoulder 0.16, then the arm, leg
// and head values.
constexpr Build kPelorBuild{0.42f, 0.3f, 0.24f, 0.16f, 0.05f, 0.1f, 0.1f, 0.11f, 0.13f, 0.22f, 0.15f};
constexpr Build kMorwenBuild{0.56f, 0.32f, 0.3f, 0.24f, 0.07f, 0.13f, 0.12f, 0.15f, 0.18f, 0.27f, 0.12f};
constexpr Build kGadriBuild{0.34f, 0.28f, 0.2f, 0.12f, 0.035f, 0.08f, 0.08f, 0.08f, 0.1f, 0.2f, 0.13f};
constexpr Build kJolvoBuild{0.5f, 0.32f, 0.28f, 0.2f, 0.07f, 0.2f, 0.21f, 0.14f, 0.16f, 0.24f, 0.13f};
constexpr Build kRenbuBuild{0.34f, 0.28f, 0.2f, 0.12f, 0.035f, 0.08f, 0.08f, 0.08f, 0.1f, 0.24f, 0.14f};

// Colours that do not depend on the hero; the paint, second, accent and dark tones come in through
// HeroColors.
const Vec4 kGlow = Hex(0x5FF4FF);
const Vec4 kChrome = Hex(0xC9CED6);
const Vec4 kLamp = Hex(0xFFF3B0);

// The four meshes a robot is drawn from; the left limbs are mirrored copies of the right ones.
struct Pieces {
    // The names given here are not the final ones: Share and MirroredCopy rename their copies per
    // robot. Arm and leg hold the right limb, so +x points away from the body in both.
    Mesh torso{"Torso"};
    Mesh head{"Head"};
    Mesh arm{"Arm"};
    Mesh leg{"Leg"};
};

// The body every robot shares, in its proportions and colours. Torso and head meshes sit round
// their nodes (0.6 h and 0.9 h up); an arm hangs from its shoulder pivot (0.7 h up, ±0.3 h out)
// and a leg from its hip pivot (0.25 h up, ±0.12 h out) down to the ground.
void AddFrame(Pieces& p, const Build& b, const HeroColors& c, float h) {
    const float cw = b.chestW * h, ch = b.chestH * h, cd = b.chestD * h;
    // Hangs the chest from a fixed top edge at 0.23 h, so a taller chest grows downwards and the
    // neck still meets it. With chestH 0.3 the centre is at 0.08 h and the chest spans -0.07 h to
    // 0.23 h.
    const float chestY = 0.23f * h - ch * 0.5f;
    AddBoxAt(p.torso, Vec3(0.f, chestY, 0.f), Vec3(cw, ch, cd), c.paint);
    // The kart's hood on the chest, with its head lamps.
    AddBoxAt(p.torso, Vec3(0.f, chestY + ch * 0.1f, cd * 0.5f + 0.04f), Vec3(cw * 0.62f, ch * 0.55f, 0.12f),
             c.second);
    // The hood's front face lies 0.1 beyond the chest and the lamps reach 0.14, so they stand out
    // by 0.04. These depths are plain units and do not grow with the robot.
    for (float s : {-1.f, 1.f})
        AddBoxAt(p.torso, Vec3(s * cw * 0.2f, chestY + ch * 0.3f, cd * 0.5f + 0.11f),
                 Vec3(cw * 0.16f, ch * 0.1f, 0.06f), kLamp);
    // The waist spans -0.15 h to -0.05 h. The chest ends at 0.23 h minus its own height, so a
    // chestH below 0.28, the smallest in the table, would open a gap here.
    AddBoxAt(p.torso, Vec3(0.f, -0.1f * h, 0.f), Vec3(cw * 0.62f, 0.1f * h, cd * 0.7f), c.dark);
    // The hips span -0.24 h to -0.14 h and overlap the waist by 0.01 h, which hides the seam.
    AddBoxAt(p.torso, Vec3(0.f, -0.19f * h, 0.f), Vec3(cw * 0.82f, 0.1f * h, cd * 0.8f), c.paint);
    AddBoxAt(p.torso, Vec3(0.f, 0.25f * h, 0.f), Vec3(0.08f * h, 0.06f * h, 0.08f * h), c.dark);
    // The back, which the chase camera sees most: a plate and two thrusters.
    AddBoxAt(p.torso, Vec3(0.f, chestY + ch * 0.05f, -cd * 0.5f - 0.06f), Vec3(cw * 0.56f, ch * 0.7f, 0.14f),
             c.second);
    for (float s : {-1.f, 1.f}) {
        const Vec3 nozzle(s * cw * 0.22f, chestY - ch * 0.25f, -cd * 0.5f - 0.12f * h * 0.5f);
        p.torso.AddCylinder(At(nozzle, Vec3(-25.f, 0.f, 0.f)), 0.05f * h, 0.07f * h, 0.12f * h, 6, c.dark);
        p.torso.AddCylinder(At(nozzle + Vec3(0.f, -0.055f * h, -0.026f * h), Vec3(-25.f, 0.f, 0.f)),
                            0.06f * h, 0.06f * h, 0.02f * h, 6, c.accent, false, false);
    }

    const float sh = b.shoulder * h;
    AddBoxAt(p.arm, Vec3(0.02f * h, 0.01f * h, 0.f), Vec3(sh, sh * 0.8f, sh * 1.05f), c.paint);
    // Centred on the outer face of the shoulder block, so half of its 0.06 thickness shows.
    AddBoxAt(p.arm, Vec3(0.02f * h + sh * 0.5f, 0.01f * h, 0.f), Vec3(0.06f, sh * 0.5f, sh * 0.7f), c.accent);
    // The upper arm ends at -0.21 h, just inside the forearm, whose box starts at -0.205 h.
    // Lengths along the arm are the same for all builds; the Build changes only the thickness and
    // the fist.
    AddRod(p.arm, Vec3(0.f, -0.04f * h, 0.f), Vec3(0.f, -0.21f * h, 0.f), b.upperArm * h, 6, c.dark);
    const float fa = b.foreArm * h;
    AddBoxAt(p.arm, Vec3(0.f, -0.28f * h, 0.f), Vec3(fa, 0.15f * h, fa), c.paint);
    const float fist = b.fist * h;
    AddBoxAt(p.arm, Vec3(0.f, -0.37f * h, 0.01f * h), Vec3(fist, fist * 0.9f, fist), c.dark);

    const float th = b.thigh * h, sn = b.shin * h;
    // The thigh reaches from 0.155 h above the hip pivot to 0.015 h below it, so its top stays
    // tucked under the hips while the leg swings.
    AddBoxAt(p.leg, Vec3(0.f, 0.07f * h, 0.f), Vec3(th, 0.17f * h, th), c.dark);
    AddBoxAt(p.leg, Vec3(0.f, -0.1f * h, 0.f), Vec3(sn, 0.2f * h, sn * 1.1f), c.paint);
    AddBoxAt(p.leg, Vec3(0.f, -0.01f * h, sn * 0.55f), Vec3(sn * 0.7f, 0.06f * h, 0.08f), c.second);
    const float foot = b.foot * h;
    // The sole lies at -0.22 h - 0.03 h = -0.25 h, exactly the hip pivot's height above the
    // ground. Changing either number makes the robot float or sink.
    AddBoxAt(p.leg, Vec3(0.f, -0.22f * h, 0.03f * h), Vec3(sn * 1.15f, 0.06f * h, foot), c.second);
}

// Pelor: the balanced fighter. A helmet with a V fin and a visor, the kart's wing as a backpack.
void AddPelor(Pieces& p, const HeroColors& c, float h) {
    const float s = 0.15f * h;
    AddBoxAt(p.head, Vec3(0.f, 0.02f * h, 0.f), Vec3(s, s * 0.9f, s), c.paint);
    AddBoxAt(p.head, Vec3(0.f, 0.01f * h, s * 0.5f), Vec3(s * 0.8f, s * 0.25f, 0.06f), kGlow);
    AddBoxAt(p.head, Vec3(0.f, -0.03f * h, s * 0.45f), Vec3(s * 0.5f, s * 0.3f, 0.1f), c.second);
    // The two fins lean outwards by 35 degrees, the sign of k turning them opposite ways to form
    // the V.
    for (float k : {-1.f, 1.f})
        AddBoxAt(p.head, Vec3(k * s * 0.3f, 0.09f * h, s * 0.45f), Vec3(0.06f, s * 0.55f, 0.06f), c.accent,
                 Vec3(0.f, 0.f, -k * 35.f));
    AddBoxAt(p.torso, Vec3(0.f, 0.12f * h, -0.16f * h), Vec3(0.46f * h, 0.03f * h, 0.08f * h), c.paint);
    for (float k : {-1.f, 1.f}) {
        // The post runs from 0.02 h to 0.12 h, so its top ends inside the wing and its foot inside
        // the wheel, whose rim reaches up to 0.05 h.
        AddBoxAt(p.torso, Vec3(k * 0.12f * h, 0.07f * h, -0.14f * h), Vec3(0.03f * h, 0.1f * h, 0.04f * h),
                 c.dark);
        AddWheel(p.torso, At(Vec3(k * 0.12f * h, -0.02f * h, -0.15f * h)), 0.07f * h, 0.05f * h, c.dark,
                 c.accent, 8);
    }
}

// Morwen: the heavy. A small head sunk between huge pauldrons, wheels on the shins, a grille.
void AddMorwen(Pieces& p, const HeroColors& c, float h) {
    const float s = 0.12f * h;
    AddBoxAt(p.head, Vec3(0.f, -0.01f * h, 0.02f * h), Vec3(s * 1.2f, s * 0.8f, s), c.second);
    AddBoxAt(p.head, Vec3(0.f, 0.f, 0.02f * h + s * 0.5f), Vec3(s, s * 0.18f, 0.06f), Hex(0xFF5A3C));
    AddBoxAt(p.head, Vec3(0.f, 0.05f * h, 0.f), Vec3(s * 0.2f, s * 0.4f, s * 1.1f), c.accent);
    // Three bars at 0.04 h, 0.005 h and -0.03 h; with bars 0.015 h high and a step of 0.035 h the
    // gaps are 0.02 h.
    for (int i = 0; i < 3; ++i)
        AddBoxAt(p.torso, Vec3(0.f, 0.04f * h - static_cast<float>(i) * 0.035f * h, 0.165f * h),
                 Vec3(0.3f * h, 0.015f * h, 0.03f * h), c.dark);
    AddBoxAt(p.arm, Vec3(0.05f * h, 0.07f * h, 0.f), Vec3(0.26f * h, 0.05f * h, 0.27f * h), c.second);
    AddBoxAt(p.arm, Vec3(0.05f * h, 0.1f * h, 0.f), Vec3(0.2f * h, 0.02f * h, 0.04f * h), c.accent);
    // Put at +x, the outer side of the right leg; the mirrored copy brings it to the outer side of
    // the left one as well.
    AddWheel(p.leg, At(Vec3(0.1f * h, -0.11f * h, 0.f)), 0.09f * h, 0.06f * h, c.dark, c.accent, 8);
    AddBoxAt(p.torso, Vec3(0.f, 0.1f * h, -0.17f * h), Vec3(0.36f * h, 0.18f * h, 0.05f * h), Hex(0x8A9097));
}

// Gadri: the technician. A round head with an eye band and antennae, the racer's wing on the back.
void AddGadri(Pieces& p, const HeroColors& c, float h) {
    const float r = 0.075f * h;
    p.head.AddSphere(At(Vec3(0.f, 0.02f * h, 0.f)), r, 1, c.second);
    AddBoxAt(p.head, Vec3(0.f, 0.025f * h, r * 0.7f), Vec3(r * 1.7f, r * 0.35f, r * 0.6f), kGlow);
    // One pass per side builds an antenna with its tip, a wing post and an end plate. The tip
    // shares the rod's end point, and the plates at 0.25 h close the ends of the wing, which is
    // 0.5 h wide; move these pairs together.
    for (float k : {-1.f, 1.f}) {
        AddRod(p.head, Vec3(k * r * 0.7f, 0.05f * h, -r * 0.3f), Vec3(k * r * 1.3f, 0.2f * h, -r * 0.7f),
               0.03f, 4, c.dark);
        AddBoxAt(p.head, Vec3(k * r * 1.3f, 0.2f * h, -r * 0.7f), Vec3(0.1f, 0.1f, 0.1f), c.accent);
        AddBoxAt(p.torso, Vec3(k * 0.14f * h, 0.2f * h, -0.14f * h), Vec3(0.02f * h, 0.16f * h, 0.03f * h),
                 c.dark);
        AddBoxAt(p.torso, Vec3(k * 0.25f * h, 0.3f * h, -0.15f * h), Vec3(0.015f * h, 0.09f * h, 0.12f * h),
                 c.second);
    }
    AddSide(p.leg, {{0.06f * h, 0.02f * h}, {-0.02f * h, 0.1f * h}, {-0.06f * h, 0.02f * h}}, 0.02f * h,
            c.accent, Vec3(0.05f * h, 0.f, 0.f));
    // The underside is at 0.275 h, slightly below the posts' tops at 0.28 h, so the wing rests on
    // them without a gap.
    AddBoxAt(p.torso, Vec3(0.f, 0.29f * h, -0.16f * h), Vec3(0.5f * h, 0.03f * h, 0.1f * h), c.paint);
    AddBoxAt(p.torso, Vec3(0.f, 0.33f * h, -0.18f * h), Vec3(0.5f * h, 0.015f * h, 0.06f * h), c.accent);
    AddBoxAt(p.torso, Vec3(0.f, 0.13f * h, 0.105f * h), Vec3(0.06f * h, 0.12f * h, 0.02f * h), kGlow);
}

// Jolvo: the brawler. Horns, the hot rod's engine in the chest and exhausts over the shoulders.
void AddJolvo(Pieces& p, const HeroColors& c, float h) {
    const float s = 0.14f * h;
    AddBoxAt(p.head, Vec3(0.f, 0.015f * h, 0.01f * h), Vec3(s, s * 0.8f, s), c.paint);
    AddBoxAt(p.head, Vec3(0.f, 0.02f * h, 0.01f * h + s * 0.5f), Vec3(s * 0.8f, s * 0.2f, 0.06f),
             Hex(0xFFE14A));
    AddBoxAt(p.head, Vec3(0.f, -0.035f * h, 0.01f * h + s * 0.45f), Vec3(s * 0.6f, s * 0.25f, 0.1f), kChrome);
    for (float k : {-1.f, 1.f}) {
        // A top radius of zero turns the cylinder into a cone, tilted 40 degrees outwards as a
        // horn.
        p.head.AddCylinder(At(Vec3(k * s * 0.65f, 0.07f * h, 0.f), Vec3(0.f, 0.f, -k * 40.f)), 0.03f * h, 0.f,
                           0.12f * h, 5, c.accent);
        AddRod(p.torso, Vec3(k * 0.12f * h, 0.12f * h, -0.15f * h), Vec3(k * 0.16f * h, 0.36f * h, -0.2f * h),
               0.03f * h, 6, kChrome);
    }
    AddBoxAt(p.torso, Vec3(0.f, 0.09f * h, 0.16f * h), Vec3(0.22f * h, 0.12f * h, 0.06f * h), kChrome);
    AddBoxAt(p.torso, Vec3(0.f, 0.17f * h, 0.16f * h), Vec3(0.16f * h, 0.05f * h, 0.07f * h), c.dark);
    AddBoxAt(p.arm, Vec3(0.f, -0.29f * h, 0.f), Vec3(0.18f * h, 0.03f * h, 0.18f * h), c.accent);
    // Jolvo's shin is 0.176 h deep, so its front is at 0.088 h; the stripe reaches 0.1 h and stays
    // visible in front of it. A thicker shin would swallow it.
    AddBoxAt(p.leg, Vec3(0.f, -0.1f * h, 0.09f * h), Vec3(0.06f * h, 0.12f * h, 0.02f * h), Hex(0xE8321E),
             Vec3(0.f, 0.f, 20.f));
}

// Renbu: the light one. A pointed head with a crest, blade fins on the back and blades on the arms.
void AddRenbu(Pieces& p, const HeroColors& c, float h) {
    const float s = 0.13f * h;
    AddBoxAt(p.head, Vec3(0.f, 0.02f * h, 0.f), Vec3(s * 0.9f, s * 0.8f, s), c.paint);
    AddSide(p.head, {{s * 0.5f, 0.f}, {s * 0.9f, -0.02f * h}, {s * 0.5f, 0.05f * h}}, s * 0.7f, c.accent,
            Vec3(0.f, 0.f, 0.f));
    AddBoxAt(p.head, Vec3(0.f, 0.025f * h, s * 0.5f), Vec3(s * 0.7f, s * 0.2f, 0.06f), Hex(0xFF9BE0));
    AddSide(p.head, {{s * 0.4f, 0.08f * h}, {-s * 0.9f, 0.16f * h}, {-s * 0.5f, 0.05f * h}}, 0.03f * h,
            c.second);
    for (float k : {-1.f, 1.f})
        AddSide(p.torso, {{-0.05f * h, 0.f}, {-0.3f * h, 0.32f * h}, {-0.22f * h, 0.05f * h}}, 0.02f * h,
                c.second, Vec3(k * 0.09f * h, 0.08f * h, 0.f));
    AddSide(p.arm, {{0.08f * h, -0.2f * h}, {0.02f * h, -0.34f * h}, {-0.1f * h, -0.42f * h}}, 0.015f * h,
            c.second, Vec3(0.05f * h, 0.f, 0.f));
    AddBoxAt(p.torso, Vec3(0.f, 0.22f * h, 0.02f * h), Vec3(0.2f * h, 0.04f * h, 0.22f * h), c.second);
}

using Extras = void (*)(Pieces&, const HeroColors&, float);

// Ties a robot's name to its proportions and to the function that adds what sets it apart.
struct RobotDesign {
    std::string_view name;
    const Build* build;
    Extras extras;
};

// A new robot needs a row here and colours that HeroKartBody::Colors can return for the same name.
// The order of the rows does not matter as long as the names differ.
const RobotDesign kDesigns[] = {
    {names::kPelorMecha, &kPelorBuild, AddPelor}, {names::kMorwenMecha, &kMorwenBuild, AddMorwen},
    {names::kGadriMecha, &kGadriBuild, AddGadri}, {names::kJolvoMecha, &kJolvoBuild, AddJolvo},
    {names::kRenbuMecha, &kRenbuBuild, AddRenbu},
};

// Copies a piece out of the local Pieces in Get, which end with that call, into a mesh with shared
// ownership and its final name.
std::shared_ptr<Mesh> Share(const Mesh& m, const std::string& name) {
    auto mesh = std::make_shared<Mesh>(m);
    mesh->name = name;
    return mesh;
}

// Appends the right limb through a mirroring matrix into a fresh mesh, so whatever is added to the
// right arm or leg appears on the left one without further code.
std::shared_ptr<Mesh> MirroredCopy(const Mesh& m, const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->Append(m, Mirrored(Mat4(1.f)));
    return mesh;
}

}  // namespace

// Builds the parts on the first request for a name and height and answers later ones from the
// cache. The returned reference stays valid: entries are not erased, and a std::map does not move
// its elements when others are added.
const RobotLook::Parts& RobotLook::Get(std::string_view name, float height) {
    // Keyed by name and height to the centimetre.
    static std::map<std::pair<std::string, long>, Parts> cache;
    static const Parts none{};
    const RobotDesign* design = nullptr;
    for (const RobotDesign& d : kDesigns)
        if (d.name == name) design = &d;
    // Written as a negated comparison so that a NaN height is turned away together with zero and
    // negative ones.
    if (!design || !(height > 0.f)) return none;
    // Heights that round to the same centimetre share an entry: 3.196 and 3.204 both give 320, and
    // the second robot gets the meshes built for the first one's exact height.
    const auto key = std::make_pair(std::string(name), std::lround(height * 100.f));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const HeroColors& colors = HeroKartBody::Colors(name);
    Pieces pieces;
    AddFrame(pieces, *design->build, colors, height);
    design->extras(pieces, colors, height);
    const std::string prefix(name);
    // The order must match kPartNames, since Dress pairs the two by index.
    Parts parts{Share(pieces.torso, prefix + "_Torso"),     Share(pieces.head, prefix + "_Head"),
                MirroredCopy(pieces.arm, prefix + "_ArmL"), Share(pieces.arm, prefix + "_ArmR"),
                MirroredCopy(pieces.leg, prefix + "_LegL"), Share(pieces.leg, prefix + "_LegR")};
    return cache.emplace(key, std::move(parts)).first->second;
}

// Counts the mirrored limbs too; null parts are skipped, so an unknown name's parts give 0.
int RobotLook::Triangles(const Parts& parts) {
    int total = 0;
    for (const auto& m : parts)
        if (m) total += m->triangleCount();
    return total;
}

void RobotLook::Dress(engine::Node& robot, std::string_view name, float height) {
    const Parts& parts = Get(name, height);
    // Get fills either six parts or none, so testing the first one is enough.
    if (!parts[0]) return;
    for (size_t i = 0; i < kPartNames.size(); ++i) {
        engine::Node* node = robot.FindDeep(kPartNames[i]);
        // A missing limb node is passed over and the others are still dressed. A node that already
        // has a renderer keeps it, so a second call changes nothing there.
        if (!node || node->GetComponent<engine::MeshRenderer>()) continue;
        auto* r = node->AddComponent<engine::MeshRenderer>(parts[i]);
        if (kPartNames[i].starts_with("Leg")) {
            r->castBlobShadow = true;
            r->blobShadowScale = 2.4f;
        }
    }
}

}  // namespace game::looks
