#pragma once
// LuckyNumbersItem: one row of the lucky-numbers box: the reward for ending an endless run on one
// kind of lucky distance. It is claimable while the profile's flag for that kind is set (the
// score screen sets it); a claim credits the reward once and clears the flag.

#include "engine/Component.h"
#include "game/data/LuckyNumbersType.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class LuckyNumbersItem : public engine::Component {
  public:
    // Nothing to claim, or a reward waiting.
    enum class BtnState { UnFinishState = 0, ReciveState = 1 };

    // Parts of the row (set by its template).
    engine::ParticleSystem* uiJiangLiPs = nullptr;
    engine::ParticleSystem* uiFangkuangPs = nullptr;
    engine::UISprite* iconImage = nullptr;
    engine::UILabel* awardCount = nullptr;
    engine::UILabel* desc = nullptr;
    // The two looks of the claim button: green (nothing to claim) and yellow (claimable).
    engine::Node* greenBtnImage = nullptr;
    engine::Node* yellowBtnImage = nullptr;
    // The claim button (named "LuckyGetBtn" + the row id once filled).
    engine::Node* getButton = nullptr;

    LuckyNumbersType luckyNumbersType = LuckyNumbersType::One;
    BtnState curBtnState = BtnState::UnFinishState;
    // The row's reward id and amount.
    int AwardType = 0;
    int AwardCount = 0;

    // Fills the row from row `id` of the lucky-numbers table and shows its state.
    void Init(int id);
    // The profile's flag for this row's kind of lucky number.
    bool GetBtnState() const;
    // Shows the row's state from the profile's flag, counting a claimable row in the red dots.
    void SetBtnState();
    // Claims the reward; only a claimable row pays, and only once.
    void OnClick();
};

}  // namespace game
