#pragma once
// AchievementItem: one chain's row in the achievement box: the current level's picture, title,
// description and progress bar, its rewards, and the claim button (live once the level is
// complete) or the mark of a chain finished. A claim pays the rewards and moves the chain on to
// its next level; it is credited once however often the button is pressed.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
class ParticleSystem;
class UIButton;
class UIClippedSprite;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class AchievementItem : public engine::Component {
  public:
    // The claim state of a chain's current level, in display order.
    enum class GetState { NowGet = 1, BeforeGet = 2, AfterGet = 3 };

    // Parts of the row (set by its template).
    engine::UISprite* IconImage = nullptr;
    engine::UILabel* TitleText = nullptr;
    engine::UILabel* DescText = nullptr;
    engine::UIClippedSprite* progress = nullptr;
    engine::UILabel* ProgressText = nullptr;
    // The rewards: the coin amount and the jewel amount, each with its group.
    engine::Node* goCoinReward = nullptr;
    engine::UILabel* CoinCountText = nullptr;
    engine::Node* goJewelReward = nullptr;
    engine::UILabel* JewelCountText = nullptr;
    engine::Node* goGetButton = nullptr;
    engine::Node* goDoneImage = nullptr;
    engine::ParticleSystem* particle = nullptr;

    // The chain (0 … 11) and its current achievement.
    int index = 0;
    int id = 0;
    int level = 0;
    // Progress (whole units) and the level's target.
    int cur = 0;
    int target = 0;
    GetState state = GetState::BeforeGet;
    // The row's place in the list, as the box last sorted it (0 at the top).
    int order = 0;

    // Shows chain `chain`.
    void Init(int chain);
    // Reads the chain's current level and progress again and shows them.
    void InitData();
    // The claim button.
    void GetOnClick();
    // Ignores claims until `seconds` of game time have passed (and for the rest of this frame).
    void LockClaims(float seconds);
    // True while a claim just made (this frame, or its animation) keeps further presses out.
    bool ClaimLocked() const;
    // The row's texts: "1200/2000" and "x300".
    static std::string ProgressString(int cur, int target);
    static std::string AmountString(int amount);

  private:
    void ShowRewards(const std::vector<int>& ids, const std::vector<int>& counts);

    float lockedUntil_ = -1.f;
    int lockedFrame_ = -1;
};

}  // namespace game
