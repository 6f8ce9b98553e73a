#pragma once
// The endless-mode paths: scenery, road model, road path and time allowance of each (row id =
// endless path id, drawn at random for a run).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class WuJingScenepathData : public IData, public LazyInstance<WuJingScenepathData> {
  public:
    static constexpr const char* kFileName = "Data/WuJingScenepathData";

    // Loads the shipped table.
    WuJingScenepathData();
    // Loads `text` instead of the shipped table.
    explicit WuJingScenepathData(TableText text);

    // Scenery model name.
    std::string GetSceneName(int id) const;
    // Road model name.
    std::string GetPathModelName(int id) const;
    // Road path id (a row of the road table).
    int GetPathID(int id) const;
    // Time allowance of the first lap, seconds.
    float GetInitTime(int id) const;
    // Amount the allowance shrinks per lap, seconds.
    float GetReduceTime(int id) const;
    // Lower bound of the allowance, seconds.
    float GetMinTime(int id) const;
};

}  // namespace game
