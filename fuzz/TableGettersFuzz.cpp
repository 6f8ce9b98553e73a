// Feeds arbitrary text to every table at once, then to the getters that parse cells further
// (lists, item groups, road points, star awards, rules, positions), for every row the text holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/data/ContentTables.h"
#include "game/data/ConvertTool.h"

namespace {

// Parses the text anew on each call and hands the finished table to the caller, which owns it.
template <typename T>
std::unique_ptr<T> Load(std::string_view text) {
    return std::make_unique<T>(game::TableText{text});
}

// Every table gets the same text, so one input reaches each table's reader. It also lets tables
// that are used together, such as the level awards and the rewards they are looked up in, hold
// rows with the same ids.
game::ContentTables AllFrom(std::string_view text) {
    game::ContentTables t;
    t.model = Load<game::ModelData>(text);
    t.gameLevel = Load<game::GameLevelData>(text);
    t.level = Load<game::LevelData>(text);
    t.mission = Load<game::MissionData>(text);
    t.itemGroup = Load<game::ItemGroupData>(text);
    t.propConfig = Load<game::PropConfigData>(text);
    t.road = Load<game::RoadData>(text);
    t.wuJingConfig = Load<game::WuJingConfigData>(text);
    t.wuJingScenepath = Load<game::WuJingScenepathData>(text);
    t.reward = Load<game::RewardData>(text);
    t.buySkill = Load<game::BuySkillData>(text);
    t.achievement = Load<game::AchievementData>(text);
    t.dailyMission = Load<game::DailyMissionData>(text);
    t.signIn = Load<game::SignInData>(text);
    t.strength = Load<game::StrengthData>(text);
    t.turnplate = Load<game::TurnplateData>(text);
    t.luckyNumbers = Load<game::LuckyNumbersData>(text);
    t.gamePlayingActivity = Load<game::GamePlayingActivityData>(text);
    t.clearanceRedPaper = Load<game::ClearanceRedPaperData>(text);
    t.activity = Load<game::ActivityData>(text);
    t.convertCenter = Load<game::ConvertCenterData>(text);
    t.guideText = Load<game::GuideTextData>(text);
    return t;
}

// Ids to ask for: every row of the text, plus a few that are usually absent.
std::vector<int> Ids(const game::IData& table) {
    // The fixed ids keep the getters busy even when the text holds no row at all.
    std::vector<int> ids{0, 1, 100, 101, 305};
    for (const std::string& row : table.GetRowIds()) {
        int id = 0;
        // The getters take an int, so a row id that does not read as one is left out. Duplicates
        // are not removed: a text with a row 101 has that id asked twice.
        if (game::ConvertTool::TryParseInt(row, id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The tables are built again for each input, so nothing one input put in them carries over to
    // the next.
    game::ContentTables t = AllFrom(text);
    // What the getters return is dropped here and below: the run only needs them to come back for
    // every id, present or absent.
    for (int id : Ids(*t.model)) {
        t.model->GetNextRunSpeed(id);
        t.model->GetMaxShapeTime(id);
        t.model->GetUpgradeCostType(id);
        t.model->GetIsUse(id);
    }
    t.model->GetUseModelDataCount();
    for (int id : Ids(*t.itemGroup)) t.itemGroup->GetGroupLen(id);
    for (int id : Ids(*t.road)) t.road->GetPointList(id);
    for (int id : Ids(*t.level)) {
        for (int star = 1; star <= 3; ++star) t.level->GetLevelAwardStarStr(star, id, *t.reward);
        t.level->GetMissionNumList(id);
    }
    for (int id : Ids(*t.gameLevel)) {
        t.gameLevel->GetGameLevelModel(id);
        t.gameLevel->GetOpponentList(id);
    }
    for (int id : Ids(*t.guideText)) t.guideText->GetPosition(id);
    // The distances cover a negative one, zero, an ordinary one and one of a thousand million.
    for (float d : {-1.f, 0.f, 750.f, 1e9f}) t.wuJingConfig->GetJewelCountByDistance(d);
    t.luckyNumbers->GetLuckyNumbersType(1);
    t.convertCenter->GetMaterialCount(1);
    return 0;
}
