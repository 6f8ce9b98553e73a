/*
 * Drives the loading screen inside the test process, stepping a world with both scenes by 1/30 s a
 * frame. A load has two phases: a progress run that shows a new percentage each frame, then a wait
 * until the new scene reports itself ready, and only then does the screen go. The tests follow
 * this through the page's static instance, the ready flags in GlobalConst and a probe that records
 * the percentages. A world has to be booted and stepped once before the page is used, so LoadRace
 * comes after a boot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "game/flow/GameController.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIManager.h"

namespace {

using game::GlobalConst;
using game::LoadingPage;
using game::UISceneModuleType;

// Notes the loading screen's percentage once per frame, after every Update.
class ProgressProbe : public engine::Component {
  public:
    // Holds a text only when it differs from the last one recorded, so frames spent waiting at
    // "100%" add a single entry. A test that looks at a second load clears it first.
    std::vector<std::string> seen;
    void LateUpdate() override {
        const LoadingPage* page = LoadingPage::Instance;
        if (!page || !page->IsShowing() || !page->ProgressText) return;
        if (seen.empty() || seen.back() != page->ProgressText->text) seen.push_back(page->ProgressText->text);
    }
};

// Every test gets a new GameWorld, which resets the process-wide game state when it is made and
// again when it is destroyed.
class LoadingPageTest : public ::testing::Test {
  protected:
    LoadingPageTest() {
        // The probe is created before any scene is loaded and has to survive every scene change,
        // as `probe` is a plain pointer to a component that its node owns.
        engine::Node* n = game.world->CreateNode("Probe");
        n->DontDestroyOnLoad();
        probe = n->AddComponent<ProgressProbe>();
    }

    // Boots into the menu and runs until the loading screen has gone.
    void BootToMenu() {
        game.Boot();
        game.Frames();
        ASSERT_NE(game.Loading(), nullptr);
        // FramesWhile gives up after 3000 frames, 100 s of game time, so a screen that never goes
        // fails at the next line instead of hanging the test.
        game.FramesWhile([&] { return game.Loading()->IsShowing(); });
        ASSERT_FALSE(game.Loading()->IsShowing());
    }

    // What the level box does: choose level 1 with the first hero and load the race.
    void LoadRace() {
        game::PlayerData& profile = game::PlayerData::Instance();
        profile.SetGameMode(game::PlayerData::GameMode::Level);
        profile.SetSelectedLevel(1);
        // LoadScene takes no argument and reads its target from here, so the name has to be set
        // before the call.
        GlobalConst::SceneName = game::SceneType::GameScene;
        game.Loading()->LoadScene();
    }

    // Ten texts from 5% to 50% in steps of five, then fifty from 51% to 100% in steps of one: 60
    // texts, and so 60 frames at one a frame.
    static std::vector<std::string> ExpectedSteps() {
        std::vector<std::string> steps;
        for (int p = 5; p <= 50; p += 5) steps.push_back(std::to_string(p) + "%");
        for (int p = 51; p <= 100; ++p) steps.push_back(std::to_string(p) + "%");
        return steps;
    }

    gametest::GameWorld game;
    ProgressProbe* probe = nullptr;
};

TEST_F(LoadingPageTest, FirstStartRunsTheProgressFromFiveToAHundredThenOpensTheMainMenu) {
    game.Boot();
    int frames = 0;
    game.Frames();
    ++frames;
    ASSERT_NE(game.Loading(), nullptr);
    EXPECT_TRUE(game.Loading()->IsShowing());
    EXPECT_FALSE(game::PublicSceneObject::Instance()->IsReceiveAndroidBackKeyEvent());
    // The run is one step a frame, whatever the scene's own loading does meanwhile.
    frames += game.FramesWhile([&] { return game.Loading()->CompletedRuns() == 0; });
    EXPECT_EQ(probe->seen, ExpectedSteps());
    EXPECT_NEAR(game.Loading()->ProgressBar->fillAmount, 1.f, 1e-6f);
    // The 60 frames are the 60 expected texts; up to 8 more are allowed for starting and finishing
    // the run.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 60 + 8);
    // The end of the progress run alone does not take the screen down.
    EXPECT_TRUE(game.Loading()->IsShowing());
    // Then the ready check every 0.2 s: the menu's first boxes exist, so it lands at once.
    game.FramesWhile([&] { return game.Loading()->IsShowing(); }, 30);
    EXPECT_FALSE(game.Loading()->IsShowing());
    ASSERT_NE(game::UIManager::Instance, nullptr);
    EXPECT_EQ(game::UIManager::Instance->curBoxType, UISceneModuleType::MainInterface);
    EXPECT_TRUE(game::PublicSceneObject::Instance()->IsReceiveAndroidBackKeyEvent());
    EXPECT_EQ(game.Loading()->CompletedRuns(), 1);
}

TEST_F(LoadingPageTest, ProgressTextIsTheShortestNumberWithAPercentSign) {
    EXPECT_EQ(LoadingPage::ProgressLabel(5.f), "5%");
    EXPECT_EQ(LoadingPage::ProgressLabel(55.f), "55%");
    EXPECT_EQ(LoadingPage::ProgressLabel(100.f), "100%");
    EXPECT_EQ(LoadingPage::ProgressLabel(2.5f), "2.5%");
}

TEST_F(LoadingPageTest, LoadingTheRaceSavesTheProfileAndStartsTheRaceOnlyOnceTheSceneIsReady) {
    BootToMenu();
    // Drops the percentages of the menu's load, so that the comparison below sees those of the
    // race alone.
    probe->seen.clear();
    const std::string profileFile = engine::Files::DataPath(game::PlayerData::DataFileName);
    // With the old file gone, finding one after LoadRace proves that this load wrote it. No frame
    // runs in between, so the save happens within the call.
    std::filesystem::remove(profileFile);
    LoadRace();
    EXPECT_TRUE(engine::Files::Exists(profileFile));
    EXPECT_TRUE(game.Loading()->IsShowing());
    // The flag has to be down before the first frame, or the page could take the race scene for
    // ready before it exists.
    EXPECT_FALSE(GlobalConst::IsReady);
    EXPECT_FALSE(game::PublicSceneObject::Instance()->IsReceiveAndroidBackKeyEvent());
    // Back while loading reaches nobody: the menu stays as it was.
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    game.Frames();
    engine::Input::PushKey(engine::KeyCode::Escape, false);

    bool startedBehindTheScreen = false;
    // The condition is evaluated before each frame, which makes it a place to watch for the moment
    // when the race is ready while the screen still covers it.
    game.FramesWhile([&] {
        if (game::GameController::Instance && GlobalConst::IsReady && game.Loading()->IsShowing())
            startedBehindTheScreen = true;
        return game.Loading()->IsShowing();
    });
    EXPECT_TRUE(startedBehindTheScreen);
    EXPECT_EQ(probe->seen, ExpectedSteps());
    EXPECT_EQ(GlobalConst::SceneName, game::SceneType::GameScene);
    // The menu's manager has gone with its scene and the race's own has taken over.
    EXPECT_EQ(game::UIManager::Instance, nullptr);
    ASSERT_NE(game::GameUIManager::Instance, nullptr);
    ASSERT_NE(game::CarManager::Instance, nullptr);
    EXPECT_TRUE(game::CarManager::Instance->isStart);
    EXPECT_TRUE(game::PublicSceneObject::Instance()->IsReceiveAndroidBackKeyEvent());
    // The landing: the HUD on top and the camera's sweep round the car, which ends in the countdown.
    EXPECT_EQ(game::GameUIManager::Instance->curBoxType, UISceneModuleType::GamePlayerUI);
    ASSERT_NE(game::CarCameraFollow::Instance, nullptr);
    game.FramesWhile(
        [&] { return game::GameUIManager::Instance->curBoxType != UISceneModuleType::GameSkill; }, 200);
    EXPECT_EQ(game::GameUIManager::Instance->curBoxType, UISceneModuleType::GameSkill);
}

TEST_F(LoadingPageTest, FramesAreToSpareOnlyWhileTheScreenWaitsAfterItsProgressRun) {
    // Frames of the progress run count, so the renderer's warm-ups wait for the frames after it.
    auto spareDuring = [&](auto&& showing) {
        bool spareWhileRunning = false, spareAfterRun = false;
        game.FramesWhile([&] {
            const bool run = game.Loading()->ProgressText->text != "100%";
            (run ? spareWhileRunning : spareAfterRun) |= engine::Application::framesToSpare;
            // Asked last, so the state is noted even on the pass that finds the screen gone.
            return showing();
        });
        EXPECT_FALSE(spareWhileRunning);
        EXPECT_TRUE(spareAfterRun);
        EXPECT_FALSE(engine::Application::framesToSpare) << "still set once the screen is down";
    };
    game.Boot();
    game.Frames();
    ASSERT_NE(game.Loading(), nullptr);
    spareDuring([&] { return game.Loading()->IsShowing(); });
    LoadRace();
    // Starting a new load must not set the flag, even before a frame has run.
    EXPECT_FALSE(engine::Application::framesToSpare);
    spareDuring([&] { return game.Loading()->IsShowing(); });
}

TEST_F(LoadingPageTest, EachLoadShowsTheNextTip) {
    BootToMenu();
    // A copy, because the label's text changes with the next load.
    const std::string first = game.Loading()->TipText->text;
    EXPECT_EQ(first, LoadingPage::TipFor(0));
    LoadRace();
    const std::string second = game.Loading()->TipText->text;
    EXPECT_EQ(second, LoadingPage::TipFor(1));
    EXPECT_NE(second, first);
    // Round and round: after the last tip comes the first again.
    const int count = static_cast<int>(LoadingPage::Tips().size());
    EXPECT_GE(count, 5);
    // With five tips, TipFor(5) is TipFor(0) again.
    EXPECT_EQ(LoadingPage::TipFor(count), LoadingPage::TipFor(0));
    for (const std::string& tip : LoadingPage::Tips()) EXPECT_FALSE(tip.empty());
}

TEST_F(LoadingPageTest, TheLoadingScreenStaysUpWhileTheNewSceneNeverGetsReady) {
    BootToMenu();
    // A race scene without its controller never says it is ready.
    game.world->scenes().Register("GameScene", [](engine::World& w) { w.CreateNode("Empty"); });
    LoadRace();
    // 600 frames are 20 s. The progress run needs about 2 s of them, and the rest is spent waiting
    // for a scene that never reports.
    game.Frames(600);
    EXPECT_TRUE(game.Loading()->IsShowing());
    // One run for the menu and one for this load: the progress reaches its end even though the
    // scene is not ready.
    EXPECT_EQ(game.Loading()->CompletedRuns(), 2);
    EXPECT_FALSE(game::PublicSceneObject::Instance()->IsReceiveAndroidBackKeyEvent());
    // Once the flags come the waiting screen lands.
    GlobalConst::IsReady = true;
    GlobalConst::IsUIReady = true;
    // Eight frames are about 0.27 s, enough for one 0.2 s check to see both flags.
    game.Frames(8);
    EXPECT_FALSE(game.Loading()->IsShowing());
}

TEST_F(LoadingPageTest, AnUnknownSceneIsLoggedAndTheCurrentSceneStays) {
    BootToMenu();
    // In place before LoadScene, so that the message is caught whenever the load writes it.
    engine::LogCapture log;
    GlobalConst::SceneName = static_cast<game::SceneType>(7);
    game.Loading()->LoadScene();
    // 120 frames are twice the length of the progress run, so the screen is judged well after its
    // run could have ended.
    game.Frames(120);
    EXPECT_TRUE(log.Contains("cannot be loaded"));
    EXPECT_NE(game::UIManager::Instance, nullptr);
    EXPECT_TRUE(game.Loading()->IsShowing());
}

}  // namespace
