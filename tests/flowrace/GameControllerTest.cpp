#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/AudioBackend.h"
#include "engine/AudioController.h"
#include "engine/AudioNullBackend.h"
#include "engine/AudioObject.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "game/ProcessState.h"
#include "game/flow/GameController.h"
#include "game/flow/HintInGameControllor.h"
#include "game/profile/PlayerData.h"
#include "game/props/CreatePropManager.h"
#include "game/race/CarCameraFollow.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "race/RaceTestSupport.h"
#include "race/StandInBoxes.h"

using game::GameController;
using game::HintInGameControllor;
using game::PlayerData;
using game::UISceneModuleType;

namespace {

// The race scene's flow parts: "Manager" with the controller and the pickup layout, "Car" with
// a stand-in player car, the camera and the box manager.
class GameControllerTest : public ::testing::Test {
  protected:
    // The members, the race world among them, are already built when this body runs.
    GameControllerTest() {
        auto null = std::make_unique<engine::AudioNullBackend>();
        engine::AudioBackend::Install(std::move(null));
        PlayerData& profile = PlayerData::Instance();
        profile.SetSoundState(true);
        profile.SetMusicState(true);
        // The start test looks for this 4 in its log line.
        profile.SetSelectedLevel(4);
        game::GlobalConst::Reset();
        game::GlobalConst::FirstIn = false;
        // The race is held from the outset, so a test that needs it running clears the flag
        // itself.
        race.gameData->SetIsPause(true);

        engine::Node* boxesNode = race.world.CreateNode("GameUIManager");
        boxes = boxesNode->AddComponent<game::GameUIManager>();
        manager = race.world.CreateNode("Manager");
        controller = manager->AddComponent<GameController>();
        // Placed below "Manager", so switching that node off takes the pickups with it. The boxes
        // and the camera hang under neither "Manager" nor "Car" and stay active when the scene is
        // cleared.
        pickups =
            race.world.CreateNode("CreatePropManager", manager)->AddComponent<game::CreatePropManager>();
        pickups->runState = game::CreatePropManager::State::TestList;
        carRoot = race.world.CreateNode("Car");
        engine::Node* car = race.world.CreateNode("PlayerStandIn", carRoot);
        camera = race.world.CreateNode("MainCamera")->AddComponent<game::CarCameraFollow>();
        camera->target = car;
        camera->carMove = car->AddComponent<game::CarMove>();
        racetest::StandInBoxes::Create(boxes);
        // Gives the new components 0.4 s of frames to start. The box type is set afterwards, so
        // each test begins from the same box whatever those frames opened.
        race.Step(20);
        boxes->curBoxType = UISceneModuleType::GamePlayerUI;
    }
    ~GameControllerTest() override {
        // A test may end with the tweens still held, and that hold would carry over into the next
        // test. The world still exists at this point, as members are destroyed after this body.
        engine::Tweens::ResumeAll();
        engine::AudioBackend::Shutdown();
        game::ResetProcessState();
    }

    // Seconds of frames of 0.02 s.
    void Run(float seconds) { race.Step(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // Declared before the race world, as the tables are, so both are set up before it and outlive
    // it.
    racetest::StandInBoxes standIns;
    racetest::RaceTables tables;
    racetest::RaceWorld race;
    game::GameUIManager* boxes = nullptr;
    engine::Node* manager = nullptr;
    GameController* controller = nullptr;
    game::CreatePropManager* pickups = nullptr;
    engine::Node* carRoot = nullptr;
    game::CarCameraFollow* camera = nullptr;
};

TEST_F(GameControllerTest, TheSceneStartsPausedAndGoesAfterTheSweepAndCountdown) {
    EXPECT_TRUE(game::GlobalConst::IsReady);
    EXPECT_TRUE(race.gameData->IsPause());
    EXPECT_EQ(GameController::Instance, controller);
    engine::LogCapture log;
    controller->StartFromLoading();
    // The literal is split in two because a hex escape takes in every hex digit that follows, so
    // the 4 would otherwise become part of the last escape.
    EXPECT_TRUE(
        log.Contains("Start the level\xEF\xBC\x9A"
                     "4"));
    // After 0.3 s the camera sweep is under way. By 3.9 s in all the skill box is up, yet the race
    // stays paused until StartGo is called.
    Run(0.3f);
    EXPECT_TRUE(camera->isStartAnim);
    Run(3.6f);
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::GameSkill);
    EXPECT_TRUE(race.gameData->IsPause());
    controller->StartGo();
    EXPECT_FALSE(race.gameData->IsPause());
    // Endless runs are reported as level 0.
    PlayerData::Instance().SetGameMode(PlayerData::GameMode::WuJin);
    // Level 4 is still selected in the profile, so the 0 comes from the game mode alone.
    EXPECT_EQ(GameController::ReportedLevel(), 0);
}

TEST_F(GameControllerTest, PauseHoldsTheMusicAndTheSoundsAndResumeLetsThemGo) {
    race.gameData->SetIsPause(false);
    game::AudioManger* audio = game::AudioManger::Instance();
    // Music and a sound are both started, because the pause has to reach each of them.
    audio->PlayMusic(game::AudioManger::MusicName::GameBackground);
    audio->PlaySound(game::AudioManger::SoundName::Bomb);
    engine::AudioController* toolkit = game::AudioManger::AudioPool->GetComponent<engine::AudioController>();
    // Without a playing object the loops below would pass without checking anything.
    ASSERT_FALSE(toolkit->GetPlayingAudioObjects().empty());
    controller->PauseGame();
    EXPECT_TRUE(race.gameData->IsPause());
    ASSERT_NE(toolkit->currentMusic(), nullptr);
    EXPECT_TRUE(toolkit->currentMusic()->IsPaused());
    for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects()) {
        // While paused, only this category is checked, the music having been checked on its own.
        // After resuming, every playing object must be running again.
        if (o->category() == "Sound") {
            EXPECT_TRUE(o->IsPaused()) << o->id();
        }
    }
    controller->ResumeGame();
    EXPECT_FALSE(race.gameData->IsPause());
    EXPECT_FALSE(toolkit->currentMusic()->IsPaused());
    for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects()) EXPECT_FALSE(o->IsPaused()) << o->id();
}

TEST_F(GameControllerTest, DeadIsIgnoredWhilePausedAndOtherwiseOffersTheSecondChance) {
    // The pause box is open: nothing happens.
    controller->Dead();
    // Longer than the 0.8 s within which the box opens in the second half, so a wrongly accepted
    // death would show.
    Run(1.f);
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::GamePlayerUI);

    race.gameData->SetIsPause(false);
    float value = 0.f;
    // Linear from 0 to 1 in 2 s, so the value tells how long the tween has run: 0.8 s without a
    // hold would give 0.4, and 1 s after the resume gives about 0.5.
    engine::Tweens::Value(0.f, 1.f, 2.f, [&](float v) { value = v; }).SetEase(engine::Ease::Linear);
    controller->Dead();
    EXPECT_TRUE(race.gameData->IsPause());
    // The two checks place the opening of the box between 0.6 s and 0.8 s after the death.
    Run(0.6f);
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::GamePlayerUI);
    Run(0.2f);
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::GameReborn);
    // Running tweens are held until the second chance is taken.
    EXPECT_LT(value, 0.05f);
    controller->Reborn();
    EXPECT_FALSE(race.gameData->IsPause());
    Run(1.f);
    EXPECT_GT(value, 0.4f);
}

TEST_F(GameControllerTest, AfterTheHintEndlessGoesToTheScoreScreenAndLevelsToTheStandings) {
    struct Case {
        bool endless;
        bool win;
        UISceneModuleType after;
    };
    const Case cases[] = {{true, true, UISceneModuleType::GameEndingScore},
                          {true, false, UISceneModuleType::GameEndingScore},
                          {false, true, UISceneModuleType::GameRank},
                          {false, false, UISceneModuleType::GameRank}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.endless ? "endless" : "level") + (c.win ? " win" : " loss"));
        PlayerData::Instance().SetGameMode(c.endless ? PlayerData::GameMode::WuJin
                                                     : PlayerData::GameMode::Level);
        // All four cases share one fixture. An endless run leaves the pickups disabled, the race
        // paused and both nodes inactive, so everything is switched back on first.
        pickups->SetEnabled(true);
        race.gameData->SetIsPause(false);
        manager->SetActive(true);
        carRoot->SetActive(true);
        boxes->curBoxType = UISceneModuleType::GamePlayerUI;
        controller->FinishGame(c.win);
        EXPECT_EQ(race.gameData->IsWin, c.win);
        EXPECT_FALSE(pickups->enabled());
        EXPECT_EQ(boxes->curBoxType, UISceneModuleType::HintInGame);
        // One frame is enough for the handover here, whereas the real hint in the next test holds
        // it back for three seconds.
        race.Step();
        EXPECT_EQ(boxes->curBoxType, c.after);
        // Only an endless run is paused at this point; after a level the race goes on behind the
        // standings.
        EXPECT_EQ(race.gameData->IsPause(), c.endless);
        if (c.endless) {
            // The nodes are cleared after a delay, so they are looked at only once it has surely
            // passed.
            Run(0.9f);
            EXPECT_FALSE(manager->activeSelf());
            EXPECT_FALSE(carRoot->activeSelf());
        }
    }
}

TEST_F(GameControllerTest, TheResultHintStaysForItsTimeThenHandsOver) {
    engine::Node* hintNode = race.world.CreateNode("HintInGame");
    auto* hint = hintNode->AddComponent<HintInGameControllor>();
    hint->Init();
    // Switched off first, so that it is Show that brings it up. FinishGame must still find the
    // hint and fill it in while it is inactive.
    hintNode->SetActive(false);
    PlayerData::Instance().SetGameMode(PlayerData::GameMode::Level);
    controller->FinishGame(true);
    EXPECT_EQ(hint->hintType, HintInGameControllor::HintType::Win);
    EXPECT_FLOAT_EQ(hint->modelDelayHideTime, 3.f);
    // The box manager shows the box it holds; this one is shown the way it would be.
    hint->Show();
    // Checked at 2.9 s and again at 3.1 s, on either side of the 3 s the hint stays.
    Run(2.9f);
    EXPECT_TRUE(hintNode->activeSelf());
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::HintInGame);
    Run(0.2f);
    EXPECT_FALSE(hintNode->activeSelf());
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::GameRank);

    int calls = 0;
    hint->InitData(HintInGameControllor::HintType::Fail, [&]() { ++calls; });
    EXPECT_FLOAT_EQ(hint->modelDelayHideTime, 3.f);
    // Replaces the data set just before, so the callback given with Fail must not run. Both
    // callbacks count in the same variable, and the total of 1 also shows that the later Hide does
    // not call again.
    hint->InitData(HintInGameControllor::HintType::DeadFly, [&]() { ++calls; });
    EXPECT_FLOAT_EQ(hint->modelDelayHideTime, 2.f);
    hint->Show();
    Run(2.1f);
    hint->Hide();
    EXPECT_EQ(calls, 1);
}

TEST_F(GameControllerTest, TheScoreScreenClearsTheSceneAfterItsDelay) {
    race.gameData->SetIsPause(false);
    controller->ShowEndGame();
    EXPECT_TRUE(race.gameData->IsPause());
    EXPECT_EQ(boxes->curBoxType, UISceneModuleType::GameEndingScore);
    // The scene must still be there after 0.7 s and be gone by 0.9 s.
    Run(0.7f);
    EXPECT_TRUE(manager->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(manager->activeSelf());
    EXPECT_FALSE(carRoot->activeSelf());
}

TEST_F(GameControllerTest, RestartLoadsTheRaceSceneAgain) {
    int built = 0;
    // Replaces the real scene with a counter, so a load can be seen without building anything.
    race.world.scenes().Register("GameScene", [&](engine::World&) { ++built; });
    // The restart writes the profile: into a directory of this test's own.
    const std::string before = engine::Files::DataDirectory();
    std::string dir = (std::filesystem::temp_directory_path() / "mr-flowrace-restart-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs the string's own
    // buffer, and dir holds the real path afterwards.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    engine::Files::SetDataDirectory(dir);
    controller->RestartGame();
    // Put back before the checks, so a failing one cannot leave later tests writing to the removed
    // directory.
    engine::Files::SetDataDirectory(before);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(game::GlobalConst::SceneName, game::SceneType::GameScene);
    // The scene name is checked before any frame has run, the load only after eight of them. The
    // count must be exactly one, so a second load would fail too.
    race.Step(8);
    EXPECT_EQ(built, 1);
}

}  // namespace
