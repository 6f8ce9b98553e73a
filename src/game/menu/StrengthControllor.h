#pragma once
// StrengthControllor: the strength box, three offers of strength for coins or jewels (the
// StrengthData rows 1 … 3). The currency bar's "+" opens it, in the menu scene and in the race
// scene; its rows are made once, with the box.

#include <vector>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class StrengthItem;

class StrengthControllor : public UIBoxBase {
  public:
    // The strength box of the scene; null when none.
    static inline StrengthControllor* Instance = nullptr;
    static constexpr const char* kItemPool = "UIItemsPool";
    static constexpr const char* kItemTemplate = "StrengthItem";
    // Scripts and the focus find the rows' buy buttons as "StrengthBuyBtn1" … "StrengthBuyBtn3".
    static constexpr const char* kBuyButtonName = "StrengthBuyBtn";
    static constexpr int kOfferCount = 3;

    // Parts of the box (set by its template).
    engine::Node* goCloseButton = nullptr;
    engine::Node* ItemContainer = nullptr;
    // What the player holds now (coins, jewels, strength).
    engine::UILabel* HaveText = nullptr;
    // The rows, in table order.
    std::vector<StrengthItem*> items;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    // Makes the three rows (once).
    void InitData();
    void CloseButtonOnClick();
    // Shows the player's balances.
    void RefreshHave();

  private:
    int coinHandle_ = 0;
    int jewelHandle_ = 0;
    int strengthHandle_ = 0;
    void StopListening();
};

}  // namespace game
