#pragma once
// A small world for the pickup tests: the ring road of the race tests, the race blackboard,
// hand-written item groups and prop rows, the effect objects, and a pickup layout driven by a
// stand-in player car whose distance the test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/data/ItemGroupData.h"
#include "game/data/PropConfigData.h"
#include "game/models/EffectModels.h"
#include "game/props/CreatePropManager.h"
#include "game/race/CarMove.h"
#include "race/RaceTestSupport.h"

namespace pickuptest {

// Prop rows: coins 1 (small, 1 coin) and 2 (big, 5 coins), a traffic car row 3, and every prop
// type with its rates; `playerRates` / `npcRates` give the rate of each of the types 14 … 25.
inline std::string PropRows(const std::vector<float>& playerRates, const std::vector<float>& npcRates) {
    std::vector<std::string> rows = {"Id,Note,AddCoin,SkillTime,VertigoTime,IconName,PropRate,NPCPropRate",
                                     "1,small coin,1,0,0,,0,0", "2,big coin,5,0,0,,0,0", "3,car,12,0,0,,0,0"};
    for (int type = 11; type <= 25; ++type) {
        const size_t i = static_cast<size_t>(type - 14);
        const float p = type >= 14 && i < playerRates.size() ? playerRates[i] : 0.f;
        const float n = type >= 14 && i < npcRates.size() ? npcRates[i] : 0.f;
        rows.push_back(std::to_string(type) + ",prop,0,2,1,prop_icon," + std::to_string(p) + "," +
                       std::to_string(n));
    }
    return racetest::Rows(rows);
}

inline void InstallProps(const std::vector<float>& playerRates, const std::vector<float>& npcRates) {
    game::PropConfigData::ResetInstance(
        std::make_unique<game::PropConfigData>(game::TableText{PropRows(playerRates, npcRates)}));
}

// Item groups from "id,content" pairs.
inline void InstallGroups(const std::vector<std::pair<int, std::string>>& groups) {
    std::vector<std::string> rows = {"Id,Content,Note"};
    for (const auto& [id, content] : groups) rows.push_back(std::to_string(id) + "," + content + ",test");
    game::ItemGroupData::ResetInstance(
        std::make_unique<game::ItemGroupData>(game::TableText{racetest::Rows(rows)}));
}

class PickupTest : public ::testing::Test {
  protected:
    PickupTest() {
        game::EffectModels::Register();
        InstallProps({}, {});
    }
    ~PickupTest() override { game::ItemGroupData::ResetInstance(); }

    // A pickup layout over `ids` (a test list) following a stand-in car at distance 0.
    game::CreatePropManager* MakeManager(const std::vector<std::string>& ids, bool endless = false) {
        engine::Node* carNode = race.world.CreateNode("PlayerStandIn");
        player = carNode->AddComponent<game::CarMove>();
        engine::Node* n = race.world.CreateNode("CreatePropManager");
        manager = n->AddComponent<game::CreatePropManager>();
        manager->runState = game::CreatePropManager::State::TestList;
        manager->itemGroupIDList = ids;
        manager->isWuJingModel = endless;
        manager->playerCarMove = player;
        return manager;
    }

    // The names of the laid groups, oldest first.
    std::vector<std::string> GroupNames() const {
        std::vector<std::string> names;
        for (engine::Node* g : manager->groupList) names.push_back(g->name());
        return names;
    }

    // Runs frames until the next work step has run.
    void WorkStep() {
        do {
            race.Step();
        } while (manager->updateCheckCount != 1);
    }

    engine::SpawnPool& ItemPool() { return race.world.pools().Get("ItemPool"); }

    racetest::RaceTables tables;
    racetest::RaceWorld race;
    game::CarMove* player = nullptr;
    game::CreatePropManager* manager = nullptr;
};

}  // namespace pickuptest
