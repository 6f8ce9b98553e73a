#pragma once
// LevelSelectItem: one level's button on the level map: its face (coloured by the stars won, yellow
// for the level to play next, grey while locked), the level's head icon, up to three stars, the
// level number and, on the level to play next, a particle.

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class LevelSelectItem : public engine::Component {
  public:
    // Faces of the button.
    static constexpr const char* kFacePassed3 = "btn_level_color";
    static constexpr const char* kFacePassed = "btn_level_green";
    static constexpr const char* kFaceCurrent = "btn_level_yellow";
    static constexpr const char* kFaceLocked = "btn_level_gray";
    // Stars a level shows at most.
    static constexpr int kMaxStars = 3;

    // Parts of the button (set by its template).
    engine::Node* goLevelButton = nullptr;
    engine::UISprite* IconHeadImage = nullptr;
    engine::UISprite* IconHeadGrayImage = nullptr;
    engine::UISprite* IconImage = nullptr;
    engine::ParticleSystem* LevelPS = nullptr;
    engine::Node* StarContainer = nullptr;
    // Holds the star sprites "Star0", "Star1", "Star2".
    engine::Node* YellowStarTran = nullptr;
    engine::UILabel* LevelText = nullptr;
    // The padlock drawn over a locked level.
    engine::Node* LockImage = nullptr;
    // The level (1-based) and whether it is still locked.
    int levelId = 0;
    bool lockFlag = false;

    // Remembers the level and shows its number ("07", "12").
    void SetLevelText(int levelId);
    // The text a level's button shows: two digits at least.
    static std::string LevelLabel(int levelId);
    void SetIconImage(const std::string& name);
    void SetIconHeadImage(const std::string& name);
    void SetIconHeadGrayImage(const std::string& name);
    // Shows the head icon (true) or its greyed copy (false).
    void ShowHeadIcon(bool colour);
    // Hides both head icons.
    void HideHeadIcons();
    // Lets the button take presses or not.
    void SetButtonEnable(bool enable);
    void SetLockFlag(bool locked);
    void ShowStar(bool show);
    // Shows stars 0 … count − 1 and hides the rest (three at most).
    void SetStarCount(int count);
    // Starts the particle of the level to play next.
    void ShowLevelPS();
    // Opens the level's info box unless the level is locked.
    void LevelOnClick();
};

}  // namespace game
