/*
 * Loads the sign-in table and splits a day's reward ids and amounts at '|' into two lists, which
 * callers pair up by position.
 */
#include "game/data/SignInData.h"

namespace game {

SignInData::SignInData() {
    InitData(kFileName);
}

SignInData::SignInData(TableText text) {
    InitData(kFileName, text.text);
}

std::vector<std::string> SignInData::GetRewardId(int id) const {
    return ReadTextList("RewardId", id, '|');
}

std::vector<int> SignInData::GetRewardCount(int id) const {
    return ReadIntList("RewardCount", id, '|');
}

std::string SignInData::GetTitle(int id) const {
    return GetProperty("Title", id);
}

}  // namespace game
