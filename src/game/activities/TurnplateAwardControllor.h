#pragma once
// TurnplateAwardControllor: the lucky wheel's prize box (box TurnplateAward): the prize's icon,
// its amount ("X500", hidden for phone credit) and a celebration. "Get" closes it and runs the
// wheel's listener once; Back is ignored, so the prize is always confirmed.

#include <functional>
#include <string>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class TurnplateAwardControllor : public UIBoxBase {
  public:
    // The prize box of the menu scene; null when there is none.
    static inline TurnplateAwardControllor* Instance = nullptr;
    using TurnplateAwardHander = std::function<void()>;

    // Runs once when the box is confirmed (set by InitData, replacing any earlier one).
    TurnplateAwardHander TurnplateAwardEvent;
    // Parts of the box (set by its template).
    engine::Node* goGetButton = nullptr;
    engine::UISprite* imageIcon = nullptr;
    engine::UILabel* textCount = nullptr;
    engine::UILabel* textName = nullptr;
    engine::ParticleSystem* particle = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // The back key is ignored here.
    void Back() override {}

    // Fills the box with sector `awardId`'s prize; `callBack` runs when it is confirmed.
    void InitData(int awardId, TurnplateAwardHander callBack);
    void GetButtonOnClick();
    void ShowParticle();
    void HideParticle();
};

}  // namespace game
