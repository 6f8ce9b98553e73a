/*
 * Builds weapon templates by name and registers them as prefabs. Build picks a builder, which
 * makes the root, adds the behaviour component and, for weapons that act on contact, a trigger
 * box, and hangs named part nodes on the root. Only afterwards does Build dress the tree and set
 * its layer, so the parts must exist by then. The fire ball, gloves and shell behaviours are also
 * given pointers to their part nodes.
 */
#include "game/models/WeaponModels.h"

#include <cmath>
#include <string>

#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/ModelParts.h"
#include "game/models/looks/WeaponLook.h"
#include "game/props/BananaBehaviour.h"
#include "game/props/FireBallBehaviour.h"
#include "game/props/FlyBmobBehaviour.h"
#include "game/props/GlovesBehaviour.h"
#include "game/props/LightingBehaviour.h"
#include "game/props/MineBehaviour.h"
#include "game/props/MissileBehaviour.h"
#include "game/props/MushroomBehaviour.h"
#include "game/props/TurtleShellBehaviour.h"

namespace game {

using engine::Vec3;

namespace {

// Carried weapons sit at the car body's centre (1.8 behind the car's origin), so their boxes are
// centred there and reach past the car's own box (3.2 wide, 5 long): a fire ball's ring and the
// gloves' punch touch cars alongside.
constexpr Vec3 kFireBallBox{9.f, 3.f, 9.f};
// Kept inside the fire ball's box, whose half width is 4.5, so the ball centres lie at least 1
// unit within the trigger's sides.
constexpr float kFireRingRadius = 3.5f;
constexpr int kFireBalls = 3;
constexpr Vec3 kGlovesBox{8.f, 2.5f, 6.5f};
// The gloves sit at x = -2.2 and 2.2, inside the box's reach of 4 to each side.
constexpr float kGloveSide = 2.2f;
// The giant car's reach sits at the car's origin and grows with the car (× 1.8).
constexpr Vec3 kMushroomCenter{0.f, 1.f, -1.8f};
// Around the centre above, the box runs from z = -4.8 to 1.2 and from y = -0.25 to 2.25; on a car
// scaled by 1.8 its width of 4 becomes 7.2.
constexpr Vec3 kMushroomBox{4.f, 2.5f, 6.f};
// Things on the road.
constexpr Vec3 kPeelBox{2.5f, 1.f, 2.5f};
constexpr Vec3 kMissileBox{1.2f, 1.2f, 3.f};
constexpr Vec3 kShellBox{2.f, 1.5f, 2.f};

engine::Node* WeaponRoot(engine::World& world, std::string_view name) {
    return modelparts::Root(world, name);
}

// A part of the weapon's look, named for the renderer.
engine::Node* Look(engine::Node* parent, const std::string& name, const Vec3& at = Vec3(0.f)) {
    return modelparts::Part(parent, name, at);
}

engine::Node* BuildPeel(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kBananaPeel);
    // Centring at half the height puts the box's base on the root's zero level: 1 high, centred at
    // 0.5.
    modelparts::Box(root, Vec3(0.f, kPeelBox.y * 0.5f, 0.f), kPeelBox, true);
    root->AddComponent<BananaBehaviour>();
    Look(root, "Peel");
    return root;
}

engine::Node* BuildFireBall(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kFireBall);
    modelparts::Box(root, Vec3(0.f, 1.f, 0.f), kFireBallBox, true);
    auto* ball = root->AddComponent<FireBallBehaviour>();
    for (int i = 0; i < kFireBalls; ++i) {
        // Spaces the balls evenly round the circle, starting straight ahead: with three, the
        // angles are 0, 120 and 240 degrees, giving (x, z) of about (0, 3.5), (3.03, -1.75) and
        // (-3.03, -1.75).
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kFireBalls);
        ball->fireTransList.push_back(
            Look(root, "Fire" + std::to_string(i),
                 Vec3(kFireRingRadius * std::sin(a), 1.f, kFireRingRadius * std::cos(a))));
    }
    return root;
}

engine::Node* BuildFlyBomb(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kFlyBomb);
    // No box is added here, nor for the bolt and the mine, so these roots get no trigger from
    // their builder.
    root->AddComponent<FlyBmobBehaviour>();
    Look(root, "Bomb");
    return root;
}

engine::Node* BuildGloves(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kGloves);
    // The half unit forward makes the 6.5 long box run from z = -2.75 to 3.75, so it reaches
    // further ahead than behind.
    modelparts::Box(root, Vec3(0.f, 1.f, 0.5f), kGlovesBox, true);
    auto* gloves = root->AddComponent<GlovesBehaviour>();
    gloves->leftGloveAnim = Look(root, "GloveL", Vec3(-kGloveSide, 1.2f, 1.f));
    gloves->rightGloveAnim = Look(root, "GloveR", Vec3(kGloveSide, 1.2f, 1.f));
    return root;
}

engine::Node* BuildLightingBolt(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kLightingBolt);
    root->AddComponent<LightingBehaviour>();
    Look(root, "Bolt");
    return root;
}

engine::Node* BuildMine(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kMine);
    root->AddComponent<MineBehaviour>();
    Look(root, "Shell");
    return root;
}

engine::Node* BuildMissile(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kMissile);
    modelparts::Box(root, Vec3(0.f, 1.f, 0.f), kMissileBox, true);
    root->AddComponent<MissileBehaviour>();
    Look(root, "Body", Vec3(0.f, 1.f, 0.f));
    return root;
}

engine::Node* BuildMushroomReach(engine::World& w) {
    engine::Node* root = WeaponRoot(w, names::kMushroomReach);
    modelparts::Box(root, kMushroomCenter, kMushroomBox, true);
    root->AddComponent<MushroomBehaviour>();
    Look(root, "Stomp");
    return root;
}

// Both shell colours use this builder and differ here just in name and shellType, so a change to
// the box affects both.
engine::Node* BuildShell(engine::World& w, std::string_view name, TurtleShellBehaviour::ShellType type) {
    engine::Node* root = WeaponRoot(w, name);
    modelparts::Box(root, Vec3(0.f, kShellBox.y * 0.5f, 0.f), kShellBox, true);
    auto* shell = root->AddComponent<TurtleShellBehaviour>();
    shell->shellType = type;
    shell->shellTrans = Look(root, "Shell", Vec3(0.f, 0.6f, 0.f));
    return root;
}

}  // namespace

engine::Node* WeaponModels::Build(engine::World& world, std::string_view name) {
    engine::Node* root = nullptr;
    if (name == names::kBananaPeel) {
        root = BuildPeel(world);
    } else if (name == names::kFireBall) {
        root = BuildFireBall(world);
    } else if (name == names::kFlyBomb) {
        root = BuildFlyBomb(world);
    } else if (name == names::kGloves) {
        root = BuildGloves(world);
    } else if (name == names::kLightingBolt) {
        root = BuildLightingBolt(world);
    } else if (name == names::kMine) {
        root = BuildMine(world);
    } else if (name == names::kMissile) {
        root = BuildMissile(world);
    } else if (name == names::kMushroomReach) {
        root = BuildMushroomReach(world);
    } else if (name == names::kGreenShell) {
        root = BuildShell(world, name, TurtleShellBehaviour::ShellType::Green);
    } else if (name == names::kRedShell) {
        root = BuildShell(world, name, TurtleShellBehaviour::ShellType::Red);
    }
    // An unknown name leaves root null and must stop here, since Dress takes a dereferenced root.
    if (!root) return nullptr;
    looks::WeaponLook::Dress(*root, name);
    // Comes after Dress so that any nodes it adds get the layer too; a recursive call made earlier
    // would miss them.
    root->SetLayerRecursively(engine::Layers::kIgnoreRaycastLayer);
    return root;
}

void WeaponModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    for (std::string_view name : names::kWeapons) {
        registry.Register(std::string(name), [name](engine::World& w) { return Build(w, name); });
    }
}

}  // namespace game
