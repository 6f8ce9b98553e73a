#pragma once
// ActivityControllor: the activity list the main menu's activity button opens: four fixed
// entries (ActivityItem), one per promotional activity, each with a go button to the activity's
// box while that activity is switched on. Its red-dot count is the sum the activity boxes push up
// (claimable rewards); the main menu's activity dot shows while it is above 0.

#include <vector>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
}

namespace game {

class ActivityItem;

class ActivityControllor : public UIBoxBase {
  public:
    // The activity list of the menu scene; null when no menu scene is up.
    static inline ActivityControllor* Instance = nullptr;
    // Number of entries ("ActivityItem1" … "ActivityItem4" under ItemContainer).
    static constexpr int kItemCount = 4;

    // Parts of the box (set by its template).
    engine::Node* goCloseButton = nullptr;
    engine::Node* ItemContainer = nullptr;
    // The entries, in entry order (filled by InitData).
    std::vector<ActivityItem*> ActivityItemList;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    // Claimable rewards of all activities; setting it shows or hides the main menu's dot.
    int TipCount() const { return _tipCount; }
    void SetTipCount(int count);
    // Adds `delta` to the list's count (nothing without a list; never below 0).
    static void AddTip(int delta);
    // Fills the four entries.
    void InitData();
    void CloseOnClick();

    // The entry at list position `position` (1 … 4), or null.
    ActivityItem* ItemAt(int position) const;
    // Shows or hides the red dot of the entry at `position` (1 … 4).
    void SetItemTip(int position, bool shown) const;

  private:
    int _tipCount = 0;
};

}  // namespace game
