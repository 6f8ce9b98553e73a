#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "engine/Random.h"
#include "game/flow/Autopilot.h"
#include "game/flow/GameController.h"
#include "game/props/PropControl.h"
#include "game/props/RandomProp.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/PlayerCarControl.h"
#include "game/track/RoadPathManager.h"

namespace {

struct AutopilotRace {
    bool finished = false;
    bool won = false;
    bool dead = false;
    int rank = 0;
    int laps = 0;
    int boxes = 0;
    int taken = 0;
    int lost = 0;
    int fired = 0;
    float seconds = 0.f;
};

// One race of the shipped level `level` with the autopilot at the wheel, started as the
// countdown starts it, run until the rule decides.
AutopilotRace RunRace(int level, int hero, uint32_t seed) {
    gametest::GameWorld game;
    game::PlayerData& profile = game::PlayerData::Instance();
    profile.SetGameMode(game::PlayerData::GameMode::Level);
    profile.SetSelectedLevel(level);
    profile.SetSelectedModel(hero);
    engine::Random::InitState(seed);
    game::GlobalConst::SceneName = game::SceneType::GameScene;
    game.world->scenes().LoadSceneNow("GameScene");
    auto* pilot = game.world->CreateNode("Autopilot")->AddComponent<game::Autopilot>();
    game.FramesWhile([] { return !game::CarManager::Instance || !game::CarManager::Instance->isStart; }, 30);
    AutopilotRace r;
    game::CarManager* race = game::CarManager::Instance;
    if (!race || !race->isStart) return r;
    game::GameController::Instance->StartGo();
    int held = 0;
    game.FramesWhile(
        [&] {
            const auto* props =
                dynamic_cast<const game::PropControl*>(game::PlayerCarControl::Instance->propCon);
            if (props->curHavePropId != held) {
                if (props->curHavePropId != 0) {
                    ++r.taken;
                    if (dynamic_cast<const game::RandomProp*>(props->item)) ++r.boxes;
                    if (held != 0) ++r.lost;
                }
                held = props->curHavePropId;
            }
            return !game::GameData::Instance->IsPause() && !race->isFinish && race->finalRank == 0 &&
                   race->playerUseTime < 1200.f;
        },
        1200 * 30);
    r.finished = race->isFinish || game::GameData::Instance->IsWin || race->finalRank > 0;
    r.won = game::GameData::Instance->IsWin;
    r.dead = !r.finished;
    r.rank = race->finalRank;
    r.laps = static_cast<int>(race->playerCarMove->moveLen / game::RoadPathManager::Instance->pathLen);
    r.fired = pilot->propsFired;
    r.seconds = race->playerUseTime;
    return r;
}

// The product's autopilot on the shipped ranked races of the first two levels (one lap, then
// two laps and more traffic), two seeds each: it finishes, it wins with the starting hero, it
// takes at least a prop box per lap and fires every prop it takes.
TEST(AutopilotTest, FinishesAndWinsTakingPropBoxesAndFiringEveryProp) {
    for (int level : {1, 2}) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            AutopilotRace r = RunRace(level, 101, seed);
            EXPECT_TRUE(r.finished);
            EXPECT_TRUE(r.won);
            EXPECT_GE(r.laps, 1);
            EXPECT_GE(r.boxes, r.laps);
            EXPECT_EQ(r.lost, 0);
            EXPECT_EQ(r.fired, r.taken);
        }
    }
}

}  // namespace
