/*
 * Pays table rewards into the player's profile and supplies the icon and amount text the boxes
 * show for them. Credit looks up the item behind a reward id and checks the amount before it
 * touches the profile, so a refused reward changes nothing.
 */
#include "game/activities/ActivityReward.h"

#include "engine/Log.h"
#include "game/data/RewardData.h"
#include "game/profile/PlayerData.h"

namespace game {

bool ActivityReward::Credit(int rewardId, int count, const char* source) {
    // Only a starting value for the lookup to overwrite; a failed lookup returns before it is
    // used.
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (!RewardData::Instance().TryGetItemType(rewardId, type)) {
        // The source goes into a std::string, so callers must pass a non-null name.
        engine::Log::Error(std::string(source) + ": the reward table names no item for reward " +
                           std::to_string(rewardId) + "; nothing is credited");
        return false;
    }
    if (count <= 0) {
        engine::Log::Error(std::string(source) + ": reward " + std::to_string(rewardId) + " has the amount " +
                           std::to_string(count) + "; nothing is credited");
        return false;
    }
    PlayerData::Instance().AddItemNum(type, count);
    engine::Log::Info(std::string(source) + ": credited " + std::to_string(count) + " " +
                      PlayerData::ItemTypeName(type) + " (reward " + std::to_string(rewardId) + ")");
    return true;
}

std::string ActivityReward::Icon(int rewardId) {
    return RewardData::Instance().GetIconName(rewardId);
}

std::string ActivityReward::CountText(int count) {
    return "X" + std::to_string(count);
}

}  // namespace game
