/*
 * Assembles the hero cars and their robot forms from named parts and registers a builder for each
 * name. A builder looks up the proportions in a constant table, creates the node tree, adds the
 * animator component, and then applies the look and the poses. The part names are a contract with
 * the code that searches the tree for them, so renaming a part breaks those lookups.
 */
#include "game/models/HeroCarModels.h"

#include <string>

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/ModelParts.h"
#include "game/models/looks/CarPoses.h"
#include "game/models/looks/HeroCarLook.h"
#include "game/models/looks/RobotLook.h"
#include "game/models/looks/RobotPoses.h"
#include "game/props/PropControl.h"
#include "game/race/AnimatorManager.h"
#include "game/race/MechaAnimatorManager.h"

namespace game {

using engine::Vec3;

namespace {

// Each hero's silhouette: half the track, wheel positions along the body, wheel radius and the
// driver's seat height.
struct KartShape {
    std::string_view name;
    float halfTrack;
    float frontZ;
    float rearZ;
    float wheelRadius;
    float seatHeight;
};

// Lengths are in the model's own units. The first kart has a track of 2 * 1.2 = 2.4 and a
// wheelbase of 1.4 + 1.3 = 2.7.
constexpr KartShape kKarts[] = {
    {names::kOrvaneKart, 1.2f, 1.4f, -1.3f, 0.45f, 0.9f},
    {names::kBelmarKart, 1.4f, 1.6f, -1.5f, 0.55f, 1.1f},
    {names::kTovikKart, 1.15f, 1.5f, -1.2f, 0.4f, 0.85f},
    {names::kDravoKart, 1.35f, 1.7f, -1.4f, 0.6f, 1.2f},
    {names::kQuenraKart, 1.05f, 1.3f, -1.1f, 0.38f, 0.8f},
};

// The robot forms stand taller than the karts; their limbs are the parts the poses move.
struct RobotShape {
    std::string_view name;
    float height;
};

// The order matters: BuildRobot derives the hero's model type from a row's position, so inserting
// or reordering rows changes the strike timing.
constexpr RobotShape kRobotShapes[] = {
    {names::kPelorMecha, 4.2f}, {names::kMorwenMecha, 4.8f}, {names::kGadriMecha, 4.0f},
    {names::kJolvoMecha, 5.0f}, {names::kRenbuMecha, 3.8f},
};

const KartShape* FindKart(std::string_view name) {
    for (const KartShape& k : kKarts)
        if (k.name == name) return &k;
    return nullptr;
}

const RobotShape* FindRobot(std::string_view name) {
    for (const RobotShape& r : kRobotShapes)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

// The lookup comes before any node is created, so an unknown name returns null and leaves nothing
// behind in the world.
engine::Node* HeroCarModels::BuildCar(engine::World& world, std::string_view name) {
    const KartShape* shape = FindKart(name);
    if (!shape) return nullptr;
    const std::string model(name);
    engine::Node* root = modelparts::Root(world, name);
    engine::Node* driver = modelparts::Part(root, model, Vec3(0.f, shape->seatHeight, -0.2f));
    // The driver's skinned mesh sits on the first child of the driver node.
    modelparts::Part(driver, model + "_skin");
    engine::Node* body = modelparts::Part(root, model + "che");
    modelparts::Wheels(body, model, shape->halfTrack, shape->frontZ, shape->rearZ, shape->wheelRadius);
    root->AddComponent<AnimatorManager>();
    looks::HeroCarLook::Dress(*root, name);
    looks::CarPoses::Add(*root, name);
    return root;
}

engine::Node* HeroCarModels::BuildRobot(engine::World& world, std::string_view name) {
    const RobotShape* shape = FindRobot(name);
    if (!shape) return nullptr;
    const float h = shape->height;
    engine::Node* root = modelparts::Root(world, name);
    // Every offset scales with the height, so one layout serves all robots. At height 5.0 the
    // torso is placed at 3.0 and the legs at 1.25. Head and arms are children of the torso and
    // move with it, while the legs hang on the root.
    engine::Node* torso = modelparts::Part(root, "Torso", Vec3(0.f, h * 0.6f, 0.f));
    modelparts::Part(torso, "Head", Vec3(0.f, h * 0.3f, 0.f));
    modelparts::Part(torso, "ArmL", Vec3(-h * 0.3f, h * 0.1f, 0.f));
    modelparts::Part(torso, "ArmR", Vec3(h * 0.3f, h * 0.1f, 0.f));
    modelparts::Part(root, "LegL", Vec3(-h * 0.12f, h * 0.25f, 0.f));
    modelparts::Part(root, "LegR", Vec3(h * 0.12f, h * 0.25f, 0.f));
    root->AddComponent<MechaAnimatorManager>();
    looks::RobotLook::Dress(*root, name, h);
    // The strike lasts as long as the robot stays after it, which depends on the hero.
    const int modelType = static_cast<int>(shape - kRobotShapes) + 1;
    // The shape pointer points into kRobotShapes, so subtracting the array's start gives its
    // index; the third row has index 2 and thus model type 3.
    looks::RobotPoses::Add(*root, h, PropControl::ChangeToCarDelay(modelType));
    return root;
}

void HeroCarModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    for (std::string_view name : names::kHeroCars) {
        // The name is captured by value because the loop variable is gone when the builder runs. A
        // name in this list without a row in kKarts would still register, but its builder would
        // return null.
        registry.Register(std::string(name), [name](engine::World& w) { return BuildCar(w, name); });
    }
    for (std::string_view name : names::kRobots) {
        registry.Register(std::string(name), [name](engine::World& w) { return BuildRobot(w, name); });
    }
}

}  // namespace game
