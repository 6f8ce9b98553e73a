#pragma once
// HuaFeiManager: the phone-credit balance box (box HuaFeiDisplay), opened from the lucky wheel:
// the stored phone number and the balance won ("usd"), or a hint that there is none yet.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class HuaFeiManager : public UIBoxBase {
  public:
    static inline HuaFeiManager* Instance = nullptr;

    // Parts of the box (set by its template).
    engine::Node* goCloseBt = nullptr;
    engine::Node* HuaFeiHint = nullptr;
    engine::Node* NoHuaFeiHint = nullptr;
    engine::UILabel* PhoneNumberText = nullptr;
    engine::UILabel* HuaFeiAmountText = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseBtOnClick();
};

}  // namespace game
