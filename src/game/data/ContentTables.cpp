/*
 * Builds a separate set of data tables and hands them out as one list for code that treats them
 * alike. LoadShipped gives every field a fresh object made by its default constructor, bypassing
 * the shared instances. All then lends plain pointers to those objects while the struct keeps
 * ownership, so a table swapped in after loading appears in the next All call.
 */
#include "game/data/ContentTables.h"

namespace game {

ContentTables ContentTables::LoadShipped() {
    ContentTables t;
    t.model = std::make_unique<ModelData>();
    t.gameLevel = std::make_unique<GameLevelData>();
    t.level = std::make_unique<LevelData>();
    t.mission = std::make_unique<MissionData>();
    t.itemGroup = std::make_unique<ItemGroupData>();
    t.propConfig = std::make_unique<PropConfigData>();
    t.road = std::make_unique<RoadData>();
    t.wuJingConfig = std::make_unique<WuJingConfigData>();
    t.wuJingScenepath = std::make_unique<WuJingScenepathData>();
    t.reward = std::make_unique<RewardData>();
    t.buySkill = std::make_unique<BuySkillData>();
    t.achievement = std::make_unique<AchievementData>();
    t.dailyMission = std::make_unique<DailyMissionData>();
    t.signIn = std::make_unique<SignInData>();
    t.strength = std::make_unique<StrengthData>();
    t.turnplate = std::make_unique<TurnplateData>();
    t.turnplateConfig = std::make_unique<TurnplateJsonData>();
    t.luckyNumbers = std::make_unique<LuckyNumbersData>();
    t.gamePlayingActivity = std::make_unique<GamePlayingActivityData>();
    t.clearanceRedPaper = std::make_unique<ClearanceRedPaperData>();
    t.activity = std::make_unique<ActivityData>();
    t.convertCenter = std::make_unique<ConvertCenterData>();
    t.guideText = std::make_unique<GuideTextData>();
    return t;
}

// The pointers are valid only while the tables behind them live, so fetch the list again after
// replacing one; an unset field comes out as null. turnplateConfig is loaded but not listed here,
// so reach it through its own field.
std::vector<const IData*> ContentTables::All() const {
    return {model.get(),
            gameLevel.get(),
            level.get(),
            mission.get(),
            itemGroup.get(),
            propConfig.get(),
            road.get(),
            wuJingConfig.get(),
            wuJingScenepath.get(),
            reward.get(),
            buySkill.get(),
            achievement.get(),
            dailyMission.get(),
            signIn.get(),
            strength.get(),
            turnplate.get(),
            luckyNumbers.get(),
            gamePlayingActivity.get(),
            clearanceRedPaper.get(),
            activity.get(),
            convertCenter.get(),
            guideText.get()};
}

}  // namespace game
