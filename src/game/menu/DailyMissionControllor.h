#pragma once
// DailyMissionControllor: the daily-mission box of the menu scene: today's three missions, each
// with its progress and reward. The first menu-scene load of a calendar day (on the wall clock)
// (or the first show of the box on it) draws a new set and clears the progress; a stored day the
// game cannot read counts as no day
// drawn yet, and a stored day after today (the clock was put back) as today, so moving the clock
// never hands out a second set. The main menu's mission badge counts the rows to claim.

#include <ctime>
#include <string>
#include <vector>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class DailyMissionItem;

class DailyMissionControllor : public UIBoxBase {
  public:
    // What the stored day of the missions is, against today.
    enum class Day { Today, NewDay, Unreadable, Future };

    // The daily-mission box of the menu scene; null when no menu scene is up.
    static inline DailyMissionControllor* Instance = nullptr;
    // The row template and the pool it is taken from.
    static constexpr const char* kItemTemplate = "DailyMissionItem";
    static constexpr const char* kItemPool = "UIItemsPool";
    // A row is named "DailyMissionItem" + slot (1 … 3), its claim button this + the same.
    static constexpr const char* kGetButtonName = "DailyMissionGetBtn";
    static constexpr const char* kCloseButtonName = "DailyMissionCloseBtn";
    // Distance between two rows and the top row's height (design units).
    static constexpr float ItemHeight = 130.f;
    static constexpr float kFirstRowY = 100.f;
    // Seconds the change of a row's mission takes.
    static constexpr float kChangeSeconds = 0.3f;
    // Seconds after showing before the focus moves onto a row to claim (by then the box has
    // come in and the focus has found its buttons).
    static constexpr float kFocusDelay = 0.6f;

    // Parts of the box (set by its template).
    engine::Node* goCloseButton = nullptr;
    engine::Node* ItemContainer = nullptr;
    // The three rows, by slot.
    std::vector<DailyMissionItem*> itemList;

    void Awake() override;
    void OnDestroy() override;

    // Loads the missions, starts a new day's set when the day has changed, builds the rows and
    // follows the profile's daily-mission changes.
    void Init() override;
    // Shows today's rows (a new day's set when the day changed while the menu was up).
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();

    // The day change: today's set and progress, new or as stored.
    void InitData();
    // The rows show the missions of today's slots; the badge follows.
    void ShowRows();
    // Rows whose reward can be claimed.
    int CanGetCount() const;
    // Seconds a claimed row keeps further presses out: its change on devices that animate.
    float ClaimAnimationSeconds() const;

    // The stored day `stored` (as the profile keeps it) against the moment `now`.
    static Day CompareDay(const std::string& stored, std::time_t now);

  private:
    void SetTaskCount() const;
    void FocusFirstToClaim();

    int stateHandle_ = 0;
};

}  // namespace game
