#pragma once
// A race scene with its real boxes: the race tables of the race tests (a ring road, five heroes,
// the levels given), a level table with missions and star awards, the shipped profile template
// in a throw-away data directory, the race's cars and referee, and the race UI whose box manager
// creates the race boxes from their templates. Helpers step frames, press keys and touch buttons
// through the real hit test.

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "game/ProcessState.h"
#include "game/data/LevelData.h"
#include "game/data/PropConfigData.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/RaceBoxes.h"
#include "game/profile/PlayerData.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UISceneSetup.h"
#include "profile/ProfileTestSupport.h"
#include "race/RaceScene.h"
#include "race/RaceTestSupport.h"

namespace hudtest {

// Levels of the race tests' level table: 1 and 4 Rank, 2 Weedout, 3 LimitTime, 5 Rank with
// four opponents.
inline const std::vector<std::string> kLevels = {
    "1,,100,1,201|301,Rank,,,1", "2,,100,1,201|301|401|501,Weedout,,,1", "3,,60,1,201,LimitTime,,,1",
    "4,,100,1,201,Rank,,,1",     "5,,100,1,201|301|401|501,Rank,,,1",
};

// Missions and awards by level: level 1 a ranking (place 3), a coin (5) and a crash mission (3);
// star awards 1: 90 coins, 2: 135 coins and 2 jewels, 3: 3 jewels and 55 coins.
inline std::string LevelTable() {
    std::vector<std::string> rows = {
        "Id,DropItemRewardIdList,DropItemRewardIdListCount,MissionIdList,MissionNumList,LevelAward1Star,"
        "LevelAward2Star,LevelAward3Star,LevelIcon,AheadDis,LastDis"};
    for (int level = 1; level <= 5; ++level)
        rows.push_back(std::to_string(level) +
                       ",10|11,2|1,1|2|6,3|5|3,1=90,1=135|2=2,2=3|1=55,level_harbour,150,150");
    return racetest::Rows(rows);
}

// Props: the car bonus, speed-up (3 s, stuns 1 s), fly bomb, shield (6 s) and missile.
inline std::string PropTable() {
    return racetest::Rows({"Id,Note,AddCoin,SkillTime,VertigoTime,IconName,PropRate,NPCPropRate",
                           "3,car,12,0,0,,0,0", "11,SpeedUp,0,3,1,prop_speedup,0,0",
                           "12,FlyBmob,0,0,0,prop_flybomb,0,0", "13,Shield,0,6,0,prop_shield,0,0",
                           "15,Missile,0,0,1.5,prop_missile,0,0"});
}

class HudRace {
  public:
    static constexpr int kFramesToBuild = 30;

    // A race of `level` (0: an endless run) with the profile at `challenge`.
    explicit HudRace(int level, int challenge = 1, int model = 101) : tables_(kLevels) {
        game::ResetProcessState();
        levelText_ = LevelTable();
        propText_ = PropTable();
        game::LevelData::ResetInstance(std::make_unique<game::LevelData>(game::TableText{levelText_}));
        game::PropConfigData::ResetInstance(
            std::make_unique<game::PropConfigData>(game::TableText{propText_}));
        // The shipped first-run profile, in the throw-away data directory.
        game::PlayerData::ResetInstance();
        game::PlayerData& profile = game::PlayerData::Instance();
        profile.SetSelectedModel(model);
        profile.SetCurrentChallengeLevel(challenge);
        if (level == 0) {
            profile.SetGameMode(game::PlayerData::GameMode::WuJin);
        } else {
            profile.SetGameMode(game::PlayerData::GameMode::Level);
            profile.SetSelectedLevel(level);
        }
        game::RaceBoxes::RegisterTemplates();
        scene = racetest::BuildRaceScene(world());
        boxes =
            static_cast<game::GameUIManager*>(game::UISceneSetup::Build(world(), game::SceneType::GameScene));
        // The countdown holds the race until the test starts it.
        data().SetIsPause(true);
        Step(kFramesToBuild);
        boxes->ShowModule(game::UISceneModuleType::GamePlayerUI);
        Step();
    }
    ~HudRace() {
        world().pools().DespawnAll();
        game::ResetProcessState();
    }
    HudRace(const HudRace&) = delete;
    HudRace& operator=(const HudRace&) = delete;

    engine::World& world() { return race_.world; }
    game::GameData& data() { return *race_.gameData; }
    game::CarManager& manager() { return *scene.carManager; }
    game::CarMove* Player() { return scene.carManager->playerCarMove; }
    game::GamePlayerUIControllor* hud() { return game::GamePlayerUIControllor::Instance; }
    game::PlayerData& profile() { return game::PlayerData::Instance(); }

    // Frames of one physics step each (0.02 s).
    void Step(int frames = 1) { race_.Step(frames); }
    void Seconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f)); }
    // The race runs.
    void Go() { data().SetIsPause(false); }

    // A key pressed for one frame, then let go.
    void Press(engine::KeyCode key) {
        engine::Input::PushKey(key, true);
        Step();
        engine::Input::PushKey(key, false);
        Step();
    }
    // A touch at the button's centre, down and up; false when the touch would not reach it.
    bool Tap(const std::string& buttonName) {
        engine::UIButton* button = Find(buttonName);
        if (!button) return false;
        const engine::Vec2 at = button->GetComponent<engine::UIBoxCollider>()->ScreenCenter();
        if (engine::UIEventSystem::Instance().Raycast(world(), at).collider !=
            button->GetComponent<engine::UIBoxCollider>())
            return false;
        engine::Input::PushPointer(0, engine::PointerPhase::Down, at);
        Step();
        engine::Input::PushPointer(0, engine::PointerPhase::Up, at);
        Step();
        return true;
    }
    // A touch held down on the button (released by Release).
    bool Hold(const std::string& buttonName, int pointer = 0) {
        engine::UIButton* button = Find(buttonName);
        if (!button) return false;
        held_ = button->GetComponent<engine::UIBoxCollider>()->ScreenCenter();
        engine::Input::PushPointer(pointer, engine::PointerPhase::Down, held_);
        Step();
        return button->IsPressed();
    }
    void Release(int pointer = 0) {
        engine::Input::PushPointer(pointer, engine::PointerPhase::Up, held_);
        Step();
    }
    // The live, active button of this name.
    engine::UIButton* Find(const std::string& name) {
        for (engine::UIButton* b : world().FindObjectsOfType<engine::UIButton>())
            if (b->node()->name() == name && b->node()->activeInHierarchy()) return b;
        return nullptr;
    }
    // The root node of a box.
    engine::Node* Box(game::UISceneModuleType type) { return boxes->GetBoxRoot(type); }
    bool Showing(game::UISceneModuleType type) {
        engine::Node* n = Box(type);
        return n && n->activeSelf();
    }

    racetest::RaceScene scene;
    game::GameUIManager* boxes = nullptr;

  private:
    profiletest::TempDataDir data_;
    racetest::RaceTables tables_;
    racetest::RaceWorld race_;
    std::string levelText_;
    std::string propText_;
    engine::Vec2 held_{0.f};
};

}  // namespace hudtest
