#pragma once
// LevelSelectControllor: the level map of the menu scene, a long map scrolled sideways with one
// button per level along a road read from left to right: passed levels with their stars, the
// level to play next in yellow with a particle, later levels grey and locked. It is built once per
// menu-scene load from the profile and the layout asset "Data/LevelItemJsonData".

#include <vector>

#include "engine/Math.h"
#include "game/ui/FocusNavigation.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
class UIScrollView;
}  // namespace engine

namespace game {

class LevelSelectItem;

class LevelSelectControllor : public UIBoxBase, public FocusNavigation {
  public:
    // The level map of the menu scene; null when no menu scene is up.
    static inline LevelSelectControllor* Instance = nullptr;
    // The list-row template of a level button and the pool it is taken from.
    static constexpr const char* kItemTemplate = "LevelItem";
    static constexpr const char* kItemPool = "UIItemsPool";
    // A level's button is named this followed by the level ("LevelBtn7").
    static constexpr const char* kButtonName = "LevelBtn";
    // The back button's name.
    static constexpr const char* kBackButtonName = "LevelSelectBackBtn";
    // Seconds after showing before the focus moves onto the level to play next.
    static constexpr float kFocusDelay = 0.2f;
    // Seconds after showing before a beginner's level info opens by itself.
    static constexpr float kAutoOpenDelay = 0.1f;
    // Below this challenge level the map opens the level info of the level to play by itself.
    static constexpr int kAutoOpenBelowLevel = 4;

    // Always true: the map is entered from the main menu.
    bool bMainInterfaceEnter = true;
    // Parts of the box (set by its template).
    engine::UIScrollView* scrollArea = nullptr;
    engine::Node* ItemContainer = nullptr;
    engine::Node* LevelItemContainer = nullptr;
    engine::Node* RoadItemContainer = nullptr;
    engine::ParticleSystem* DianJiPS = nullptr;
    // The level to play next (1-based) and the last button made.
    int CurChallengeLevel = 1;
    engine::Node* itemTran = nullptr;
    // The map's visible length and its whole length (design units): centring never scrolls the
    // map further than their difference.
    float visibleLength = 800.f;
    float contentLength = 7900.f;

    void Awake() override;
    void OnDestroy() override;

    // Builds the map: one button per level (the smaller of the layout's and the level table's
    // counts), the road between them.
    void Init() override;
    void Show() override;
    void Hide() override;
    // Same as the back button.
    void Back() override;

    // Scrolls the map so that the item's level (or, without a level button, the level to play
    // next) is in view.
    void SetCenterPosition(engine::Node* item);
    // Plays the click particle at a UI world position.
    void PlayDianJiPS(const engine::Vec3& position);
    void BackOnClick();
    // Keys and the d-pad walk the road: left / right to the level before / after (up to the
    // level to play next), up to the back button, down from it to the level to play next.
    bool SelectNext(engine::UIButton* focused, int xInc, int yInc) override;

    // The buttons made, in level order.
    const std::vector<LevelSelectItem*>& Items() const { return items_; }

  private:
    engine::UIButton* LevelButton(int level) const;
    void BuildItems(const std::vector<engine::Vec3>& positions, int count);
    void BuildRoad(const std::vector<engine::Vec3>& positions, int count);
    void ShowMainMenu(bool show);
    void DelayedCheck();
    void FocusCurrentLevel();

    std::vector<LevelSelectItem*> items_;
    engine::UIButton* backButton_ = nullptr;
};

}  // namespace game
