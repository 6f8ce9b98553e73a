#pragma once
// The menu scene as the program boots it (over a throw-away profile), for the level map and
// level-info tests: boot, wait out the loading screen and the box creation, then reach the boxes.

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "game/GameTestSupport.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LevelSelectControllor.h"
#include "game/menu/LevelSelectItem.h"
#include "game/menu/LockTipControllor.h"
#include "game/ui/UIManager.h"

namespace levelboxtest {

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

}  // namespace levelboxtest
