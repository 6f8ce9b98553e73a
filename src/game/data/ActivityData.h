#pragma once
// The entries of the activity list (row id = entry, 1 … 4).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class ActivityData : public IData, public LazyInstance<ActivityData> {
  public:
    static constexpr const char* kFileName = "Data/ActivityData";

    // Loads the shipped table.
    ActivityData();
    // Loads `text` instead of the shipped table.
    explicit ActivityData(TableText text);

    // Title.
    std::string GetTitle(int id) const;
    // Sprite name.
    std::string GetIconName(int id) const;
    // Description.
    std::string GetDesc(int id) const;
    // Name of the box the entry opens (a box id name of the UI: LuckyNumbers, ExchangeActivity, …).
    std::string GetSceneModuleType(int id) const;
};

}  // namespace game
