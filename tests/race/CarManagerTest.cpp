/*
 * Checks race rules, rankings, rubber-banding, HUD warnings and race timing on small level tables
 * instead of the game's own. The fixture writes the race choice into the shared player profile,
 * builds a scene and steps the world once, paused, so that the car list exists but nobody has
 * moved. Tests then mostly skip real driving: they write moveLen and playerUseTime by hand, call a
 * method such as CheckRule and read what the recording controller, labels or HUD received. A test
 * that starts several races reuses one world, so it switches off the old manager and cars before
 * building the next scene.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/SelfLocalGameLevelData.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/MissionBoard.h"
#include "game/flow/UIItemData.h"
#include "game/profile/PlayerData.h"
#include "game/race/CarManager.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceRule.h"
#include "race/RaceScene.h"
#include "race/RaceTestSupport.h"

using game::CarManager;
using game::CarMove;
using game::PlayerData;

namespace {

// Level rows: Id,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID
const std::vector<std::string> kLevels = {
    "1,,100,1,201|301|401|501,Rank,,,1",     "2,,100,2,301|201,DualMeet,,,1",
    "3,,10,1,201|301|401|501,Weedout,,,1",   "4,,30,1,201|301,LimitTime,,,1",
    "5,,100,1,101|102|201|301,Rank,,,1",     "6,,100,1,201,Sprint,,,1",
    "7,,100,3,201|301|401|501|101,Rank,,,1",
};

// The HUD's opponent warning, recorded.
class RecordingHud : public game::GamePlayerUIControllor {
  public:
    bool showing = false;
    int carId = 0;
    float xPercent = 0.f;
    float distance = 0.f;
    void ShowOpponentTips(int id, float x, float d) override {
        showing = true;
        carId = id;
        xPercent = x;
        distance = d;
    }
    // Only the flag drops; the id, offset and distance of the last warning stay, so they mean
    // something only while showing is true.
    void HideOpponentTips() override { showing = false; }
};

class CarManagerTest : public ::testing::Test {
  protected:
    CarManagerTest() : tables_(kLevels) {}

    // Starts a race of `level` (0: an endless run) with the player in model `model`.
    CarManager* StartRace(int level, int model = 101) {
        // The profile is a singleton that outlives the fixture, so the model and mode are written
        // for each race. They must be in place before the step below, because the race reads them
        // when it sets itself up.
        PlayerData& profile = PlayerData::Instance();
        profile.SetSelectedModel(model);
        if (level == 0) {
            profile.SetGameMode(PlayerData::GameMode::WuJin);
        } else {
            profile.SetGameMode(PlayerData::GameMode::Level);
            profile.SetSelectedLevel(level);
        }
        // Overwrites the handles to any earlier scene without switching that scene off. A loop
        // that calls StartRace again has to deactivate the old manager and cars first.
        scene_ = racetest::BuildRaceScene(race_.world);
        // One frame sets the race up; the countdown keeps it paused.
        race_.gameData->SetIsPause(true);
        race_.Step();
        race_.gameData->SetIsPause(false);
        return scene_.carManager;
    }

    // The player's car sits at index 0 and opponents follow from index 1. Both helpers need a race
    // that has started: front() on an empty list is undefined, while at() throws.
    CarMove* Player() { return scene_.carManager->carMoveList.front(); }
    CarMove* Car(size_t i) { return scene_.carManager->carMoveList.at(i); }

    // Members are built in declaration order and destroyed in reverse, so the level tables are
    // there before the world and outlast it. Keep this one first.
    racetest::RaceTables tables_;
    racetest::RaceWorld race_;
    racetest::RaceScene scene_;
};

// Comparing Model() with the model asked for catches a lookup that falls back to some other rule's
// row.
TEST(RaceRuleTest, EveryRuleHasItsOwnRowInTheTable) {
    using game::GameLevelModel;
    for (GameLevelModel model : {GameLevelModel::Rank, GameLevelModel::DualMeet, GameLevelModel::Weedout,
                                 GameLevelModel::LimitTime, GameLevelModel::WuJing}) {
        const game::RaceRule& rule = game::RaceRule::For(model);
        EXPECT_EQ(rule.Model(), model) << game::GameLevelModelName(model);
        EXPECT_FALSE(rule.Title().empty()) << game::GameLevelModelName(model);
    }
}

TEST_F(CarManagerTest, OpponentsOfThePlayersTypeAreSkippedAndTheRestFillSlotsInOrder) {
    // Level 5 lists 101, 102, 201 and 301. With the player in 101, both 101 and 102 drop out as
    // the same type, so 201 and 301 move up into slots 0 and 1 and the list holds three cars.
    CarManager* race = StartRace(5, 101);
    ASSERT_TRUE(race->isStart);
    ASSERT_EQ(race->carMoveList.size(), 3u);
    EXPECT_EQ(race->playerCarMove, Player());
    EXPECT_TRUE(Player()->isPlayer);
    EXPECT_EQ(Car(1)->carId, 201);
    EXPECT_EQ(Car(2)->carId, 301);
    EXPECT_FLOAT_EQ(Car(1)->xOffset, -18.f);
    EXPECT_FLOAT_EQ(Car(2)->xOffset, -9.f);
    EXPECT_FLOAT_EQ(Player()->maxSpeed, 40.f);
    EXPECT_FLOAT_EQ(Car(1)->maxSpeed, 38.f);
    EXPECT_TRUE(scene_.opponentSlots[0]->activeSelf());
    EXPECT_TRUE(scene_.opponentSlots[1]->activeSelf());
    EXPECT_FALSE(scene_.opponentSlots[2]->activeSelf());
    EXPECT_FALSE(scene_.opponentSlots[3]->activeSelf());
    // Each car got its body and its hidden robot form, which its power-ups switch between.
    for (CarMove* car : race->carMoveList) {
        ASSERT_NE(car->carTransform, nullptr);
        EXPECT_NE(car->carTransform->FindDeep(car->carTransform->name() + "che"), nullptr);
        // The assertion guards the dereference on the next line; a null robot form would otherwise
        // crash the whole test run.
        ASSERT_NE(car->propCon->shapeShiftTrans, nullptr);
        EXPECT_FALSE(car->propCon->shapeShiftTrans->activeSelf());
        EXPECT_EQ(car->propCon->carTrans, car->carTransform);
        EXPECT_TRUE(car->isRunning);
    }
    EXPECT_EQ(race->propConList.size(), 3u);
    EXPECT_TRUE(race->propConList.front()->isPlayer);
}

TEST_F(CarManagerTest, DualMeetRacesOneOpponentInSlotTwo) {
    // Level 2 lists 301 and then 201, yet only the first one races. It stands in slot 2 at offset
    // 9 instead of slot 0 at -18, and the two laps of the level double the path length.
    CarManager* race = StartRace(2, 101);
    ASSERT_EQ(race->carMoveList.size(), 2u);
    EXPECT_EQ(Car(1)->carId, 301);
    EXPECT_FLOAT_EQ(Car(1)->xOffset, 9.f);
    EXPECT_TRUE(scene_.opponentSlots[2]->activeSelf());
    EXPECT_FALSE(scene_.opponentSlots[0]->activeSelf());
    EXPECT_FLOAT_EQ(race->totalPathLen, race_.road->pathLen * 2.f);
}

TEST_F(CarManagerTest, EndlessRunRacesTheOtherFourTypesAtThePlayersLevel) {
    // Model 301 removes its own type from the field, leaving 101, 201, 401 and 501 in ascending
    // order. An endless run starts with 60 seconds and a goal of a single lap.
    CarManager* race = StartRace(0, 301);
    EXPECT_EQ(race->gameLevelModel, game::GameLevelModel::WuJing);
    ASSERT_EQ(race->carMoveList.size(), 5u);
    std::vector<int> ids;
    for (size_t i = 1; i < 5; ++i) ids.push_back(Car(i)->carId);
    EXPECT_EQ(ids, (std::vector<int>{101, 201, 401, 501}));
    EXPECT_FLOAT_EQ(race->totalUseTime, 60.f);
    EXPECT_FLOAT_EQ(race->totalPathLen, race_.road->pathLen);
}

// Level 6 asks for "Sprint", which matches no rule. The race must then stay unstarted with an
// empty car list and log the reason, so Player() and Car() may not be used here.
TEST_F(CarManagerTest, ALevelWithoutARuleDoesNotStart) {
    engine::LogCapture log;
    CarManager* race = StartRace(6);
    EXPECT_FALSE(race->isStart);
    EXPECT_TRUE(race->carMoveList.empty());
    EXPECT_TRUE(log.Contains("names no race rule"));
}

TEST_F(CarManagerTest, RankPlaceDecidesTheWinAgainstTheRequiredPlace) {
    struct Case {
        int ahead;
        bool win;
    };
    // With a required place of 3, two cars ahead still give third place and a win, while three
    // ahead make the player fourth and lose.
    for (Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.ahead);
        CarManager* race = StartRace(1);
        auto* board = scene_.manager->AddComponent<game::MissionBoard>();
        board->minRank = 3;
        const float total = race->totalPathLen;
        for (int i = 1; i <= c.ahead; ++i) {
            Car(static_cast<size_t>(i))->moveLen = total;
            // Checking after each car makes the opponents cross one by one, so each takes its
            // place before the player does.
            race->CheckRule();
        }
        EXPECT_EQ(scene_.controller->finishCalls, 0);
        Player()->moveLen = total + 1.f;
        race->CheckRule();
        EXPECT_EQ(scene_.controller->finishCalls, 1);
        EXPECT_EQ(scene_.controller->lastWin, c.win);
        EXPECT_EQ(race->rankFinalList.size(), static_cast<size_t>(c.ahead + 1));
        // The player's result is reported at once, but the race stays open while an opponent is
        // still on the road. Even with three cars ahead, one of the four has yet to finish.
        EXPECT_FALSE(race->isFinish);
        for (CarMove* car : race->carMoveList) car->moveLen = total;
        // Once the whole field is over the line the race closes, and the result must not be
        // reported a second time.
        race->CheckRule();
        EXPECT_TRUE(race->isFinish);
        EXPECT_EQ(scene_.controller->finishCalls, 1);
        // The next pass builds another scene in the same world, so this race is switched off and
        // its board, with the required place on it, is removed.
        scene_.manager->SetActive(false);
        scene_.cars->SetActive(false);
        board->node()->world()->Destroy(board);
    }
}

TEST_F(CarManagerTest, CrossingInTheSameStepFavoursThePlayer) {
    for (bool dualMeet : {false, true}) {
        SCOPED_TRACE(dualMeet);
        CarManager* race = StartRace(dualMeet ? 2 : 1);
        auto* board = scene_.manager->AddComponent<game::MissionBoard>();
        // With a required place of 1, the win shows that the player was ranked before the
        // opponents that crossed in the same check.
        board->minRank = 1;
        // Reaching exactly the total length already counts as crossing the line.
        for (CarMove* car : race->carMoveList) car->moveLen = race->totalPathLen;
        race->CheckRule();
        EXPECT_EQ(scene_.controller->finishCalls, 1);
        EXPECT_TRUE(scene_.controller->lastWin);
        EXPECT_EQ(race->rankFinalList.front(), Player());
        EXPECT_TRUE(race->isFinish);
        scene_.manager->SetActive(false);
        scene_.cars->SetActive(false);
    }
}

// Level 3 removes one car every 10 seconds. If the player is last among five or four cars the race
// is lost; last among three is a win, and so is being the only one left.
TEST_F(CarManagerTest, WeedoutEliminatesTheLastCarEachSliceAndThePlayerWinsAmongTheLastThree) {
    struct Case {
        const char* name;
        int eliminatedBefore;
        bool playerLast;
        int finishCalls;
        bool win;
    };
    const Case cases[] = {
        {"five cars, an opponent last", 0, false, 0, false},
        {"five cars, the player last", 0, true, 1, false},
        {"four cars, the player last", 1, true, 1, false},
        {"three cars, the player last", 2, true, 1, true},
        {"two cars, the opponent last", 3, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarManager* race = StartRace(3);
        ASSERT_EQ(race->weedoutCarList.size(), 5u);
        EXPECT_FLOAT_EQ(race->totalUseTime, 10.f);
        // Opponents spread out ahead of the player's 100; the last one in list order is slowest.
        for (size_t i = 1; i < 5; ++i) Car(i)->moveLen = 500.f - 100.f * static_cast<float>(i);
        Player()->moveLen = 1000.f;
        // Each pass moves the clock to the end of the current slice and lets one check remove one
        // car. The player leads at 1000 meanwhile, so these rounds cost only opponents.
        for (int k = 0; k < c.eliminatedBefore; ++k) {
            race->playerUseTime = race->totalUseTime;
            race->CheckRule();
        }
        // 50 is below the slowest opponent's 100, which puts the player last whoever is still in.
        if (c.playerLast) Player()->moveLen = 50.f;
        ASSERT_EQ(race->weedoutCarList.size(), static_cast<size_t>(5 - c.eliminatedBefore));
        ASSERT_EQ(scene_.controller->finishCalls, 0);
        const CarMove* last = c.playerLast ? Player() : Car(static_cast<size_t>(4 - c.eliminatedBefore));
        // A hundredth of a second before the slice ends nobody may go; the check at exactly the
        // end removes the last car.
        race->playerUseTime = race->totalUseTime - 0.01f;
        race->CheckRule();
        EXPECT_EQ(race->weedoutCarList.size(), static_cast<size_t>(5 - c.eliminatedBefore));
        race->playerUseTime = race->totalUseTime;
        race->CheckRule();
        EXPECT_EQ(scene_.controller->finishCalls, c.finishCalls);
        if (c.finishCalls > 0) {
            EXPECT_EQ(scene_.controller->lastWin, c.win);
            EXPECT_TRUE(race->isFinish);
        }
        if (!c.playerLast) {
            EXPECT_FALSE(last->node()->activeSelf());
            EXPECT_EQ(scene_.labels->weedOut.back(), last->carId);
        }
        // Each elimination adds a slice, including the one that ends the race. With two cars
        // removed beforehand the limit goes 10, 20, 30 and then 40 after the final check.
        EXPECT_FLOAT_EQ(race->totalUseTime, 10.f * static_cast<float>(c.eliminatedBefore + 2));
        scene_.manager->SetActive(false);
        scene_.cars->SetActive(false);
    }
}

TEST_F(CarManagerTest, EndlessLapsGrantShrinkingAllowancesFromTheMomentOfTheLap) {
    CarManager* race = StartRace(0);
    const float pathLen = race_.road->pathLen;
    EXPECT_FLOAT_EQ(race->totalUseTime, 60.f);
    // The allowance shrinks by 5 seconds a lap and stops at 30, which the repeated last value
    // confirms.
    const float allowances[] = {55.f, 50.f, 45.f, 40.f, 35.f, 30.f, 30.f};
    float now = 50.f;
    for (size_t lap = 0; lap < std::size(allowances); ++lap) {
        SCOPED_TRACE(lap);
        race->playerUseTime = now;
        Player()->moveLen = pathLen * static_cast<float>(lap + 1);
        race->CheckRule();
        // Time left over is not carried along. The first lap ends at 50 seconds, so the new limit
        // is 50 + 55 = 105, not 60 + 55 = 115.
        EXPECT_FLOAT_EQ(race->totalUseTime, now + allowances[lap]);
        EXPECT_FLOAT_EQ(race->totalPathLen, pathLen * static_cast<float>(lap + 2));
        // The next lap ends one second before the new limit, for example at 50 + 55 - 1 = 104, so
        // the run never times out inside the loop.
        now += allowances[lap] - 1.f;
    }
    // The progress bar shows the share of the current lap.
    Player()->circleCount = 8;
    Player()->moveLen = pathLen * 7.25f;
    EXPECT_NEAR(game::PlayerCarControl::Instance->GetPathPercent(), 0.25f, 1e-4f);
    EXPECT_EQ(scene_.controller->deadCalls, 0);
    // Using up the allowance exactly is still allowed; the run ends only once the time goes past
    // it. The end is reported as a death, not a finish, and pauses the game.
    race->playerUseTime = race->totalUseTime;
    race->CheckRule();
    EXPECT_EQ(scene_.controller->deadCalls, 0);
    race->playerUseTime = race->totalUseTime + 0.01f;
    race->CheckRule();
    EXPECT_EQ(scene_.controller->deadCalls, 1);
    EXPECT_TRUE(race->isFinish);
    EXPECT_TRUE(race_.gameData->IsPause());
    EXPECT_EQ(scene_.controller->finishCalls, 0);
}

TEST_F(CarManagerTest, LimitTimeWinsAtTheFinishAndFailsAfterTheAllowance) {
    for (bool inTime : {true, false}) {
        SCOPED_TRACE(inTime);
        // Both passes share one GameData and the first leaves IsWin true. Without this reset the
        // second pass could read the earlier win.
        race_.gameData->IsWin = false;
        CarManager* race = StartRace(4);
        EXPECT_FLOAT_EQ(race->totalUseTime, 30.f);
        race->playerUseTime = inTime ? 29.f : 30.01f;
        Player()->moveLen = inTime ? race->totalPathLen : 10.f;
        race->CheckRule();
        EXPECT_TRUE(race->isFinish);
        EXPECT_EQ(scene_.controller->finishCalls, inTime ? 1 : 0);
        EXPECT_EQ(scene_.controller->deadCalls, inTime ? 0 : 1);
        EXPECT_EQ(race_.gameData->IsWin, inTime);
        scene_.manager->SetActive(false);
        scene_.cars->SetActive(false);
    }
}

TEST_F(CarManagerTest, TheLocalLevelFileIsReadBeforeTheRaceUsesIt) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mr-local-level-" + std::to_string(::getpid()));
    const std::string before = engine::Files::DataDirectory();
    engine::Files::SetDataDirectory(dir.string());
    // The row sets 45 seconds and 2 laps for level 4, against 30 seconds and 1 lap in the table,
    // so either value tells which source was read. Records end in a carriage return.
    engine::Files::WriteTextAtomic(
        engine::Files::DataPath(game::SelfLocalGameLevelData::kFileName),
        std::string(game::SelfLocalGameLevelData::kHeader) + "\r4,test,,45,2,,LimitTime,,,1\r");
    PlayerData& profile = PlayerData::Instance();
    profile.SetSelectedModel(101);
    profile.SetGameMode(PlayerData::GameMode::Level);
    profile.SetSelectedLevel(4);
    // The scene is built here and not through StartRace, because the local-file switch has to be
    // set after the manager exists and before the first step sets up the race.
    scene_ = racetest::BuildRaceScene(race_.world);
    scene_.carManager->isTestSelfLocalLevelData = true;
    race_.gameData->SetIsPause(true);
    race_.Step();
    EXPECT_FLOAT_EQ(scene_.carManager->totalUseTime, 45.f) << "the file's allowance, not the table's 30 s";
    EXPECT_EQ(scene_.carManager->circleCount, 2);
    // The data directory is a global setting, so it is put back before the temporary one is
    // deleted.
    engine::Files::SetDataDirectory(before);
    std::filesystem::remove_all(dir);
}

TEST_F(CarManagerTest, SecondChanceAddsTwentySecondsAndRunsOn) {
    CarManager* race = StartRace(4);
    auto* hud = scene_.manager->AddComponent<RecordingHud>();
    engine::Node* buttons = race_.world.CreateNode("SkillButtons");
    hud->SpeedUpItemData = buttons->AddComponent<game::UIItemData>();
    hud->ShieldItemData = buttons->AddComponent<game::UIItemData>();
    for (game::UIItemData* b : {hud->SpeedUpItemData, hud->ShieldItemData}) b->skillTime = 3.f;
    // One second over the 30-second limit ends the race. Reborn then raises the limit to 30 + 20 =
    // 50, while the clock keeps its 31 seconds and the next step brings it to 31.02.
    race->playerUseTime = 31.f;
    race->CheckRule();
    ASSERT_TRUE(race->isFinish);
    scene_.controller->Reborn();
    EXPECT_FALSE(race->isFinish);
    EXPECT_FLOAT_EQ(race->totalUseTime, 50.f);
    EXPECT_FALSE(race_.gameData->IsPause());
    race_.Step();
    EXPECT_FLOAT_EQ(race->playerUseTime, 31.02f);
    // The skill buttons cool down as if just used.
    EXPECT_TRUE(hud->SpeedUpItemData->coolFlag);
    EXPECT_TRUE(hud->ShieldItemData->coolFlag);
    // 152 steps of 0.02 seconds make 3.04 seconds, just past the 3-second cooldown.
    race_.Step(3 * 50 + 2);
    EXPECT_FALSE(hud->SpeedUpItemData->coolFlag);
}

TEST_F(CarManagerTest, RubberBandActsEveryFortiethStep) {
    CarManager* race = StartRace(1);
    // Starts the count at zero whatever the set-up step left in it, so the fortieth call below is
    // the one that acts.
    race->changeSpeedCal = 0;
    Player()->moveLen = 1000.f;
    Player()->speed = 40.f;
    Car(1)->moveLen = 1151.f;  // 151 ahead: held back
    Car(2)->moveLen = 849.f;   // 151 behind: let go
    Car(3)->moveLen = 1100.f;  // near: back to its own cap
    Car(4)->moveLen = 1100.f;  // near but boosted: left alone
    Car(4)->propCon->isSpeedAdd = true;
    // 33 differs from the three caps expected below, so a car still at 33 was plainly not touched.
    for (size_t i = 1; i < 5; ++i) Car(i)->maxSpeed = 33.f;
    for (int step = 1; step < 40; ++step) race->UpdateOpponentCarSpeedChange();
    for (size_t i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(Car(i)->maxSpeed, 33.f);
    race->UpdateOpponentCarSpeedChange();
    EXPECT_EQ(race->changeSpeedCal, 0);
    EXPECT_FLOAT_EQ(Car(1)->maxSpeed, 20.f);
    EXPECT_FLOAT_EQ(Car(2)->maxSpeed, 110.f);
    EXPECT_FLOAT_EQ(Car(3)->maxSpeed, 38.f);
    EXPECT_FLOAT_EQ(Car(4)->maxSpeed, 33.f);
    // A stunned player holds the leader back to a stop, never into reverse.
    Player()->speed = 0.f;
    // The fortieth call reset the counter, so another full forty are needed. Positions are
    // unchanged because the world is not stepped, which leaves Car(1) still 151 ahead.
    for (int step = 0; step < 40; ++step) race->UpdateOpponentCarSpeedChange();
    EXPECT_FLOAT_EQ(Car(1)->maxSpeed, 0.f);
}

TEST_F(CarManagerTest, RankingQueries) {
    CarManager* race = StartRace(1);
    Player()->moveLen = 500.f;
    Car(1)->moveLen = 500.f;
    Car(2)->moveLen = 400.f;
    Car(3)->moveLen = 620.f;
    Car(4)->moveLen = 560.f;
    // Only cars strictly ahead count. 620 and 560 beat the player's 500 while the car level at 500
    // does not, giving third; with no car above 500 the player ranks first despite three ties.
    EXPECT_EQ(race->GetPlayerRank(), 3);
    Car(3)->moveLen = 500.f;
    Car(4)->moveLen = 500.f;
    EXPECT_EQ(race->GetPlayerRank(), 1);
    Car(4)->moveLen = 560.f;
    Car(3)->moveLen = 620.f;
    const auto& ahead = race->GetPreCarList(Player(), 1);
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead.front(), Car(4));
    // The list runs from the nearest car ahead outwards and may be shorter than asked for: five
    // requested, two returned. The car level with the player is left out, and the leader gets an
    // empty list.
    EXPECT_EQ(race->GetPreCarList(Player(), 5), (std::vector<CarMove*>{Car(4), Car(3)}));
    EXPECT_EQ(race->GetPreCarList(Car(3), 2).size(), 0u);
    // Car 1 is level with the player; the earliest of equally near cars wins.
    EXPECT_EQ(race->GetNearestCar(Player()), Car(1));
    // Car 1 is now 60 behind and car 4 is 60 ahead, so the tie also holds across directions and
    // falls to the earlier car in the list.
    Car(1)->moveLen = 440.f;
    Car(4)->moveLen = 560.f;
    EXPECT_EQ(race->GetNearestCar(Player()), Car(1));
    // Sorted from the back of the field to the front: car 2 at 400 comes first and car 3 at 620
    // last.
    const auto sorted = race->GetCarMoveSortList();
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_EQ(sorted.front(), Car(2));
    EXPECT_EQ(sorted.back(), Car(3));
    race->SetFinalRank();
    EXPECT_EQ(race->finalRank, 3);
    EXPECT_EQ(race_.gameData->rank(), 3);
}

TEST_F(CarManagerTest, WarnsOfTheNearestOpponentBehindWithinReach) {
    CarManager* race = StartRace(1);
    auto* hud = scene_.manager->AddComponent<RecordingHud>();
    struct Case {
        float gap;
        bool shows;
    };
    // Gaps of 20 and 99 warn, 5 is too close and 100 is already out of reach. Each case without a
    // warning follows one with it, so it also proves that the warning is taken down.
    for (Case c : {Case{20.f, true}, Case{5.f, false}, Case{99.f, true}, Case{100.f, false}}) {
        SCOPED_TRACE(c.gap);
        Player()->moveLen = 1000.f;
        Player()->xOffset = 0.f;
        // The other opponents wait ahead at 1200, leaving car 2 as the only one behind.
        for (size_t i = 1; i < 5; ++i) Car(i)->moveLen = 1200.f;
        Car(2)->moveLen = 1000.f - c.gap;
        Car(2)->xOffset = -9.f;
        race->UpdateOpponentTips();
        EXPECT_EQ(hud->showing, c.shows);
        if (c.shows) {
            EXPECT_EQ(hud->carId, Car(2)->carId);
            EXPECT_FLOAT_EQ(hud->distance, c.gap);
            // The side is mirrored: a car at offset -9 with the player at 0 gives 9 / 18 + 0.5 =
            // 1, the upper end of the range.
            EXPECT_FLOAT_EQ(hud->xPercent, 9.f / 18.f + 0.5f);
        }
    }
}

TEST_F(CarManagerTest, RaceTimeCountsOnlyWhileRunning) {
    CarManager* race = StartRace(4);
    // The set-up step may already have moved the clock, so the differences are measured from here.
    // Fifty steps of 0.02 seconds add one second, and fifty paused ones add nothing.
    const float start = race->playerUseTime;
    race_.Step(50);
    EXPECT_NEAR(race->playerUseTime - start, 1.f, 1e-4f);
    race_.gameData->SetIsPause(true);
    race_.Step(50);
    EXPECT_NEAR(race->playerUseTime - start, 1.f, 1e-4f);
}

TEST_F(CarManagerTest, ProgressAndLapAnnouncements) {
    CarManager* race = StartRace(7);
    auto* control = game::PlayerCarControl::Instance;
    ASSERT_NE(control, nullptr);
    const float pathLen = race_.road->pathLen;
    EXPECT_FLOAT_EQ(race->totalPathLen, pathLen * 3.f);
    Player()->moveLen = pathLen * 1.5f;
    EXPECT_FLOAT_EQ(control->GetPathPercent(), 0.5f);
    // Progress is not capped at the finish: 3.3 laps out of 3 give 1.1.
    Player()->moveLen = pathLen * 3.3f;
    EXPECT_GT(control->GetPathPercent(), 1.f);
    // Laps 2 and 3 are announced; lap 4 lies beyond the three laps of the level and must stay
    // silent.
    for (int lap = 2; lap <= 4; ++lap) {
        Player()->circleCount = lap;
        control->FixedUpdate();
    }
    EXPECT_EQ(scene_.labels->laps, (std::vector<int>{2, 3}));
}

}  // namespace
