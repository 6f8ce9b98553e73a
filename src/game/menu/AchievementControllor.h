#pragma once
// AchievementControllor: the achievement box of the menu scene. Twelve rows, one per chain, in a
// list that scrolls up and down: the chains whose current level can be claimed first, then those
// in progress, then the finished ones (each group by level, then by id). Every menu-scene load
// reads the progress afresh; every progress store and every claim refreshes the rows (a claimed
// row slides to its new place) and the main menu's achievement counter (the claimable rows).

#include <vector>

#include "game/meta/AchievementDisplay.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UIScrollView;
}  // namespace engine

namespace game {

class AchievementItem;

class AchievementControllor : public UIBoxBase, public AchievementDisplay {
  public:
    // The achievement box of the menu scene; null when no menu scene is up.
    static inline AchievementControllor* Instance = nullptr;
    // The row template and the pool it is taken from.
    static constexpr const char* kItemTemplate = "AchievementItem";
    static constexpr const char* kItemPool = "UIItemsPool";
    // A row is named "AchievementItem" + chain number (1 … 12), its claim button this + the same.
    static constexpr const char* kGetButtonName = "AchievementGetBtn";
    static constexpr const char* kCloseButtonName = "AchievementCloseBtn";
    // Distance between two rows, and the top row's place in the list (design units).
    static constexpr float ItemHeight = 108.f;
    static constexpr float kFirstRowY = 158.f;
    // Seconds a row takes to slide to its new place.
    static constexpr float kMoveSeconds = 0.35f;
    // Seconds after showing before the focus moves onto the top row to claim (by then the box has
    // come in and the focus has found its buttons).
    static constexpr float kFocusDelay = 0.6f;

    // Parts of the box (set by its template).
    engine::Node* goCloseButton = nullptr;
    engine::Node* ItemContainer = nullptr;
    engine::UIScrollView* scroll = nullptr;
    // The rows, by chain.
    std::vector<AchievementItem*> itemList;

    void Awake() override;
    void OnDestroy() override;

    // Loads the achievement progress (every menu-scene load) and builds the rows.
    void Init() override;
    // Shows the rows from the top of the list.
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();

    // Builds one row per chain.
    void InitData();
    // Every row reads its chain again; the rows are sorted (sliding into their places when
    // `animate` and the box is on screen) and the main menu's counter is set.
    void RefreshItems(bool animate);
    // The rows whose level can be claimed now.
    int NowGetCount() const;
    // Seconds a claimed row keeps further presses out: the slide on devices that animate.
    float ClaimAnimationSeconds() const;
    // Display order: claimable, in progress, finished; then level; then id.
    static bool CompareAchievementItem(const AchievementItem* a, const AchievementItem* b);

    void AchievementProgressChanged() override;

  private:
    void Arrange(bool animate);
    void SetAchievementCount() const;
    void FocusTopRow();
};

}  // namespace game
