/*
 * Reads the reward and score cells of one stage; a getter looks its cell up anew and gives 0 when
 * it is missing or no whole number.
 */
#include "game/data/GamePlayingActivityData.h"

namespace game {

GamePlayingActivityData::GamePlayingActivityData() {
    InitData(kFileName);
}

GamePlayingActivityData::GamePlayingActivityData(TableText text) {
    InitData(kFileName, text.text);
}

int GamePlayingActivityData::GetAwardType(int id) const {
    return ReadInt("AwardType", id, 0);
}

int GamePlayingActivityData::GetAwardCount(int id) const {
    return ReadInt("AwardCount", id, 0);
}

int GamePlayingActivityData::GetScore(int id) const {
    return ReadInt("Score", id, 0);
}

}  // namespace game
