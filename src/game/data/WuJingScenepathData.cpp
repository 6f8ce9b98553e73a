/*
 * Loads the endless-mode path table and returns the scenery, road model, road path id and time
 * figures of one row. The three time values are handed out separately; working out a lap's
 * allowance from them is left to the caller.
 */
#include "game/data/WuJingScenepathData.h"

namespace game {

WuJingScenepathData::WuJingScenepathData() {
    InitData(kFileName);
}

WuJingScenepathData::WuJingScenepathData(TableText text) {
    InitData(kFileName, text.text);
}

std::string WuJingScenepathData::GetSceneName(int id) const {
    return GetProperty("SceneName", id);
}

std::string WuJingScenepathData::GetPathModelName(int id) const {
    return GetProperty("PathModelName", id);
}

int WuJingScenepathData::GetPathID(int id) const {
    return ReadInt("PathId", id);
}

float WuJingScenepathData::GetInitTime(int id) const {
    return ReadFloat("InitTime", id, 60.f);
}

float WuJingScenepathData::GetReduceTime(int id) const {
    return ReadFloat("ReduceTime", id);
}

float WuJingScenepathData::GetMinTime(int id) const {
    return ReadFloat("MinTime", id, 30.f);
}

}  // namespace game
