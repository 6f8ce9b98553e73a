// The profile's accessors on an in-memory profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "engine/Log.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/DateTimeText.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"

using game::GameJson;
using game::JsonValue;
using game::PlayerData;
using Item = PlayerData::ItemType;

namespace {

// Each test runs on its own fixture object and so on its own directory. It begins with Use(),
// which installs the profile and returns the reference the test works with.
class PlayerDataTest : public ::testing::Test {
  protected:
    // An in-memory profile with `live` stored over the shipped template.
    PlayerData& Use(const std::string& live) {
        auto templ = game::CipherJsonFile::LoadTemplate("PlayerData");
        EXPECT_TRUE(templ);
        auto doc = GameJson::Parse(live);
        EXPECT_TRUE(doc) << live;
        // Replaces the shared instance, so a reference from an earlier Use() must not be used
        // afterwards. The profile keeps `live` and the template apart: keys missing from the first
        // are looked up in the second.
        PlayerData::ResetInstance(std::make_unique<PlayerData>(*doc, *templ));
        // No achievement table: these tests are about the profile alone.
        game::AchievementCheckManager::Instance().Init({});
        return PlayerData::Instance();
    }
    profiletest::TempDataDir dir_;
};

}  // namespace

TEST_F(PlayerDataTest, AddAndReduceItemsFireTheItemsHandler) {
    PlayerData& data = Use(R"({"Item":{"Coin":100}})");
    std::vector<int> coins;
    // The handle returned by Add is what Remove needs later. The lambda refers to the local
    // vector, so it must not be called after the test has ended.
    int handle = data.CoinChangeEvent.Add([&](const int& n) { coins.push_back(n); });
    data.AddItemNum(Item::Coin, 50);
    EXPECT_EQ(data.GetItemNum(Item::Coin), 150);
    data.ReduceItemNum(Item::Coin, 200);
    EXPECT_EQ(data.GetItemNum("Coin"), -50) << "no clamping at zero";
    // Listeners receive the new total and not the change: 100 + 50 gives 150, then 150 - 200 gives
    // -50.
    EXPECT_EQ(coins, (std::vector<int>{150, -50}));
    data.CoinChangeEvent.Remove(handle);
    data.AddItemNum("Coin", 1);
    EXPECT_EQ(coins.size(), 2u);
}

TEST_F(PlayerDataTest, EachItemFiresItsOwnHandler) {
    PlayerData& data = Use("{}");
    struct Case {
        Item item;
        PlayerData::PlayerDataChangeHandler<int>* handler;
    };
    // Must stay sorted by item number, because the items are set from 1 to 19 and the calls are
    // compared with this table by position.
    const Case cases[] = {
        {Item::Coin, &data.CoinChangeEvent},
        {Item::Jewel, &data.JewelChangeEvent},
        {Item::Strength, &data.StrengthChangeEvent},
        {Item::FlyBomb, &data.FlyBombChangeEvent},
        {Item::ProtectShield, &data.ShieldChangeEvent},
        {Item::SpeedUp, &data.SpeedUpChangeEvent},
        {Item::Magnet, &data.MagnetChangeEvent},
        {Item::ColorEgg, &data.EggChangeEvent},
    };
    std::vector<std::pair<Item, int>> fired;
    for (const Case& c : cases)
        c.handler->Add([&, item = c.item](const int& n) { fired.emplace_back(item, n); });
    // Setting an item must not fire the model event. If it did, an extra entry marked Score would
    // break the count of eight.
    data.UpdateModelChangeEvent.Add([&](const int& n) { fired.emplace_back(Item::Score, n); });
    for (int i = 1; i <= 19; ++i) data.SetItemNum(static_cast<Item>(i), i * 10);
    ASSERT_EQ(fired.size(), 8u) << "the other items fire nothing";
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_EQ(fired[i].first, cases[i].item);
        EXPECT_EQ(fired[i].second, static_cast<int>(cases[i].item) * 10);
    }
}

TEST_F(PlayerDataTest, ItemsOutsideTheEnumerationChangeNothing) {
    PlayerData& data = Use(R"({"Item":{"Coin":100}})");
    engine::LogCapture log;
    // 0 and 20 lie directly outside the valid range of 1 to 19, and -3 stands for negative values.
    for (int bad : {0, 20, -3}) {
        data.SetItemNum(static_cast<Item>(bad), 5);
        data.AddItemNum(static_cast<Item>(bad), 5);
        EXPECT_EQ(data.GetItemNum(static_cast<Item>(bad)), 0);
        EXPECT_TRUE(log.Contains("Error Type : " + std::to_string(bad)));
    }
    data.AddItemNum("Gold", 5);
    EXPECT_TRUE(log.Contains("Error Type : Gold"));
    // Neither the bad numbers nor the unknown name may create a member, so Coin is still the only
    // one stored.
    EXPECT_EQ(data.LiveData().Find("Item")->Size(), 1u);
}

TEST_F(PlayerDataTest, CountsStopAtTheEndsOfTheIntRange) {
    // 2147483600 + 1000 exceeds the largest int, 2147483647, and the jewels pass the lower end in
    // the same way. The sums have to stop at the limit, since wrapping would turn a large fortune
    // into a debt.
    PlayerData& data = Use(R"({"Item":{"Coin":2147483600,"Jewel":-2147483600}})");
    data.AddItemNum(Item::Coin, 1000);
    data.ReduceItemNum(Item::Jewel, 1000);
    EXPECT_EQ(data.GetItemNum(Item::Coin), 2147483647);
    EXPECT_EQ(data.GetItemNum(Item::Jewel), -2147483647 - 1);
}

TEST_F(PlayerDataTest, ClearDropsOnlyTheSceneListeners) {
    PlayerData& data = Use("{}");
    // These two lists fix which listeners live only as long as a scene. A new event has to be
    // placed deliberately, because one that is not cleared keeps calling listeners whose scene has
    // gone.
    PlayerData::PlayerDataChangeHandler<int>* cleared[] = {
        &data.CoinChangeEvent,     &data.JewelChangeEvent,       &data.SpeedUpChangeEvent,
        &data.StrengthChangeEvent, &data.UpdateModelChangeEvent, &data.ShieldChangeEvent,
        &data.FlyBombChangeEvent};
    PlayerData::PlayerDataChangeHandler<int>* kept[] = {&data.MagnetChangeEvent,
                                                        &data.MultipleCoinChangeEvent, &data.EggChangeEvent};
    for (auto* h : cleared) h->Add([](const int&) {});
    for (auto* h : kept) h->Add([](const int&) {});
    data.DailyMissionStateChangeEvent.Add([](const std::vector<int>&) {});
    data.ClearPlayerDataChangeEvent();
    for (auto* h : cleared) EXPECT_EQ(h->Count(), 0u);
    for (auto* h : kept) EXPECT_EQ(h->Count(), 1u);
    EXPECT_EQ(data.DailyMissionStateChangeEvent.Count(), 1u);
}

TEST_F(PlayerDataTest, ListenersMayRemoveThemselvesWhileCalled) {
    PlayerData& data = Use("{}");
    int calls = 0, later = 0;
    int self = 0;
    // The lambda captures `self` by reference because the handle is known only after Add returns;
    // it is read when the event fires.
    self = data.JewelChangeEvent.Add([&](const int&) {
        ++calls;
        data.JewelChangeEvent.Remove(self);
    });
    data.JewelChangeEvent.Add([&](const int&) { ++later; });
    data.SetItemNum(Item::Jewel, 1);
    data.SetItemNum(Item::Jewel, 2);
    EXPECT_EQ(calls, 1);
    // The first change reaches both listeners although the first removes itself during the call;
    // the second change reaches only the later one. Removal must therefore not make the handler
    // skip the next listener.
    EXPECT_EQ(later, 2);
}

TEST_F(PlayerDataTest, ModelsAreReplacedByTypeOrAdded) {
    PlayerData& data = Use(R"({"ModelState":"101|201"})");
    std::vector<int> updated;
    data.UpdateModelChangeEvent.Add([&](const int& id) { updated.push_back(id); });
    // 203 takes the place of 201, with which it shares the leading 2, and keeps its position. 301
    // matches no stored model and is added at the end. The event passes the id in both cases.
    data.UpdateModelState(203);
    EXPECT_EQ(data.GetProperty("ModelState").String(), "101|203");
    data.UpdateModelState(301);
    EXPECT_EQ(data.GetModelState(), (std::vector<int>{101, 203, 301}));
    EXPECT_EQ(updated, (std::vector<int>{203, 301}));
    data.SetModelState({});
    EXPECT_EQ(data.GetProperty("ModelState").String(), "");
    // An empty list is stored as empty text and must come back as no models, not as a single model
    // 0.
    EXPECT_TRUE(data.GetModelState().empty());
}

TEST_F(PlayerDataTest, LevelStarsAndPlayCounts) {
    PlayerData& data = Use(R"({"LevelStarState":"3|1","SelectedLevel":2,"LevelCount":"4"})");
    // Level n is stored at position n - 1, so level 3 is appended to "3|1". Levels without an
    // entry, such as 5, and the number 0 read as 0 stars.
    data.SetLevelStarState(3, 2);
    EXPECT_EQ(data.GetProperty("LevelStarState").String(), "3|1|2");
    EXPECT_EQ(data.GetLevelStarState(5), 0);
    EXPECT_EQ(data.GetLevelStarState(0), 0);
    data.SetLevelStarState(1, 2);
    EXPECT_EQ(data.GetLevelStarState(), (std::vector<int>{2, 1, 2}));

    // Counts belong to the selected level, here 2. Only level 1 has an entry, so the count starts
    // at 0, and two calls turn "4" into "4|2".
    EXPECT_EQ(data.GetLevePlayCount(), 0);
    data.SetLevelPlayCount();
    data.SetLevelPlayCount();
    EXPECT_EQ(data.GetProperty("LevelCount").String(), "4|2");
    data.SetEachLevelFailCount(1);
    data.SetEachLevelFailCount(0);
    // The call with 0 leaves the count at 1, so the argument does not simply replace the stored
    // number.
    EXPECT_EQ(data.GetEachLevelFailCount(), 1);
}

TEST_F(PlayerDataTest, ALevelWithoutAnEntryKeepsLaterLevelsInPlace) {
    // Level 1 was won without stars or missions, so nothing was stored for it.
    PlayerData& data = Use(R"({"LevelStarState":"","LevelMissionState":"","SelectedLevel":3})");
    data.SetLevelStarState(2, 3);
    // The gap for level 1 is filled with 0. Without it the three stars would land in the first
    // position and be read as those of level 1.
    EXPECT_EQ(data.GetProperty("LevelStarState").String(), "0|3");
    EXPECT_EQ(data.GetLevelStarState(2), 3);
    data.SetLevelMissionState(2, {1, 3});
    // A missing mission list is filled with empty text, so level 1 has no missions, while level 2
    // holds 1 and 3.
    EXPECT_EQ(data.GetProperty("LevelMissionState").String(), "|1*3");
    EXPECT_FALSE(data.GetLevelMissionState(1, 1));
    EXPECT_TRUE(data.GetLevelMissionState(2, 3));
    data.SetLevelPlayCount();
    // With level 3 selected, two zeros are put in front of its first play.
    EXPECT_EQ(data.GetProperty("LevelCount").String(), "0|0|1");
}

TEST_F(PlayerDataTest, LevelNumbersOutsideTheLevelRangeAreRefused) {
    // Lists are filled up to the level number, so a damaged SelectedLevel like this one would
    // create millions of entries if it were not refused.
    PlayerData& data = Use(R"({"LevelStarState":"1","LevelCount":"2","SelectedLevel":66666666})");
    engine::LogCapture log;
    data.SetLevelPlayCount();
    data.SetLevelStarState(0, 3);
    data.SetLevelStarState(PlayerData::kMaxLevel + 1, 3);
    data.SetLevelMissionState(-2, {1});
    // One warning for each of the four calls: the play count of the damaged level, level 0, the
    // level just above the maximum and a negative one.
    EXPECT_EQ(log.Count("is no level number"), 4);
    EXPECT_EQ(data.GetProperty("LevelCount").String(), "2");
    EXPECT_EQ(data.GetProperty("LevelStarState").String(), "1");
    EXPECT_EQ(data.GetLevePlayCount(), 0);
}

TEST_F(PlayerDataTest, LevelMissionsAddUp) {
    // '|' separates levels and '*' the missions within a level.
    PlayerData& data = Use(R"({"LevelMissionState":"1*2"})");
    data.SetLevelMissionState(2, {1, 3});
    EXPECT_EQ(data.GetProperty("LevelMissionState").String(), "1*2|1*3");
    // The new list is merged with the stored one: {1, 3} and {3, 4} give 1*3*4, with 3 kept once.
    // Replaying a level therefore never takes a mission away.
    data.SetLevelMissionState(2, {3, 4});
    EXPECT_EQ(data.GetProperty("LevelMissionState").String(), "1*2|1*3*4");
    EXPECT_TRUE(data.GetLevelMissionState(2, 4));
    EXPECT_FALSE(data.GetLevelMissionState(3, 1));
    EXPECT_EQ(data.GetLevelMissionState(), (std::vector<std::string>{"1*2", "1*3*4"}));
}

TEST_F(PlayerDataTest, GameModeTakesOnlyItsTwoNames) {
    PlayerData& data = Use(R"({"GameMode":"Level"})");
    // Names are compared exactly, so different case, an unknown name, empty text and a trailing
    // blank all leave the mode unchanged.
    for (const char* bad : {"wujin", "Endless", "", "Level "}) data.SetGameMode(bad);
    EXPECT_EQ(data.GetGameMode(), "Level");
    data.SetGameMode(PlayerData::GameMode::WuJin);
    EXPECT_TRUE(data.IsWuJinGameMode());
}

TEST_F(PlayerDataTest, TextParsedKeysAcceptEitherForm) {
    // Mixes text and plain JSON values and spells the booleans in different cases, because these
    // getters parse the text form whatever type was stored.
    PlayerData& data = Use(R"({"SoundState":"TRUE","MusicState":"false","SoundVolume":"0.5","MusicVolume":1,
        "ForeverDoubleCoin":"1","StrengthRecoverLT":"638400000000000000","SmashRecoverTick":12,
        "UseTurnplateTime":"3","HuaFeiAmount":"2.5","PlayFingerGuide":"True"})");
    EXPECT_TRUE(data.GetSoundState());
    EXPECT_FALSE(data.GetMusicState());
    EXPECT_EQ(data.GetSoundVolume(), 0.5f);
    EXPECT_EQ(data.GetMusicVolume(), 1.f);
    EXPECT_EQ(data.GetForeverDoubleCoin(), 1);
    EXPECT_EQ(data.GetStrengthRecoverLT(), 638400000000000000LL);
    // This getter reads SmashRecoverTick, which is stored here as a number and not as text.
    EXPECT_EQ(data.GetLastSmashRecoverLT(), 12);
    EXPECT_EQ(data.GetUseTurnplateTime(), 3);
    EXPECT_EQ(data.GetHuaFeiAmount(), 2.5f);
    EXPECT_TRUE(data.GetPlayFingerGuideState());
    data.SetLastTurnplateRecoverLT(-1);
    // The setter writes text even for a small number, which keeps the full 64-bit range readable
    // later.
    EXPECT_EQ(data.GetProperty("TurnplateRecoverTick"), JsonValue("-1"));
}

TEST_F(PlayerDataTest, DamagedValuesReadAsZeroWithAWarning) {
    // Each key is damaged in its own way: no number at all, one bad entry in a list, an int where
    // a boolean belongs, and an int where an object belongs.
    PlayerData& data = Use(R"({"SoundVolume":"loud","SelectedModel":"x","ModelState":"101|abc|201",
        "SoundState":3,"UIGuide":7})");
    engine::LogCapture log;
    EXPECT_EQ(data.GetSoundVolume(), 0.f);
    EXPECT_EQ(data.GetSelectedModel(), 0);
    // The bad entry becomes 0 instead of being dropped; otherwise 201 would move to the second
    // position.
    EXPECT_EQ(data.GetModelState(), (std::vector<int>{101, 0, 201})) << "positions are kept";
    EXPECT_FALSE(data.GetSoundState());
    EXPECT_TRUE(data.GetUIGuideState(game::UIGuideType::LevelInfoGuide))
        << "a non-object takes the template's";
    // The four damaged values read first give at least one warning each; more are allowed.
    EXPECT_GE(log.Count("PlayerData: \""), 4);
    EXPECT_FALSE(log.Contains("loud")) << "profile values are not logged";
}

TEST_F(PlayerDataTest, IndexedAccessorsRejectIndicesOutsideTheArray) {
    PlayerData& data =
        Use(R"({"Achievement":{"Ids":"1|4","CurrentNum":"0.5|3","State":"0|0","AlreadyIsGet":"0|0"},
        "DailyMission":{"CurNum":"1|2|3","State":"0|0|0"},
        "ClearanceRedPaper":{"IsInit":true,"Ids":"1|2","State":"0|1","AlreadyIsGet":"0|0"}})");
    engine::LogCapture log;
    // Indices count from 0, so with two entries 2 is the first one outside. The setter logs and
    // leaves the stored text as it was.
    data.SetAchievementCurrentNum(2, 9.f);
    EXPECT_EQ(log.Count("Error Index !"), 1);
    EXPECT_EQ(data.GetProperty("Achievement", "CurrentNum").String(), "0.5|3");
    EXPECT_EQ(data.GetAchievementCurrentNum(-1), 0.f);
    EXPECT_EQ(data.GetDailyMissionState(3), 0);
    data.SetDailyMissionCurNum(5, 1);
    // The three calls since the last count, two getters and one setter, add one message each to
    // the first. The getters also return 0.
    EXPECT_EQ(log.Count("Error Index !"), 4);
    EXPECT_EQ(data.GetClearanceRedState(2), 0);
    EXPECT_EQ(data.GetClearanceRedAlreadyIsGet(9), 0);
    // Both red paper getters report a bad index with this same text, so the count covers the two
    // calls above.
    EXPECT_EQ(log.Count("GetClearanceRedState index is error"), 2);
    data.SetClearanceRedState(2, 1);
    EXPECT_TRUE(log.Contains("SetClearanceRedState index is error"));
    data.SetClearanceRedAlreadyIsGet(-1, 1);
    EXPECT_TRUE(log.Contains("SetClearanceRedAlreadyIsGet index is error"));

    // An index inside the list changes that entry alone, and 0.5 is written back unchanged.
    data.SetAchievementCurrentNum(1, 2.5f);
    EXPECT_EQ(data.GetProperty("Achievement", "CurrentNum").String(), "0.5|2.5");
    data.SetClearanceRedState(0, 1);
    EXPECT_EQ(data.GetClearanceRedState(), (std::vector<int>{1, 1}));
}

TEST_F(PlayerDataTest, DailyMissionSettersFireTheStateHandler) {
    PlayerData& data = Use(R"({"DailyMission":{"CurNum":"0|0|0","State":"0|0|0"}})");
    std::vector<std::vector<int>> fired;
    data.DailyMissionStateChangeEvent.Add([&](const std::vector<int>& v) { fired.push_back(v); });
    data.SetDailyMissionState(1, 1);
    data.SetDailyMissionCurNum(std::vector<int>{4});
    data.SetDailyMissionCurNum(std::vector<int>{4, 5, 6});
    EXPECT_EQ(data.GetDailyMissionCurNum(), (std::vector<int>{4, 5, 6})) << "a one-element array is ignored";
    // Listeners get the whole list. The first event carries the new states {0, 1, 0}; the ignored
    // one-element list fires nothing; the accepted counts {4, 5, 6} go out through the same event.
    EXPECT_EQ(fired, (std::vector<std::vector<int>>{{0, 1, 0}, {4, 5, 6}}));
}

TEST_F(PlayerDataTest, StoredDatesAreLocalDateTimes) {
    PlayerData& data = Use("{}");
    data.SetLastSmashDate();
    data.SetLastTurnplateDate();
    // The stored time is the current one and cannot be compared with a constant, so the test only
    // asks that it can be parsed.
    EXPECT_TRUE(game::DateTimeText::Parse(data.GetLastSmashDate()));
    EXPECT_TRUE(game::DateTimeText::Parse(data.GetLastTurnplateDate()));
    // A leap day shortly before midnight would come back changed if the conversion shifted the
    // time or miscounted February.
    EXPECT_EQ(game::DateTimeText::Format(*game::DateTimeText::Parse("2024-02-29 23:59:58")),
              "2024-02-29 23:59:58");
    EXPECT_FALSE(game::DateTimeText::Parse("29/02/2024"));
}
