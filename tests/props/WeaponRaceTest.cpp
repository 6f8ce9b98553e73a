// Whole races on shipped levels with every car firing props all the time: nothing fails, the
// weapons out on the road stay below a fixed bound, and all of them go back to "ItemPool".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/SpawnPool.h"
#include "game/data/GameLevelData.h"
#include "game/data/Names.h"
#include "game/props/PropControl.h"
#include "race/RaceDriver.h"

using game::GameLevelModel;

namespace {

// Every `period` seconds each racing car gets a random prop; the player uses it at once, the
// opponents after their own delay.
class PropHandout : public engine::Component {
  public:
    float period = 2.f;
    bool active = true;
    int handedOut = 0;

    void Update() override {
        if (!active || !game::CarManager::Instance) return;
        since_ += engine::Time::deltaTime;
        if (since_ < period) return;
        since_ = 0.f;
        for (game::CarPropState* state : game::CarManager::Instance->propConList) {
            auto* props = dynamic_cast<game::PropControl*>(state);
            if (!props || !props->node()->activeInHierarchy()) continue;
            props->GetProp(engine::Random::Range(11, 26));
            if (props->isPlayer) props->UseCurProp();
            ++handedOut;
        }
    }

  private:
    float since_ = 0.f;
};

int FirstLevelOf(GameLevelModel rule) {
    const game::GameLevelData& levels = game::GameLevelData::Instance();
    for (const std::string& id : levels.GetRowIds()) {
        GameLevelModel m;
        if (levels.TryGetGameLevelModel(std::stoi(id), m) && m == rule) return std::stoi(id);
    }
    return 0;
}

int WeaponsOut(engine::SpawnPool& pool, bool withPeels) {
    int n = 0;
    for (std::string_view name : game::names::kWeapons)
        if (withPeels || name != game::names::kBananaPeel) n += pool.SpawnedCount(name);
    return n;
}

TEST(WeaponRaceTest, PropsFiredAllRaceLongStayBoundedAndReturnToThePool) {
    // Five cars firing one prop every 2 s each: a handful of bombs, shells and missiles at once.
    constexpr int kMostWeaponsOut = 80;
    for (GameLevelModel rule : {GameLevelModel::Rank, GameLevelModel::Weedout}) {
        SCOPED_TRACE(std::string(game::GameLevelModelName(rule)));
        racetest::DriverOptions options;
        options.level = FirstLevelOf(rule);
        // A hero fast enough not to be the first one knocked out of the elimination race.
        if (rule == GameLevelModel::Weedout) options.hero = 105;
        ASSERT_GT(options.level, 0);
        engine::LogCapture log;
        racetest::RaceDriver driver(options);
        ASSERT_TRUE(driver.Ready());
        auto* handout = driver.scene().manager->AddComponent<PropHandout>();
        engine::SpawnPool& pool = driver.world().pools().Get("ItemPool");
        auto frames = [&](float seconds) {
            int most = 0;
            for (float t = 0.f; t < seconds && !driver.scene().controller->Decided(); t += 1.f / 30.f) {
                driver.Frame();
                most = std::max(most, WeaponsOut(pool, true));
            }
            return most;
        };
        int most = frames(15.f);
        EXPECT_GE(handout->handedOut, 14);
        // Ten seconds outlast every weapon's life (the longest carried one lasts 6 s); only peels
        // nobody has driven over are still on the road.
        handout->active = false;
        frames(10.f);
        ASSERT_FALSE(driver.scene().controller->Decided());
        EXPECT_EQ(WeaponsOut(pool, false), 0);
        handout->active = true;
        most = std::max(most, frames(1000.f));
        EXPECT_LT(most, kMostWeaponsOut);
        const racetest::RaceResult r = driver.Run();
        EXPECT_TRUE(r.decided);
        EXPECT_GT(driver.gameData()->itemUseCount(), 10);
    }
}

}  // namespace
