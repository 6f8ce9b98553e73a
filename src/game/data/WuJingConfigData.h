#pragma once
// The endless-mode settings: the item groups that fill the road and the jewel reward by distance.
// Every getter reads row 1.

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class WuJingConfigData : public IData, public LazyInstance<WuJingConfigData> {
  public:
    static constexpr const char* kFileName = "Data/WuJingConfigData";

    // Loads the shipped table.
    WuJingConfigData();
    // Loads `text` instead of the shipped table.
    explicit WuJingConfigData(TableText text);

    // Item-group ids that fill the road in endless mode.
    std::vector<std::string> GetIDList() const;
    // Distance thresholds of the jewel reward, ascending.
    std::vector<int> GetRewardDis() const;
    // Jewels for each threshold.
    std::vector<int> GetRewardJewelCount() const;
    // Jewels for a run of `distance` units: the count of the last threshold strictly below the
    // distance (the first count when there is none); 0 when the table has no counts.
    int GetJewelCountByDistance(float distance) const;
};

}  // namespace game
