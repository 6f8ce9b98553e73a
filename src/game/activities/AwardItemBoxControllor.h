#pragma once
// AwardItemBoxControllor: the small box that shows a prize just won (its icon and amount) over
// the box that paid it. Its button closes it and then runs the callback the payer gave.

#include <functional>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class AwardItemBoxControllor : public UIBoxBase {
  public:
    // Run when the player takes the prize.
    using AwardHander = std::function<void()>;

    // The award box of the menu scene; null when no menu scene is up.
    static inline AwardItemBoxControllor* Instance = nullptr;

    // Parts of the box (set by its template).
    engine::Node* goGetButton = nullptr;
    engine::UISprite* imageIcon = nullptr;
    engine::UILabel* textCount = nullptr;
    engine::ParticleSystem* particle = nullptr;
    // Replaced by every InitData.
    AwardHander AwardEvent;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // The prize is taken with the button only.
    void Back() override {}

    // Shows reward `AwardID` × `AwardCount`; `callBack` (may be empty) runs when it is taken.
    void InitData(int AwardID, int AwardCount, AwardHander callBack);
    void GetButtonOnClick();
    void ShowParticle();
    void HideParticle();
};

}  // namespace game
