/*
 * Converts race rules to and from text through one shared table, so parsing and naming cannot
 * disagree on a spelling.
 */
#include "game/data/GameLevelModel.h"

#include "game/data/EnumText.h"

namespace game {
namespace {

// A rule added to the enumeration also needs a row here and a higher count, or neither function
// can match its name.
constexpr EnumMembers<GameLevelModel, 5> kGameLevelModels{{{"Rank", GameLevelModel::Rank},
                                                           {"DualMeet", GameLevelModel::DualMeet},
                                                           {"Weedout", GameLevelModel::Weedout},
                                                           {"LimitTime", GameLevelModel::LimitTime},
                                                           {"WuJing", GameLevelModel::WuJing}}};

}  // namespace

bool ParseGameLevelModel(std::string_view text, GameLevelModel& out) {
    return ParseEnumText(text, kGameLevelModels, out);
}

std::string_view GameLevelModelName(GameLevelModel model) {
    return EnumName(model, kGameLevelModels);
}

}  // namespace game
