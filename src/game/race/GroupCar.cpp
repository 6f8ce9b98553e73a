/*
 * Generates a random block of cars as children of this node whenever the rebuild flag is raised. A
 * rebuild destroys the present children, then walks the rows and lanes and rolls for each slot
 * until the car limit is reached. The cars made are also kept in a list, which the two regrouping
 * methods use to move them in or out of the group.
 */
#include "game/race/GroupCar.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace game {

namespace {

// At most this many cars in one row, so a lane always stays open.
constexpr int kMaxCarsPerRow = 3;
// The roll must exceed this value, so with even rolls between 0 and 1 about 30% of the slots pass.
constexpr float kPlaceChance = 0.7f;

}  // namespace

void GroupCar::Update() {
    if (!isExecute) return;
    // Cleared before the work, so one request gives one rebuild, even if that rebuild stops early.
    isExecute = false;
    CreateRandItem();
}

void GroupCar::CreateRandItem() {
    engine::World* w = world();
    if (!w) return;
    // Counting down keeps the remaining indices valid if a child leaves the list as it is
    // destroyed.
    for (int i = node()->childCount() - 1; i >= 0; --i) w->Destroy(node()->GetChild(i));
    itemList.clear();
    // Looked up every time: the collection lives in the scene, and scenes come and go.
    prefabsCollection = w->Find("ItemPool");
    if (!prefabsCollection) {
        engine::Log::Warning("no PrefabsCollection here, please new one ");
        return;
    }
    int placed = 0;
    for (int r = 0; r < colCount; ++r) {
        int inRow = 0;
        // Lanes are centred on the group: with lenX 7 they lie at x = -14, -7, 0, 7 and 14. Rows
        // fill in order, so early rows can use up carCount and leave later ones empty.
        for (int c = -2; c <= 2; ++c) {
            const float roll = engine::Random::Value();
            if (inRow < kMaxCarsPerRow && roll > kPlaceChance && placed < carCount) {
                const std::string& name = carPrefabName[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(carPrefabName.size())))];
                engine::Node* car = engine::PrefabRegistry::Instance().Build(name, *w);
                // A model that cannot be built leaves its slot empty and counts towards neither
                // limit.
                if (!car) continue;
                car->SetParent(node(), false);
                car->SetLocalPosition(
                    engine::Vec3(lenX * static_cast<float>(c), 0.f, lenZ * static_cast<float>(r)));
                itemList.push_back(car);
                ++placed;
                ++inRow;
            }
        }
    }
}

void GroupCar::PutItemInGroup() {
    for (engine::Node* car : itemList)
        if (car) car->SetParent(node(), true);
}

// Cars moved out are no longer children, so the next rebuild does not destroy them, but it does
// drop them from itemList.
void GroupCar::PutItemOutGroup() {
    for (engine::Node* car : itemList)
        if (car) car->SetParent(node()->parent(), true);
}

}  // namespace game
