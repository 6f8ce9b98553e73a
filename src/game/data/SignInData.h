#pragma once
// The seven-day sign-in cycle (row id = day, 1-based).

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class SignInData : public IData, public LazyInstance<SignInData> {
  public:
    static constexpr const char* kFileName = "Data/SignInData";

    // Loads the shipped table.
    SignInData();
    // Loads `text` instead of the shipped table.
    explicit SignInData(TableText text);

    // The day's rewards: a reward id, or a model id, "^" and a fallback reward id.
    std::vector<std::string> GetRewardId(int id) const;
    // Amount of each reward at the same position.
    std::vector<int> GetRewardCount(int id) const;
    // Title of the day.
    std::string GetTitle(int id) const;
};

}  // namespace game
