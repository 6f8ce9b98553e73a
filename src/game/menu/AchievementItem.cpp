/*
 * Shows one achievement chain and pays out its current level. InitData copies the chain's id,
 * level, progress and claim state from the profile into the row and redraws it, so the fields are
 * a snapshot that the box sorts by. GetOnClick reads that snapshot afresh, moves the chain on in
 * the profile, locks further claims, has the box refresh its rows, and then pays and saves. The
 * refresh overwrites the row's own fields, which is why the payment works from the id saved
 * beforehand.
 */
#include "game/menu/AchievementItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/AchievementData.h"
#include "game/data/RewardData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/AchievementControllor.h"
#include "game/menu/MenuBoxKit.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/profile/PlayerData.h"

namespace game {

using Item = PlayerData::ItemType;
using Sound = AudioManger::SoundName;

std::string AchievementItem::ProgressString(int cur, int target) {
    return std::to_string(cur) + "/" + std::to_string(target);
}

std::string AchievementItem::AmountString(int amount) {
    return "x" + std::to_string(amount);
}

void AchievementItem::Init(int chain) {
    index = chain;
    InitData();
}

void AchievementItem::InitData() {
    PlayerData& profile = PlayerData::Instance();
    const AchievementCheckManager& checker = AchievementCheckManager::Instance();
    id = profile.GetAchievementIds(index);
    // GetRow gives null for an id without an achievement; level and target then fall to 0 and the
    // texts below to empty ones.
    const AchievementCheckManager::Row* row = checker.GetRow(id);
    const AchievementData& table = AchievementData::Instance();
    level = row ? row->level : 0;
    target = row ? row->targetNum : 0;
    const float stored = profile.GetAchievementCurrentNum(index);
    // The cap keeps the conversion inside the range of int. Negative progress, and anything that
    // is not a number, fails the comparison and counts as 0.
    cur = stored > 0.f ? static_cast<int>(std::min(stored, 2e9f)) : 0;
    // The finished mark is tested first, so a chain whose last level was claimed stays finished
    // whatever its progress says.
    if (profile.GetAchievementAreadyIsGet(index) != 0) {
        state = GetState::AfterGet;
    } else if (!row || cur < target) {
        // A chain whose current id names no achievement (a damaged profile) is never claimable.
        state = GetState::BeforeGet;
    } else {
        state = GetState::NowGet;
    }
    if (IconImage) IconImage->spriteName = row ? table.GetIconName(id) : "ach_coin";
    raceboxes::SetText(TitleText, row ? table.GetTitleName(id) : "");
    raceboxes::SetText(DescText, row ? table.GetDesc(id) : "");
    // A finished chain shows its final level full.
    const int shown = state == GetState::AfterGet ? target : std::min(cur, target);
    if (progress)
        progress->fillAmount = target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 0.f;
    raceboxes::SetText(ProgressText, ProgressString(shown, target));
    ShowRewards(row ? table.GetRewardId(id) : std::vector<int>{},
                row ? table.GetRewardCount(id) : std::vector<int>{});
    raceboxes::SetShown(goGetButton, state != GetState::AfterGet);
    raceboxes::SetShown(goDoneImage, state == GetState::AfterGet);
    // Until the level is complete the button is grey and only clicks.
    menubox::SetButtonLive(goGetButton, state == GetState::NowGet);
}

// Adds up the rewards by kind, pairing ids with amounts up to the shorter list. Ids that name no
// item are passed over, and a kind with a sum of 0 hides its group.
void AchievementItem::ShowRewards(const std::vector<int>& ids, const std::vector<int>& counts) {
    // Summed in 64 bits, so that several large amounts cannot overflow before the cap is applied
    // below.
    long long coins = 0, jewels = 0;
    const RewardData& rewards = RewardData::Instance();
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        Item type = Item::Coin;
        if (!rewards.TryGetItemType(ids[i], type)) continue;
        if (type == Item::Coin) coins += counts[i];
        if (type == Item::Jewel) jewels += counts[i];
    }
    raceboxes::SetShown(goCoinReward, coins > 0);
    raceboxes::SetShown(goJewelReward, jewels > 0);
    raceboxes::SetText(CoinCountText, AmountString(static_cast<int>(std::min(coins, 2000000000LL))));
    raceboxes::SetText(JewelCountText, AmountString(static_cast<int>(std::min(jewels, 2000000000LL))));
}

// The frame is stored as well as the time, because a lock of 0 seconds has run out at once by the
// clock and would let a second press in the same frame through.
void AchievementItem::LockClaims(float seconds) {
    lockedUntil_ = engine::Time::time + std::max(seconds, 0.f);
    lockedFrame_ = engine::Time::frameCount;
}

bool AchievementItem::ClaimLocked() const {
    return engine::Time::frameCount == lockedFrame_ || engine::Time::time < lockedUntil_;
}

void AchievementItem::GetOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    // A second press in the same frame, or while the row moves to its new place, must not claim
    // the chain's next level too.
    if (ClaimLocked()) return;
    // The row may be older than the profile, so the claim is decided on values read now.
    InitData();
    if (state != GetState::NowGet) return;
    raceboxes::Play(Sound::CashMachine);
    const AchievementCheckManager::Row* row = AchievementCheckManager::Instance().GetRow(id);
    if (!row) return;
    PlayerData& profile = PlayerData::Instance();
    // RefreshItems below makes this row read its next level, after which id no longer names the
    // level being paid.
    const int claimed = id;
    if (level < AchievementCheckManager::AchiecementLevelMax) {
        // A cumulative chain carries its count into the next level, so 2300 stays 2300; other
        // chains start again from 0.
        profile.SetAchievementCurrentNum(index, row->isCumulative ? static_cast<float>(cur) : 0.f);
        profile.SetAchievementIds(index, claimed + 1);
        // Comes after the new id and count are stored, since the check is made for the next level.
        AchievementCheckManager::Instance().CheckAgainAfterGetReward(claimed + 1);
    } else {
        // Stores the claimed id as the mark; InitData takes a value other than 0 as finished.
        profile.SetAchievementAreadyIsGet(index, claimed);
    }
    if (particle) particle->Play();
    AchievementControllor* box = AchievementControllor::Instance;
    // The lock is set before the rows are refreshed, so it already holds when this row turns to
    // its next level.
    LockClaims(box ? box->ClaimAnimationSeconds() : 0.f);
    if (box) box->RefreshItems(true);
    const AchievementData& table = AchievementData::Instance();
    const std::vector<int> ids = table.GetRewardId(claimed);
    const std::vector<int> counts = table.GetRewardCount(claimed);
    if (ids.size() != counts.size())
        engine::Log::Error("achievement " + std::to_string(claimed) + " has " + std::to_string(ids.size()) +
                           " rewards for " + std::to_string(counts.size()) + " amounts; the pairs are paid");
    const RewardData& rewards = RewardData::Instance();
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        Item type = Item::Coin;
        if (!rewards.TryGetItemType(ids[i], type)) {
            engine::Log::Error("achievement " + std::to_string(claimed) + ": reward " +
                               std::to_string(ids[i]) + " names no item; it is not paid");
            continue;
        }
        if (counts[i] > 0) profile.AddItemNum(type, counts[i]);
    }
    // Saved last, so that the chain's step forward and the rewards are written together.
    profile.SaveData();
}

}  // namespace game
