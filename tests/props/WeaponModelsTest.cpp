// The weapons' prefabs: each builds by its pool name with its behaviour, contact weapons carry
// a trigger on their root, and no part of a weapon is seen by the cars' rays and blasts or taken
// for a car or a pickup.
#include <gtest/gtest.h>

#include <string>

#include "engine/Collider.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/WeaponModels.h"
#include "game/props/BehaviourBase.h"
#include "game/props/FireBallBehaviour.h"
#include "game/props/GlovesBehaviour.h"
#include "game/props/TurtleShellBehaviour.h"

namespace names = game::names;

namespace {

// Walks the whole subtree, since a single visible child is enough for a car's ray or blast to find
// the weapon. The checks are EXPECTs, so one run reports each offending node by its own name.
void ExpectOutOfSight(const engine::Node* n) {
    EXPECT_EQ(n->layer(), engine::Layers::kIgnoreRaycastLayer) << n->name();
    EXPECT_FALSE(n->CompareTag("ItemCar")) << n->name();
    EXPECT_FALSE(n->CompareTag("Item")) << n->name();
    for (int i = 0; i < n->childCount(); ++i) ExpectOutOfSight(n->GetChild(i));
}

// Register must run before the registry lookups. The two ASSERTs stop the test before a missing
// prefab's null root is dereferenced further down.
TEST(WeaponModelsTest, EveryWeaponBuildsByItsPoolName) {
    engine::World world;
    game::RaceModels::Register();
    for (std::string_view name : names::kWeapons) {
        SCOPED_TRACE(std::string(name));
        ASSERT_TRUE(engine::PrefabRegistry::Instance().Has(name));
        engine::Node* root = engine::PrefabRegistry::Instance().Build(name, world);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), name);
        EXPECT_NE(root->GetComponent<game::BehaviourBase>(), nullptr);
        ExpectOutOfSight(root);
        // These three are expected to have no collider on their root, while every other name in
        // kWeapons needs one set as a trigger. A new weapon without a root trigger has to be added
        // to this condition.
        const bool blast = name == names::kFlyBomb || name == names::kMine || name == names::kLightingBolt;
        auto* box = root->GetComponent<engine::Collider>();
        if (blast) {
            EXPECT_EQ(box, nullptr);
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
        }
    }
    // An unknown name yields null, not some default model.
    EXPECT_EQ(game::WeaponModels::Build(world, "NotAWeapon"), nullptr);
}

// Nodes and behaviours are used here without null checks, so a prefab that lost its behaviour
// crashes the test instead of failing an expectation.
TEST(WeaponModelsTest, CarriedWeaponsAndShellsHaveTheirMovingParts) {
    engine::World world;
    auto* ball = game::WeaponModels::Build(world, names::kFireBall)->GetComponent<game::FireBallBehaviour>();
    EXPECT_EQ(ball->fireTransList.size(), 3u);
    auto* gloves = game::WeaponModels::Build(world, names::kGloves)->GetComponent<game::GlovesBehaviour>();
    EXPECT_NE(gloves->leftGloveAnim, nullptr);
    EXPECT_NE(gloves->rightGloveAnim, nullptr);
    using Shell = game::TurtleShellBehaviour;
    auto* green = game::WeaponModels::Build(world, names::kGreenShell)->GetComponent<Shell>();
    auto* red = game::WeaponModels::Build(world, names::kRedShell)->GetComponent<Shell>();
    EXPECT_EQ(green->shellType, Shell::ShellType::Green);
    EXPECT_EQ(red->shellType, Shell::ShellType::Red);
    EXPECT_NE(green->shellTrans, nullptr);
}

}  // namespace
