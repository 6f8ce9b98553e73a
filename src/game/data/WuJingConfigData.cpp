/*
 * Loads the endless-mode settings, all held in row 1 as lists split at '|', and works out the
 * jewel reward of a run from two of them.
 */
#include "game/data/WuJingConfigData.h"

namespace game {

WuJingConfigData::WuJingConfigData() {
    InitData(kFileName);
}

WuJingConfigData::WuJingConfigData(TableText text) {
    InitData(kFileName, text.text);
}

std::vector<std::string> WuJingConfigData::GetIDList() const {
    return ReadTextList("IDList", 1, '|');
}

std::vector<int> WuJingConfigData::GetRewardDis() const {
    return ReadIntList("RewardDis", 1, '|');
}

std::vector<int> WuJingConfigData::GetRewardJewelCount() const {
    return ReadIntList("RewardJewelCount", 1, '|');
}

int WuJingConfigData::GetJewelCountByDistance(float distance) const {
    std::vector<int> dis = GetRewardDis();
    std::vector<int> counts = GetRewardJewelCount();
    if (counts.empty()) return 0;
    size_t index = 0;
    for (size_t i = 0; i < dis.size(); ++i) {
        // Keeps the last match, which is why the thresholds must ascend. With 100, 300 and 600, a
        // distance of 350 gives index 1, and exactly 300 gives index 0.
        if (static_cast<float>(dis[i]) < distance) index = i;
    }
    // With more thresholds than counts, the longest runs get the last count.
    if (index >= counts.size()) index = counts.size() - 1;
    return counts[index];
}

}  // namespace game
