/*
 * Reads the reward, text and lucky-number type of a row, with 0 for an amount or reward id that
 * cannot be read.
 */
#include "game/data/LuckyNumbersData.h"

namespace game {

LuckyNumbersData::LuckyNumbersData() {
    InitData(kFileName);
}

LuckyNumbersData::LuckyNumbersData(TableText text) {
    InitData(kFileName, text.text);
}

int LuckyNumbersData::GetAwardType(int id) const {
    return ReadInt("AwardType", id, 0);
}

int LuckyNumbersData::GetAwardCount(int id) const {
    return ReadInt("AwardCount", id, 0);
}

std::string LuckyNumbersData::GetDesc(int id) const {
    return GetProperty("Desc", id);
}

LuckyNumbersType LuckyNumbersData::GetLuckyNumbersType(int id) const {
    std::string text = GetProperty("LuckyNumbersType", id);
    // Returned as it stands after a failed parse, which relies on the parser leaving its output
    // alone then.
    LuckyNumbersType type = LuckyNumbersType::One;
    if (!ParseLuckyNumbersType(text, type))
        WarnBadCell("LuckyNumbersType", id, text, "a lucky-number type", "One");
    return type;
}

}  // namespace game
