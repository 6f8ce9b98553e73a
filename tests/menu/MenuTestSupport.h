#pragma once
// The menu's boxes as the game builds them: a world that boots into the menu scene (or builds the
// race scene's UI alone) over a throw-away profile, a small hero table with chosen prices, and a
// wall clock fixed at a known moment; and the menu scene as the program boots it, for the level map
// and level-info tests (MenuScene).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTables.h"
#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/UIButton.h"
#include "game/GameTestSupport.h"
#include "game/ProcessState.h"
#include "game/data/ModelData.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LevelSelectControllor.h"
#include "game/menu/LevelSelectItem.h"
#include "game/menu/LockTipControllor.h"
#include "game/menu/MenuBoxes.h"
#include "game/menu/UISceneBuilder.h"
#include "game/models/HeroCarModels.h"
#include "game/models/SpriteModels.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISceneSetup.h"
#include "profile/ProfileTestSupport.h"

namespace menutest {

constexpr float kFrame = 1.f / 30.f;
// 2026-01-15 10:00:00 UTC: a winter day, far from any change of daylight saving.
constexpr int64_t kMoment = 1'768'471'200;

using testtables::Rows;

// One hero type's five rows: `prices[i]` is the price of reaching level i + 1 ("Coin:300",
// "Jewel:20", "Strength:2"), the stats grow with the level.
inline std::vector<std::string> HeroRows(int type, const std::string& name,
                                         const std::vector<std::string>& prices, int maxLevel = 5,
                                         int skillLevel = 3) {
    std::vector<std::string> rows;
    for (int level = 1; level <= 5; ++level) {
        const std::string& price = prices[static_cast<size_t>(level - 1)];
        const size_t colon = price.find(':');
        rows.push_back(std::to_string(game::IDTool::MakeModelId(type, level)) + "," + name +
                       ",OrvaneKart,KestranOrvane," + price.substr(0, colon) + "," + price.substr(colon + 1) +
                       ",head_orvane,role_orvane," + std::to_string(40 + level * 2) + ",0." +
                       std::to_string(3 + level) + "," + std::to_string(5 + level) + "," +
                       std::to_string(maxLevel) + "," + std::to_string(skillLevel) +
                       ",Afterburner,skill_afterburner,Longer speed-ups.,True");
    }
    return rows;
}

// Installs a hero table for the lifetime of the object.
class HeroTable {
  public:
    explicit HeroTable(const std::vector<std::vector<std::string>>& heroes) {
        std::vector<std::string> rows = {
            "Id,Name,PrefabName,KestranSound,UpgradeCostType,UpgradeCost,PlayerIcon,RoleIcon,RunSpeed,"
            "Acceleration,ShapeTime,MaxLevel,SkillLevel,LevelSkill,LevelSkillIcon,LevelSkillDesc,IsUse"};
        for (const auto& hero : heroes) rows.insert(rows.end(), hero.begin(), hero.end());
        text_ = Rows(rows);
        game::ModelData::ResetInstance(std::make_unique<game::ModelData>(game::TableText{text_}));
    }
    ~HeroTable() { game::ModelData::ResetInstance(); }
    HeroTable(const HeroTable&) = delete;
    HeroTable& operator=(const HeroTable&) = delete;

  private:
    std::string text_;
};

// A fresh process state, a throw-away profile and the wall clock at kMoment.
class MenuState {
  public:
    MenuState() {
        game::ResetProcessState();
        engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
        engine::WallClock::Set(static_cast<double>(kMoment));
    }
    ~MenuState() {
        engine::AudioBackend::Shutdown();
        game::ResetProcessState();
    }
    MenuState(const MenuState&) = delete;
    MenuState& operator=(const MenuState&) = delete;

    game::PlayerData& Profile() { return game::PlayerData::Instance(); }
    int Item(game::PlayerData::ItemType type) { return Profile().GetItemNum(type); }

    profiletest::TempDataDir data;
};

// A world of one of the two scenes' UI, with every box of the menu whose template exists.
class SceneWorld : public MenuState {
  public:
    SceneWorld() { world = std::make_unique<engine::World>(); }
    ~SceneWorld() { world.reset(); }

    // The menu scene as the game boots it (the loading screen included); runs until every box
    // exists.
    game::UIManager* BootMenu() {
        game::UISceneBuilder::RegisterScenes(*world);
        world->scenes().LoadSceneNow(game::SceneTypeName(game::SceneType::UIScene));
        Frames(150);
        return game::UIManager::Instance;
    }
    // The race scene's box manager and boxes without a race.
    game::GameUIManager* BuildRaceUI() {
        game::UISceneBuilder::RegisterTemplates();
        game::HeroCarModels::Register();
        game::GlobalConst::SceneName = game::SceneType::GameScene;
        auto* manager =
            static_cast<game::GameUIManager*>(game::UISceneSetup::Build(*world, game::SceneType::GameScene));
        Frames();
        manager->Init();
        Frames(60);
        return manager;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    // One frame during which the wall clock moves on `seconds`.
    void Wait(float seconds) { world->Step(kFrame, seconds); }

    std::unique_ptr<engine::World> world;
};

using Item = game::PlayerData::ItemType;

class MenuScene : public ::testing::Test {
  protected:
    game::PlayerData& profile() { return game::PlayerData::Instance(); }

    // Boots into the menu and runs until the loading screen has gone and every box exists.
    void Boot() {
        game.Boot();
        game.Frames();
        ASSERT_NE(game.Loading(), nullptr);
        game.FramesWhile([&] { return game.Loading()->IsShowing(); });
        game.Frames(40);
        ASSERT_NE(boxes(), nullptr);
        ASSERT_NE(map(), nullptr);
        ASSERT_NE(info(), nullptr);
    }

    game::UIManager* boxes() const { return game::UIManager::Instance; }
    game::LevelSelectControllor* map() const { return game::LevelSelectControllor::Instance; }
    game::LevelInfoControllor* info() const { return game::LevelInfoControllor::Instance; }

    // The map's button of a level (1-based).
    game::LevelSelectItem* Level(int level) const {
        engine::Node* n = map()->LevelItemContainer->Find("LevelItem" + std::to_string(level));
        return n ? n->GetComponent<game::LevelSelectItem>() : nullptr;
    }

    // Opens the level info of `level` as a press on the map does.
    void OpenLevelInfo(int level) {
        info()->InitData(level);
        boxes()->ShowModule(game::UISceneModuleType::LevelInfo);
        game.Frames(20);
    }

    gametest::GameWorld game;
};

}  // namespace menutest
