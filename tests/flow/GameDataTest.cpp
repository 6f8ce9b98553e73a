/*
 * Tests GameData against small tables built in memory and an empty profile. The fixture installs
 * these as the process-wide instances before each test, and MakeGameData writes the selections to
 * the profile, adds the component and calls Init, which reads them. The tests then check the
 * durations, the drawn rewards, the change events and what disabling does to the listeners. The
 * table numbers are chosen so that a wrong result points to the row it came from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestTables.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/data/PropConfigData.h"
#include "game/data/RewardData.h"
#include "game/profile/IDTool.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"

using game::GameData;
using game::PlayerData;
using IT = PlayerData::ItemType;

namespace {

using testtables::Rows;

// Prop table where each skill time is the prop id and each stun time the id + 100.
std::string PropTable() {
    std::vector<std::string> rows = {"Id,AddCoin,SkillTime,VertigoTime,IconName,PropRate,NPCPropRate"};
    // Prop 15 gives the row "15,0,15,115,,0,0", so an expected 115 further down is the stun time
    // of prop 15 and a plain 11 is the skill time of prop 11.
    for (int id = 11; id <= 25; ++id)
        rows.push_back(std::to_string(id) + ",0," + std::to_string(id) + "," + std::to_string(id + 100) +
                       ",,0,0");
    return Rows(rows);
}

// Six model types, five levels each; robot form 8 + level seconds; skill from level 3.
std::string ModelTable() {
    // Type 3 at level 4 has the id 304 and the row "304,m,12,3", since 8 + 4 is 12.
    std::vector<std::string> rows = {"Id,Name,ShapeTime,SkillLevel"};
    for (int type = 1; type <= 6; ++type)
        for (int level = 1; level <= 5; ++level)
            rows.push_back(std::to_string(game::IDTool::MakeModelId(type, level)) + ",m," +
                           std::to_string(8 + level) + ",3");
    return Rows(rows);
}

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        propText_ = PropTable();
        modelText_ = ModelTable();
        // The two lists are matched by position. Level 3 gives reward 1 the count 0, reward 4 the
        // count 2 and reward 2 the count 4; level 4 has two ids but a single count.
        levelText_ = Rows({"Id,DropItemRewardIdList,DropItemRewardIdListCount", "1,1|2,1|3", "2,1|3,1|6",
                           "3,1|4|2,0|2|4", "4,1|2,5"});
        // Rewards 1 and 3 are both apples, so that one level can name the same item twice. The
        // type of reward 4 matches no item.
        rewardText_ = Rows({"Id,Name,ItemType,IconName", "1,apple,Apple,", "2,banana,Banana,",
                            "3,big apple,Apple,", "4,odd,Nothing,"});
        game::PropConfigData::ResetInstance(
            std::make_unique<game::PropConfigData>(game::TableText{propText_}));
        game::ModelData::ResetInstance(std::make_unique<game::ModelData>(game::TableText{modelText_}));
        game::LevelData::ResetInstance(std::make_unique<game::LevelData>(game::TableText{levelText_}));
        game::RewardData::ResetInstance(std::make_unique<game::RewardData>(game::TableText{rewardText_}));
        // Starting from empty JSON objects keeps a selection made in one test from reaching the
        // next.
        PlayerData::ResetInstance(
            std::make_unique<PlayerData>(game::JsonValue::MakeObject(), game::JsonValue::MakeObject()));
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the installed tables are reset while
        // their texts still exist. The world, with any GameData left in it, goes only after this.
        game::PropConfigData::ResetInstance();
        game::ModelData::ResetInstance();
        game::LevelData::ResetInstance();
        game::RewardData::ResetInstance();
        PlayerData::ResetInstance();
    }

    GameData* MakeGameData(int modelId, int level = 1, int doubleCoin = 0) {
        PlayerData& profile = PlayerData::Instance();
        // The selections have to be in the profile before Init is called below, because Init takes
        // the model and the coin multiplier from there.
        profile.SetSelectedModel(modelId);
        profile.SetSelectedLevel(level);
        profile.SetForeverDoubleCoin(doubleCoin);
        // The world owns the node and the component; callers get a borrowed pointer and may ask
        // for several in one test.
        engine::Node* n = world_.CreateNode("GameData");
        auto* data = n->AddComponent<GameData>();
        data->Init();
        return data;
    }

    std::string propText_, modelText_, levelText_, rewardText_;
    // Declared after the texts, so it is destroyed before them.
    engine::World world_;
};

TEST_F(GameDataTest, StartsPausedInFirstPlaceWithEmptyCounters) {
    // Built by hand without Init, so these are the values the component has before any profile or
    // table is read.
    engine::Node* n = world_.CreateNode("GameData");
    auto* data = n->AddComponent<GameData>();
    EXPECT_EQ(GameData::Instance, data);
    EXPECT_TRUE(data->IsPause());
    EXPECT_FALSE(data->IsWin);
    EXPECT_EQ(data->rank(), 1);
    EXPECT_EQ(data->curCoin(), 0);
    EXPECT_EQ(data->curMulti, 1);
    // Destroyed at once rather than at the end of a frame, so the static Instance can be checked
    // without stepping the world.
    world_.DestroyImmediate(n);
    EXPECT_EQ(GameData::Instance, nullptr);
}

TEST_F(GameDataTest, InitReadsTheSelectedModelAndCoinMultiplier) {
    // The id 304 must split into type 3 and level 4, and a double coin value of 2 must give a
    // multiplier of 3.
    GameData* data = MakeGameData(304, 1, 2);
    EXPECT_EQ(data->selectedModelId, 304);
    EXPECT_EQ(data->selectedModelLevel, 4);
    EXPECT_EQ(data->selectedModelType, 3);
    EXPECT_EQ(data->curMulti, 3);
}

TEST_F(GameDataTest, DurationsComeFromThePropTableWithTheCharactersSkill) {
    struct Case {
        int modelId;
        // Changes just the field the skill affects, so the comparison also shows that the skill
        // left all the other fields alone.
        std::function<void(GameData&)> bonus;  // applied to the plain table values
    };
    // Skills begin at level 3 in the test table, so 102 and 302 get nothing while 303 and 305 get
    // the same bonus. Some bonuses multiply, as in 11 * 1.2 for the robot form of 403, and others
    // add one second, as in 13 to 14 for the shield. Model 605 is past level 3, yet none of these
    // fields changes.
    const std::vector<Case> cases = {
        {103, [](GameData& d) { d.SpeedUpTime = 11.f * 1.1f; }},
        {102, [](GameData&) {}},
        {203, [](GameData& d) { d.AddCoinPecent = 1.1f; }},
        {303, [](GameData& d) { d.ShieldTime = 14.f; }},
        {305, [](GameData& d) { d.ShieldTime = 14.f; }},
        {302, [](GameData&) {}},
        {403, [](GameData& d) { d.ShapeTime = 11.f * 1.2f; }},
        {503, [](GameData& d) { d.MissileVertigoTime = 116.f; }},
        {605, [](GameData&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelId);
        GameData* data = MakeGameData(c.modelId);
        // Not attached to a node and not initialised: it only holds the expected numbers.
        GameData expected;
        expected.SpeedUpTime = 11.f;
        expected.SpeedAddTime = 25.f;
        expected.AddCoinPecent = 1.f;
        expected.ShieldTime = 13.f;
        // The one duration here that comes from the model table: 11 for model 403 and 13 for model
        // 605.
        expected.ShapeTime = static_cast<float>(8 + game::IDTool::GetModelLevel(c.modelId));
        expected.MissileVertigoTime = 115.f;
        expected.MushroomVertigoTime = 117.f;
        expected.GlovesVertigoTime = 120.f;
        expected.LightingVertigoTime = 124.f;
        expected.SpeedUpLightingVertigoTime = 111.f;
        expected.TurtleShellVertigoTime = 122.f;
        expected.MineVertigoTime = 119.f;
        expected.MushroomTime = 17.f;
        expected.FireBallTime = 18.f;
        expected.GloveTime = 20.f;
        expected.CuttleFishTime = 21.f;
        c.bonus(expected);
        EXPECT_FLOAT_EQ(data->SpeedUpTime, expected.SpeedUpTime);
        EXPECT_FLOAT_EQ(data->SpeedAddTime, expected.SpeedAddTime);
        EXPECT_FLOAT_EQ(data->AddCoinPecent, expected.AddCoinPecent);
        EXPECT_FLOAT_EQ(data->ShieldTime, expected.ShieldTime);
        EXPECT_FLOAT_EQ(data->ShapeTime, expected.ShapeTime);
        EXPECT_FLOAT_EQ(data->MissileVertigoTime, expected.MissileVertigoTime);
        EXPECT_FLOAT_EQ(data->MushroomVertigoTime, expected.MushroomVertigoTime);
        EXPECT_FLOAT_EQ(data->GlovesVertigoTime, expected.GlovesVertigoTime);
        EXPECT_FLOAT_EQ(data->LightingVertigoTime, expected.LightingVertigoTime);
        EXPECT_FLOAT_EQ(data->SpeedUpLightingVertigoTime, expected.SpeedUpLightingVertigoTime);
        EXPECT_FLOAT_EQ(data->TurtleShellVertigoTime, expected.TurtleShellVertigoTime);
        EXPECT_FLOAT_EQ(data->MineVertigoTime, expected.MineVertigoTime);
        EXPECT_FLOAT_EQ(data->MushroomTime, expected.MushroomTime);
        EXPECT_FLOAT_EQ(data->FireBallTime, expected.FireBallTime);
        EXPECT_FLOAT_EQ(data->GloveTime, expected.GloveTime);
        EXPECT_FLOAT_EQ(data->CuttleFishTime, expected.CuttleFishTime);
    }
}

TEST_F(GameDataTest, DropsDrawBelowTheCountAndLaterEntriesWin) {
    struct Case {
        int level;
        // Compared as whole sets, so each listed amount must really turn up in the 60 draws,
        // besides nothing else turning up.
        std::set<int> apple, banana;  // the amounts that may be drawn
        bool warns;
    };
    const std::vector<Case> cases = {
        {1, {1}, {1, 2}, false},           // count 1 drops exactly 1; count 3 drops 1 or 2
        {2, {1, 2, 3, 4, 5}, {0}, false},  // the second Apple entry (count 6) overwrites the first
        {3, {0}, {1, 2, 3}, true},         // count 0 drops nothing; a reward naming no item is skipped
        {4, {1, 2, 3, 4}, {0}, true},      // more ids than counts: the unmatched id is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::set<int> apples, bananas;
        engine::LogCapture log;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            // Seeded before the data is made, because the amounts are drawn while it is being set
            // up. Fixed seeds make the collected sets repeatable.
            engine::Random::InitState(seed);
            GameData* data = MakeGameData(101, c.level);
            for (IT fruit : {IT::Pear, IT::Grape, IT::Ginseng, IT::Ganoderma})
                EXPECT_EQ(data->RewardDic.at(fruit), 0);
            apples.insert(data->RewardDic.at(IT::Apple));
            bananas.insert(data->RewardDic.at(IT::Banana));
            // Removes this round's object before the next one is made, so they do not pile up in
            // the world.
            world_.DestroyImmediate(data->node());
        }
        EXPECT_EQ(apples, c.apple);
        EXPECT_EQ(bananas, c.banana);
        // The capture spans all 60 rounds, so for a level without a warning not one round may log
        // a line with "drop" in it.
        EXPECT_EQ(log.Contains("drop"), c.warns);
    }
}

TEST_F(GameDataTest, EachCounterRaisesItsOwnEventWithTheNewValue) {
    GameData* data = MakeGameData(101);
    struct Case {
        const char* name;
        GameData::DataChangeHandle<int>* event;
        std::function<void(int)> set;
        std::function<int()> get;
    };
    const std::vector<Case> cases = {
        {"coin", &data->CoinChangeEvnet, [&](int v) { data->SetCurCoin(v); },
         [&] { return data->curCoin(); }},
        {"crash", &data->CrashChangeEvent, [&](int v) { data->SetCrashCount(v); },
         [&] { return data->crashCount(); }},
        {"item", &data->ItemUseChangeEvent, [&](int v) { data->SetItemUseCount(v); },
         [&] { return data->itemUseCount(); }},
        {"behit", &data->BeHitChangeEvent, [&](int v) { data->SetBeHitCount(v); },
         [&] { return data->beHitCount(); }},
        {"speedup", &data->SpeedUpChangeEvent, [&](int v) { data->SetSpeeedUpCount(v); },
         [&] { return data->speeedUpCount(); }},
        {"crashcar", &data->CrashCarChangeEvent, [&](int v) { data->SetCrashCarCount(v); },
         [&] { return data->crashCarCount(); }},
        {"rank", &data->RankChangeEvent, [&](int v) { data->SetRank(v); }, [&] { return data->rank(); }},
    };
    // All listeners write to this one list, so a setter that raised a neighbour's event, or two
    // events, would show up in it.
    std::vector<std::string> heard;
    for (const Case& c : cases) {
        // Copied into the listener, which is called long after this loop variable has gone.
        std::string name = c.name;
        c.event->Add([&heard, name](const int& v) { heard.push_back(name + "=" + std::to_string(v)); });
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        heard.clear();
        // The values run from 3 for the coins to 9 for the rank, so each counter gets a number of
        // its own and none equals a starting value of 0 or 1.
        cases[i].set(static_cast<int>(i) + 3);
        EXPECT_EQ(cases[i].get(), static_cast<int>(i) + 3);
        EXPECT_EQ(heard, std::vector<std::string>{std::string(cases[i].name) + "=" + std::to_string(i + 3)});
    }

    std::vector<bool> pauses;
    int handle = data->IsPauseChangeEvent.Add([&](const bool& v) { pauses.push_back(v); });
    data->SetIsPause(false);
    // With the listener removed, the second change must still be stored but no longer heard.
    data->IsPauseChangeEvent.Remove(handle);
    data->SetIsPause(true);
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_TRUE(data->IsPause());
}

TEST_F(GameDataTest, CounterWithoutListenersOnlyStoresTheValue) {
    GameData* data = MakeGameData(101);
    // This test adds no listener, so the setters must work without anyone to notify.
    data->SetCurCoin(42);
    data->SetIsPause(false);
    EXPECT_EQ(data->curCoin(), 42);
    EXPECT_FALSE(data->IsPause());
}

TEST_F(GameDataTest, RankIsFinalOnceTheRaceIsWon) {
    GameData* data = MakeGameData(101);
    int raised = 0;
    data->RankChangeEvent.Add([&](const int&) { ++raised; });
    data->SetRank(2);
    // From here on SetRank must neither store the new rank nor raise the event, so the rank stays
    // 2 and the count stays 1.
    data->IsWin = true;
    data->SetRank(4);
    EXPECT_EQ(data->rank(), 2);
    EXPECT_EQ(raised, 1);
}

TEST_F(GameDataTest, DisablingDropsTheCoinPauseAndKillListenersOnly) {
    GameData* data = MakeGameData(101);
    for (auto* e : {&data->CoinChangeEvnet, &data->KillCountChangeEvent, &data->RankChangeEvent})
        e->Add([](const int&) {});
    // Added on its own because its listeners take a bool, so it cannot share the list of int
    // events above.
    data->IsPauseChangeEvent.Add([](const bool&) {});
    // The listeners must be gone as soon as this returns, as no frame is stepped before the
    // checks. The rank listener has to survive.
    data->SetEnabled(false);
    EXPECT_EQ(data->CoinChangeEvnet.Count(), 0u);
    EXPECT_EQ(data->IsPauseChangeEvent.Count(), 0u);
    EXPECT_EQ(data->KillCountChangeEvent.Count(), 0u);
    EXPECT_EQ(data->RankChangeEvent.Count(), 1u);
}

}  // namespace
