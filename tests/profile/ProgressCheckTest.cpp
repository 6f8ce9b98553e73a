// Achievement and daily-mission reports land in the profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "engine/Log.h"
#include "game/data/AchievementData.h"
#include "game/data/DailyMissionData.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"

using game::AchievementCheckManager;
using game::AchievementType;
using game::DailyMissionCheckManager;
using game::DailyMissionType;
using game::PlayerData;

namespace {

// Twelve chains of three; chain k counts type k + 1 with targets 1000, 2000, 3000 (type 5,
// the car level, is not cumulative and needs levels 2, 3, 5).
std::vector<AchievementCheckManager::Row> Chains() {
    // Ids run through the chains without gaps: 3 * k + level gives 1, 2, 3 for k = 0 and 34, 35,
    // 36 for k = 11. The first level of chain k is therefore 3 * k + 1, which is where the id
    // strings in the tests below come from.
    std::vector<AchievementCheckManager::Row> rows;
    for (int k = 0; k < 12; ++k) {
        for (int level = 1; level <= 3; ++level) {
            // The enum is compared by its number, so the special chain is found by its check type
            // and not by its position in the loop.
            bool carLevel = k + 1 == static_cast<int>(AchievementType::AnyRole_Level);
            // For the car level the expression gives 2 and 3 for levels 1 and 2, then jumps to 5
            // for level 3; the other chains get 1000 * level.
            int target = carLevel ? (level == 3 ? 5 : level + 1) : 1000 * level;
            // The fields are filled by position: id, check type, cumulative flag, level, target.
            // Reordering the fields of Row would silently change the meaning of these rows
            // wherever the types still convert.
            rows.push_back({3 * k + level, k + 1, !carLevel, level, target});
        }
    }
    return rows;
}

std::vector<game::DailyMissionDataStruct> Missions() {
    // Position i describes mission i + 1, so UseProp is counted by missions 1, 2 and 6, ClassModel
    // by 3, LevelModel by 4 and 5. The expected arrays in the daily-mission tests depend on this
    // order, including the gap between 2 and 6.
    const DailyMissionType types[] = {DailyMissionType::UseProp,    DailyMissionType::UseProp,
                                      DailyMissionType::ClassModel, DailyMissionType::LevelModel,
                                      DailyMissionType::LevelModel, DailyMissionType::UseProp};
    std::vector<game::DailyMissionDataStruct> missions;
    for (int i = 0; i < 6; ++i) {
        game::DailyMissionDataStruct m;
        m.id = i + 1;
        m.missionType = types[i];
        m.missionTarget = 5;
        missions.push_back(m);
    }
    return missions;
}

class ProgressCheckTest : public ::testing::Test {
  protected:
    // Swaps the shared PlayerData for one built from the given JSON and the "PlayerData" template.
    // The reference belongs to that instance, so it must not be used after another ResetInstance.
    // Call this before touching the check managers, because their reports end up in the profile
    // that is current.
    PlayerData& Use(const std::string& live) {
        auto templ = game::CipherJsonFile::LoadTemplate("PlayerData");
        auto doc = game::GameJson::Parse(live);
        EXPECT_TRUE(templ && doc);
        PlayerData::ResetInstance(std::make_unique<PlayerData>(*doc, *templ));
        return PlayerData::Instance();
    }
    // As a fixture member it is built before the test body and destroyed after it, so a test
    // starts without the previous profile, and tables installed by a test are dropped at its end.
    profiletest::TempDataDir dir_;
};

}  // namespace

TEST_F(ProgressCheckTest, AFreshProfileGetsTheFirstLevelOfEveryChain) {
    PlayerData& data = Use("{}");
    AchievementCheckManager::Instance().Init(Chains());
    // One entry per chain, each the id of its level 1: 3 * 0 + 1 = 1, 3 * 1 + 1 = 4, up to 3 * 11
    // + 1 = 34.
    EXPECT_EQ(data.GetProperty("Achievement", "Ids").String(), "1|4|7|10|13|16|19|22|25|28|31|34");
    EXPECT_EQ(data.GetAchievementCurrentNum(), std::vector<float>(12, 0.f));
    EXPECT_EQ(data.GetAchievementState(), std::vector<int>(12, 0));
    EXPECT_EQ(data.GetAchievementAreadyIsGet(), std::vector<int>(12, 0));
    // Chains() supplies 36 rows, yet the list has 12 entries: one for each chain, not one for each
    // level.
    EXPECT_EQ(AchievementCheckManager::Instance().AchievementIds.size(), 12u);
}

TEST_F(ProgressCheckTest, CoinsGainedCountUpToTheTargetAndFreeze) {
    PlayerData& data = Use(R"({"Item":{"Coin":0},"Achievement":{"Ids":"1|4|7|10|13|16|19|22|25|28|31|34",
        "CurrentNum":"900|0|0|0|0|0|0|0|0|0|0|0","State":"0|0|0|0|0|0|0|0|0|0|0|0",
        "AlreadyIsGet":"0|0|0|0|0|0|0|0|0|0|0|0"}})");
    AchievementCheckManager::Instance().Init(Chains());
    // Chain 0 stands at 900 with id 1, whose target is 1000. Adding 500 would make 1400, so the
    // cap shows here; the second 500 then checks that a full counter stays put.
    data.AddItemNum(PlayerData::ItemType::Coin, 500);
    EXPECT_EQ(data.GetAchievementCurrentNum(0), 1000.f) << "capped at the target, not 1400";
    data.AddItemNum(PlayerData::ItemType::Coin, 500);
    EXPECT_EQ(data.GetAchievementCurrentNum(0), 1000.f);
    // Two gains in a row show that this chain adds up: 30 + 12 = 42, well below its target, so no
    // cap interferes.
    data.AddItemNum(PlayerData::ItemType::Jewel, 30);
    data.AddItemNum(PlayerData::ItemType::Jewel, 12);
    EXPECT_EQ(data.GetAchievementCurrentNum(1), 42.f);
    data.ReduceItemNum(PlayerData::ItemType::Jewel, 40);
    EXPECT_EQ(data.GetAchievementCurrentNum(1), 42.f) << "spending reports nothing";
}

TEST_F(ProgressCheckTest, ReportsBeforeTheFirstLoadAreNotLost) {
    // The tables as the game reads them, before any menu has loaded the trackers.
    std::string achievements =
        "Id,TitleName,IconName,Desc,CheckType,IsCumulative,Level,TargetNum,RewardId,RewardCount\r\n";
    // Writes the same 36 rows as text in the column order of the header line, with the flag
    // spelled True or False, so the table path can be checked against the ids known from Chains().
    for (const auto& row : Chains()) {
        achievements += std::to_string(row.id) + ",t,i,d," + std::to_string(row.checkType) + "," +
                        (row.isCumulative ? "True" : "False") + "," + std::to_string(row.level) + "," +
                        std::to_string(row.targetNum) + ",1,10\r\n";
    }
    // Both tables have to be in place before the first report, since that report is what makes the
    // trackers load.
    game::AchievementData::ResetInstance(
        std::make_unique<game::AchievementData>(game::TableText{achievements}));
    game::DailyMissionData::ResetInstance(std::make_unique<game::DailyMissionData>(
        game::TableText{"Id,missionName,missionDes,missionType,missonTarget,missionReward,missionIcon\r\n"
                        "1,a,use props,UseProp,5,1*100,i\r\n2,b,endless,ClassModel,3,2*5,i\r\n"}));
    PlayerData& data = Use(R"({"DailyMission":{"CurMissionId":"1|2","CurNum":"4|1","State":"0|0"}})");
    // Guards the premise of the test: if the tracker were already loaded here, the checks below
    // would prove nothing about loading on demand.
    ASSERT_FALSE(AchievementCheckManager::Instance().IsInitialised());

    // A single call has to do two things in order: load the chains, which fills in the ids, and
    // then count the 120 coins. Loading without counting would leave 0.
    data.AddItemNum(PlayerData::ItemType::Coin, 120);
    EXPECT_EQ(data.GetProperty("Achievement", "Ids").String(), "1|4|7|10|13|16|19|22|25|28|31|34");
    EXPECT_EQ(data.GetAchievementCurrentNum(0), 120.f);

    // Stored progress is 4 for mission 1 and 1 for mission 2. The report adds to the UseProp
    // mission, 4 + 1 = 5, and leaves the ClassModel one at 1.
    DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1);
    EXPECT_EQ(data.GetDailyMissionCurNum(), (std::vector<int>{5, 1}));
    const auto& missions = DailyMissionCheckManager::Instance().missionList;
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[1].missionType, DailyMissionType::ClassModel);
    // The reward cell "2*5" is split at the star: type 2, count 5.
    EXPECT_EQ(missions[1].missionRewardType, 2);
    EXPECT_EQ(missions[1].missionRewardCount, 5);
}

TEST_F(ProgressCheckTest, CarCountAndLevelReplaceTheProgress) {
    PlayerData& data = Use(R"({"ModelState":"101"})");
    AchievementCheckManager::Instance().Init(Chains());
    data.UpdateModelState(201);
    EXPECT_EQ(data.GetAchievementCurrentNum(3), 2.f) << "two cars owned";
    data.UpdateModelState(203);
    EXPECT_EQ(data.GetAchievementCurrentNum(4), 2.f) << "level 3 reported, capped at the target 2";
    // Sets up the state after a claim by hand: progress cleared, then the chain moved to id 14,
    // which is 3 * 4 + 2, level 2 of the car-level chain with target 3. No car changes afterwards,
    // so the 3 can only come from the re-check.
    data.SetAchievementCurrentNum(4, 0.f);
    data.SetAchievementIds(4, 14);  // the chain moved on after a claim
    AchievementCheckManager::Instance().CheckAgainAfterGetReward(14);
    EXPECT_EQ(data.GetAchievementCurrentNum(4), 3.f) << "re-evaluated from the cars owned";
}

TEST_F(ProgressCheckTest, ClaimedFinalLevelsCountNoMore) {
    PlayerData& data = Use("{}");
    AchievementCheckManager& m = AchievementCheckManager::Instance();
    m.Init(Chains());
    // Id 3 is the last level of chain 0, so there is no further level to move to. Once it is
    // marked as claimed, the 10 coins must leave the counter at 0.
    data.SetAchievementIds(0, 3);
    data.SetAchievementAreadyIsGet(0, 3);
    EXPECT_EQ(m.AchievementAlreadyDone.count(3), 1u);
    data.AddItemNum(PlayerData::ItemType::Coin, 10);
    EXPECT_EQ(data.GetAchievementCurrentNum(0), 0.f);
}

TEST_F(ProgressCheckTest, WithoutDefinitionsStoredProgressIsKept) {
    PlayerData& data =
        Use(R"({"Achievement":{"Ids":"1|4","CurrentNum":"5|6","State":"0|0","AlreadyIsGet":"0|0"}})");
    // The capture has to exist before Init, which is expected to log the missing definitions.
    engine::LogCapture log;
    AchievementCheckManager::Instance().Init({});
    // With definitions loaded this would turn 5 into 15. The stored string must come back as it
    // was, neither counted up nor padded to twelve entries.
    data.AddItemNum(PlayerData::ItemType::Coin, 10);
    EXPECT_EQ(data.GetProperty("Achievement", "CurrentNum").String(), "5|6");
    EXPECT_TRUE(log.Contains("no achievement definitions"));
}

TEST_F(ProgressCheckTest, ShortProgressArraysArePaddedNotReset) {
    PlayerData& data = Use(R"({"Achievement":{"Ids":"1|4|7|10|13|16|19|22|25|28|31|34",
        "CurrentNum":"700","State":"","AlreadyIsGet":"0"}})");
    // Twelve ids meet one stored number, an empty state and one claim flag. Init fills the missing
    // tail, keeps the 700, and the added entries count normally, as the 3 jewels in entry 1 show.
    AchievementCheckManager::Instance().Init(Chains());
    EXPECT_EQ(data.GetAchievementCurrentNum().size(), 12u);
    EXPECT_EQ(data.GetAchievementCurrentNum(0), 700.f);
    data.AddItemNum(PlayerData::ItemType::Jewel, 3);
    EXPECT_EQ(data.GetAchievementCurrentNum(1), 3.f);
}

TEST_F(ProgressCheckTest, DailyMissionsCountEveryMissionOfTheType) {
    PlayerData& data =
        Use(R"({"DailyMission":{"CurMissionId":"1|3|5","CurNum":"2|0|0|0|0|0","State":"0|0|0|0|0|0"}})");
    DailyMissionCheckManager& m = DailyMissionCheckManager::Instance();
    m.Init(Missions());
    // Nothing loaded the stored progress yet: the report does, so the 2 already earned stay.
    m.Check(DailyMissionType::UseProp, 1);
    // Positions follow the mission list, not the three ids shown. UseProp raises positions 0, 1
    // and 5: 2 + 1 = 3, 0 + 1 = 1 and 0 + 1 = 1.
    EXPECT_EQ(data.GetDailyMissionCurNum(), (std::vector<int>{3, 1, 0, 0, 0, 1}))
        << "mission 6 is not shown today";
    m.Check(DailyMissionType::LevelModel, 1);
    EXPECT_EQ(data.GetDailyMissionCurNum(), (std::vector<int>{3, 1, 0, 1, 1, 1}));
    // Sets the counts and states of the six missions back to 0, whether or not they are shown.
    m.RreshNum();
    EXPECT_EQ(data.GetDailyMissionCurNum(), std::vector<int>(6, 0));
    EXPECT_EQ(data.GetDailyMissionState(), std::vector<int>(6, 0));
}

TEST_F(ProgressCheckTest, ClaimedMissionsMoveOnWithinTheirType) {
    PlayerData& data = Use(R"({"DailyMission":{"CurMissionId":"1|3|5","CurNum":"","State":""}})");
    DailyMissionCheckManager& m = DailyMissionCheckManager::Instance();
    m.Init(Missions());
    m.LoadNum();
    // Missions 1 and 2 both count UseProp, so slot 0 moves from 1 to 2. The two refused moves
    // after it must leave the id list unchanged.
    EXPECT_TRUE(m.ChangeToNextLevelMission(1));
    EXPECT_EQ(data.GetDailMissionCurMissionId(), (std::vector<int>{2, 3, 5}));
    EXPECT_FALSE(m.ChangeToNextLevelMission(3)) << "mission 4 counts another type";
    EXPECT_FALSE(m.ChangeToNextLevelMission(6)) << "the last mission has no next";
    EXPECT_EQ(data.GetDailMissionCurMissionId(), (std::vector<int>{2, 3, 5}));
    // Edits to the list stay in memory until SaveState writes them to the profile. Position 1 is
    // mission 2, and its claimed flag is stored as state 1.
    m.missionList[1].missionCurCount = 5;
    m.missionList[1].isGetReward = true;
    m.SaveState();
    EXPECT_EQ(data.GetDailyMissionState(1), 1);
    EXPECT_EQ(data.GetDailyMissionCurNum(1), 5);
    // The result holds one mission per type: 1 out of the UseProp missions 1, 2 and 6, the sole
    // ClassModel mission 3, and 5 out of the LevelModel missions 4 and 5.
    EXPECT_EQ(m.GetRandomId(), (std::vector<int>{1, 3, 5}));
}
