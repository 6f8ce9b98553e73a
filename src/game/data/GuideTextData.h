#pragma once
// The tutorial bubble texts: whether a step shows its bubble, the text, where and which way round
// (row id = bubble id).

#include <string>

#include "engine/Math.h"
#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class GuideTextData : public IData, public LazyInstance<GuideTextData> {
  public:
    static constexpr const char* kFileName = "Data/GuideTextData";

    // Loads the shipped table.
    GuideTextData();
    // Loads `text` instead of the shipped table.
    explicit GuideTextData(TableText text);

    // The bubble is shown for this step.
    bool GetIsShow(int id) const;
    // The bubble text.
    std::string GetText(int id) const;
    // Local position of the bubble, from the pieces 1, 2, 3 of the "*"-separated cell (piece 0
    // is a label); missing or bad pieces read as 0 with a warning.
    engine::Vec3 GetPosition(int id) const;
    // Horizontal scale of the bubble (−1 mirrors it).
    float GetXScale(int id) const;
};

}  // namespace game
