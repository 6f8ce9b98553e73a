/*
 * Checks that the registered car, robot and road item templates, and the car slots, carry the
 * names, tags, layers and components that race code looks up on them. The first three tests
 * register the models and then inspect nodes spawned from a pool or built directly in a bare
 * world, without running a frame. The last one uses the shared race fixtures, since wheel rotation
 * needs frames and the pause state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Collider.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/PrefabRegistry.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/CarSlotModels.h"
#include "game/models/RaceModels.h"
#include "game/models/RoadItemModels.h"
#include "game/props/PropControl.h"
#include "game/race/AnimatorManager.h"
#include "game/race/CarMove.h"
#include "game/race/ItemBase.h"
#include "game/race/MechaAnimatorManager.h"
#include "game/race/NormalCarItem.h"
#include "game/race/PlayerWheelsRotation.h"
#include "race/RaceTestSupport.h"

namespace {

// Resolves the layer by name on each call, so the tests hold no layer number of their own.
int ItemCarLayer() {
    return engine::Layers::NameToLayer("ItemCar");
}

// The child of `root` whose trigger is tagged "Item".
engine::Node* ItemTrigger(engine::Node* root) {
    engine::Node* child = root->Find("Item");
    // The name alone is not enough: a node called "Item" without the tag, or without a trigger box
    // on itself, also counts as missing and gives null.
    if (!child || !child->CompareTag("Item")) return nullptr;
    auto* box = child->GetComponent<engine::BoxCollider>();
    return box && box->isTrigger ? child : nullptr;
}

TEST(RaceModelsTest, HeroCarsAreBuiltTheWayThePowerUpsLookThemUp) {
    game::RaceModels::Register();
    engine::World world;
    engine::SpawnPool& pool = world.pools().Get("CharactersPool");
    for (std::string_view name : game::names::kHeroCars) {
        SCOPED_TRACE(std::string(name));
        engine::Node* car = pool.Spawn(name);
        ASSERT_NE(car, nullptr);
        // The spawn name is also the key to the parts: a car spawned as N must contain a driver
        // node N with at least one child, and a body node named N followed by "che".
        const std::string model(name);
        engine::Node* driver = car->Find(model);
        ASSERT_NE(driver, nullptr);
        EXPECT_GE(driver->childCount(), 1);
        engine::Node* body = car->Find(model + "che");
        ASSERT_NE(body, nullptr);
        int wheels = 0;
        // Looks at the body's direct children only, so a wheel nested deeper would not be counted.
        for (int i = 0; i < body->childCount(); ++i)
            if (body->GetChild(i)->name().find("lun") != std::string::npos) ++wheels;
        EXPECT_EQ(wheels, 4);
        // Counted over the whole car, apart from the name count above: four nodes have to be named
        // as wheels and four components have to turn them.
        EXPECT_EQ(car->GetComponentsInChildren<game::PlayerWheelsRotation>().size(), 4u);
        EXPECT_NE(car->GetComponent<game::AnimatorManager>(), nullptr);
    }
    for (std::string_view name : game::names::kRobots) {
        SCOPED_TRACE(std::string(name));
        engine::Node* robot = pool.Spawn(name);
        ASSERT_NE(robot, nullptr);
        // Robots are animated by a different component from the cars, which need AnimatorManager.
        EXPECT_NE(robot->GetComponent<game::MechaAnimatorManager>(), nullptr);
    }
}

TEST(RaceModelsTest, EveryItemTemplateCarriesItsTriggerAndItsId) {
    game::RaceModels::Register();
    engine::World world;
    engine::SpawnPool& pool = world.pools().Get("ItemPool");
    for (const game::names::ItemTemplate& t : game::names::kItemTemplates) {
        SCOPED_TRACE(std::string(t.name));
        engine::Node* item = pool.Spawn(t.name);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(ItemTrigger(item), nullptr);
        auto* base = item->GetComponent<game::ItemBase>();
        ASSERT_NE(base, nullptr);
        // The id on the spawned item must match its row in the template table, which ties the
        // prefab name to the item.
        EXPECT_EQ(base->id, t.itemId);
        const bool isCar = game::RoadItemModels::IsCar(t.name);
        // Checked in both directions: a car must have the component, and an item that is not a car
        // must not.
        EXPECT_EQ(item->GetComponent<game::NormalCarItem>() != nullptr, isCar);
        if (isCar) {
            // The car's own trigger is what other cars meet and what the opponents' rays see.
            EXPECT_TRUE(item->CompareTag("ItemCar"));
            EXPECT_EQ(item->layer(), ItemCarLayer());
            auto* move = item->GetComponent<game::CarMove>();
            ASSERT_NE(move, nullptr);
            EXPECT_EQ(move->carType, game::CarMove::CarType::NormalCar);
            // Read straight after spawning, before Init() or any frame, so the template itself has
            // to start at full speed.
            EXPECT_EQ(move->speed, move->maxSpeed);
            // GetComponent looks at the item's own node, so this box is separate from the one on
            // the "Item" child checked above.
            EXPECT_NE(item->GetComponent<engine::BoxCollider>(), nullptr);
        }
    }
}

TEST(RaceModelsTest, CarSlotsHoldTheCarsPartsAndThePlayersMagnet) {
    game::RaceModels::Register();
    engine::World world;
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        engine::Node* slot = game::CarSlotModels::Build(world, isPlayer);
        EXPECT_TRUE(slot->CompareTag("ItemCar"));
        EXPECT_EQ(slot->layer(), ItemCarLayer());
        ASSERT_NE(slot->GetComponent<game::CarMove>(), nullptr);
        ASSERT_NE(slot->GetComponent<game::PropControl>(), nullptr);
        EXPECT_EQ(slot->GetComponent<game::PropControl>()->isPlayer, isPlayer);
        engine::Node* magnet = slot->Find("MagnetCheck");
        // Only the player's slot has a magnet node; on an opponent's slot the lookup must come
        // back null, and the checks below are skipped.
        EXPECT_EQ(magnet != nullptr, isPlayer);
        if (magnet) {
            // The magnet starts switched off and stays off the car layer, so that it is not taken
            // for a car by whatever selects on that layer.
            EXPECT_FALSE(magnet->activeSelf());
            EXPECT_NE(magnet->layer(), ItemCarLayer());
        }
        // Build() made the slot directly, so the registry entry for the matching slot name needs
        // its own check.
        EXPECT_TRUE(engine::PrefabRegistry::Instance().Has(isPlayer ? game::CarSlotModels::kPlayerCar
                                                                    : game::CarSlotModels::kOpponentCar));
    }
}

TEST(RaceModelsTest, WheelsSpinWithTheirCarAndRestWhilePaused) {
    racetest::RaceTables tables;
    racetest::RaceWorld race;
    engine::Node* traffic = race.world.pools().Get("ItemPool").Spawn("NormalCar1");
    auto* item = traffic->GetComponent<game::NormalCarItem>();
    // Init() comes before the placing call, the same order in which TrafficLayer puts out its
    // cars. The car is placed 100 along the path with no sideways offset.
    item->Init();
    item->InitNormalCarPos(100.f, 0.f);
    auto wheels = traffic->GetComponentsInChildren<game::PlayerWheelsRotation>();
    ASSERT_EQ(wheels.size(), 4u);
    race.Step(3);
    const float spun = wheels[0]->rotateX;
    EXPECT_GT(spun, 0.f);
    // The angle has to stay within one turn; after three frames it must have moved but still be
    // below 360.
    EXPECT_LT(spun, 360.f);
    race.gameData->SetIsPause(true);
    race.Step(3);
    // Exact equality is meant: three more frames while paused must add nothing to the angle, not
    // even a small step.
    EXPECT_EQ(wheels[0]->rotateX, spun);
}

}  // namespace
