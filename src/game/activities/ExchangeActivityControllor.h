#pragma once
// ExchangeActivityControllor: the prize-exchange box: the activity's dates, the player's colour
// eggs and four prizes (ExchangeActivityItem) from the prize store. The main menu's exchange
// badge counts the prizes the player has more eggs for than their price. A status line says when
// the prize store's server is out of reach (real-world prizes then stay gray).

#include <array>

#include "game/ui/UIBoxBase.h"

namespace engine {
class UILabel;
}

namespace game {

class ExchangeActivityItem;

class ExchangeActivityControllor : public UIBoxBase {
  public:
    // The exchange box of the menu scene; null when no menu scene is up.
    static inline ExchangeActivityControllor* Instance = nullptr;
    // Prizes shown.
    static constexpr int kItemCount = 4;

    // Parts of the box (set by its template).
    engine::UILabel* datatimeText = nullptr;
    engine::UILabel* eggCountText = nullptr;
    engine::UILabel* statusText = nullptr;
    std::array<ExchangeActivityItem*, kItemCount> itemArray{};

    void Awake() override;
    void OnDestroy() override;
    // The egg count follows the profile while the box is up.
    void OnEnable() override;
    void OnDisable() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    // Fills the dates, the egg count and the four prizes from the store.
    void InitData();
    // The profile's egg count changed.
    void UpdateEggCount(int count);
    // Pushes the number of prizes worth pointing out to the main menu's exchange badge.
    void SetTipsCount();
    void CloseOnClick();

    // Prizes the player has strictly more eggs for than their price, not claimed, some left.
    static int CountTips();

  private:
    int eggHandle_ = 0;
};

}  // namespace game
