/*
 * Loads the prop table on construction, from the shipped file or from text handed in. Each getter
 * then reads one named column in the row of the given id, as a whole number, a float or plain
 * text.
 */
#include "game/data/PropConfigData.h"

namespace game {

PropConfigData::PropConfigData() {
    InitData(kFileName);
}

PropConfigData::PropConfigData(TableText text) {
    InitData(kFileName, text.text);
}

int PropConfigData::GetAddCoin(int id) const {
    return ReadInt("AddCoin", id);
}

float PropConfigData::GetSkillTime(int id) const {
    return ReadFloat("SkillTime", id);
}

float PropConfigData::GetVertigoTime(int id) const {
    return ReadFloat("VertigoTime", id);
}

std::string PropConfigData::GetIconName(int id) const {
    return GetProperty("IconName", id);
}

float PropConfigData::GetPropRate(int id) const {
    return ReadFloat("PropRate", id);
}

float PropConfigData::GetNPCPropRate(int id) const {
    return ReadFloat("NPCPropRate", id);
}

}  // namespace game
