#pragma once
// The level-clearance rewards (row id = reward row, 1 … 5).

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class ClearanceRedPaperData : public IData, public LazyInstance<ClearanceRedPaperData> {
  public:
    static constexpr const char* kFileName = "Data/ClearanceRedPaperData";

    // Loads the shipped table.
    ClearanceRedPaperData();
    // Loads `text` instead of the shipped table.
    explicit ClearanceRedPaperData(TableText text);

    // The level to clear, as text.
    std::string GetTargetLevel(int id) const;
    // The level to clear (0 with a warning when the cell holds no number).
    int GetTargetLevelValue(int id) const;
    // Reward ids (equal to the item numbers they grant).
    std::vector<int> GetAwardType(int id) const;
    // Amount of each reward at the same position.
    std::vector<int> GetAwardCount(int id) const;
};

}  // namespace game
