#pragma once
// ClearanceRedPaperItem: one row of the level-clearance box: the rewards for passing one target
// level. Pending until the player's current level is past the target, then claimable once; a
// target level the profile's list of targets does not hold is never claimable.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ClearanceRedPaperItem : public engine::Component {
  public:
    // Reward slots a row shows.
    static constexpr int kAwardSlots = 2;
    // The status pictures shown instead of the claim button.
    static constexpr const char* kClaimedSprite = "after_get";
    static constexpr const char* kPendingSprite = "un_finish_gray";

    // Parts of the row (set by its template).
    engine::ParticleSystem* uiFangkuangPs = nullptr;
    engine::ParticleSystem* uiHongbaoPs = nullptr;
    engine::ParticleSystem* uiJinagliPs = nullptr;
    engine::ParticleSystem* uiDianjiPs = nullptr;
    engine::Node* getBtnTran = nullptr;
    engine::Node* beforeGetTran = nullptr;
    engine::UISprite* beforeGetSpite = nullptr;
    engine::UILabel* targetLevelText = nullptr;
    std::array<engine::UISprite*, kAwardSlots> awardTypeSprit{};
    std::array<engine::UILabel*, kAwardSlots> awardCountText{};

    // The row's rewards (reward ids and amounts) and target level.
    std::vector<int> awardTypeIds;
    std::vector<int> awardCount;
    int targetLevelId = 0;
    // Position of the target level in the profile's "Ids"; −1 when it is not there.
    int index = -1;

    // Fills the row from row `id` of the clearance table and shows its state.
    void Init(int id);
    // Shows the row's state, marking it claimable once its level has been passed.
    void SetBtnState();
    // Claims the row's rewards (nothing unless claimable).
    void OnClick();
    // Whether the row can be claimed now.
    bool Claimable() const;

  private:
    void ShowStatus(const char* sprite);
    void ShowClaimButton();
    engine::Routine IEPlayPs();
};

}  // namespace game
