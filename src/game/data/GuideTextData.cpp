/*
 * Looks up the cells of a tutorial bubble through the base table's reads and parses the
 * "*"-separated position itself.
 */
#include "game/data/GuideTextData.h"

#include "game/data/ConvertTool.h"

namespace game {

GuideTextData::GuideTextData() {
    InitData(kFileName);
}

GuideTextData::GuideTextData(TableText text) {
    InitData(kFileName, text.text);
}

bool GuideTextData::GetIsShow(int id) const {
    return ReadBool("IsShow", id);
}

std::string GuideTextData::GetText(int id) const {
    return GetProperty("Text", id);
}

engine::Vec3 GuideTextData::GetPosition(int id) const {
    std::string text = GetProperty("Position", id);
    std::vector<std::string_view> pieces = ConvertTool::Split(text, '*');
    engine::Vec3 pos(0.f);
    // Four pieces are needed because piece 0 is skipped: "tip*1*2*3" gives (1, 2, 3).
    bool ok = pieces.size() >= 4;
    for (size_t k = 0; ok && k < 3; ++k)
        ok = ConvertTool::TryParseFloat(pieces[k + 1], pos[static_cast<int>(k)]);
    if (!ok && !text.empty()) {
        WarnBadCell("Position", id, text, "label*x*y*z", "(0, 0, 0)");
        // Clears components read before the failure: "tip*5*x*1" has already set x to 5.
        pos = engine::Vec3(0.f);
    }
    return pos;
}

float GuideTextData::GetXScale(int id) const {
    return ReadFloat("XScale", id, 1.f);
}

}  // namespace game
