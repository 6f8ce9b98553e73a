#pragma once
// Stand-in boxes for race tests that build the race scene without its real boxes: a minimal box
// template is registered under every race box id that has no template yet (and unregistered
// again when the helper goes), and the race's box manager creates them as the race controller's
// GameUIManager.Init does. The race flow then moves the top box through real boxes, since a box
// id with no box changes nothing.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIModuleManager.h"

namespace racetest {

// A box that only comes and goes.
class StandInBox : public game::UIBoxBase {
  public:
    explicit StandInBox(game::UISceneModuleType type) : id(type) {}
    void Hide() override {
        node()->SetActive(false);
        if (game::UIModuleManager* m = CurrentManager()) m->HideModule(id);
    }
    void Back() override { Hide(); }
    game::UISceneModuleType id;
};

class StandInBoxes {
  public:
    StandInBoxes() {
        using T = game::UISceneModuleType;
        engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
        for (T type : {T::GamePlayerUI, T::GameSkill, T::HintInGame, T::GameResume, T::GamePause, T::GameRank,
                       T::GameReborn, T::GameEndingScore}) {
            const std::string name = game::UISceneModuleTypeName(type);
            if (prefabs.Has(name)) continue;
            registered_.push_back(name);
            prefabs.Register(name, [type, name](engine::World& w) {
                engine::Node* root = w.CreateNode(name);
                root->AddComponent<StandInBox>(type);
                return root;
            });
        }
    }
    ~StandInBoxes() {
        for (const std::string& name : registered_) engine::PrefabRegistry::Instance().Unregister(name);
    }
    StandInBoxes(const StandInBoxes&) = delete;
    StandInBoxes& operator=(const StandInBoxes&) = delete;

    // Starts the manager's box creation (one box per frame from now on), as after the menu.
    static void Create(game::GameUIManager* boxes) {
        game::GlobalConst::FirstIn = false;
        boxes->Init();
    }

  private:
    std::vector<std::string> registered_;
};

}  // namespace racetest
