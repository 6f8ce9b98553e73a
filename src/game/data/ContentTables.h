#pragma once
// One copy of every data table, loaded together for the content check (apart from the shared
// singletons, so a check never disturbs a running game and a test can swap one table).

#include <memory>
#include <vector>

#include "game/data/AchievementData.h"
#include "game/data/ActivityData.h"
#include "game/data/BuySkillData.h"
#include "game/data/ClearanceRedPaperData.h"
#include "game/data/ConvertCenterData.h"
#include "game/data/DailyMissionData.h"
#include "game/data/GameLevelData.h"
#include "game/data/GamePlayingActivityData.h"
#include "game/data/GuideTextData.h"
#include "game/data/ItemGroupData.h"
#include "game/data/LevelData.h"
#include "game/data/LuckyNumbersData.h"
#include "game/data/MissionData.h"
#include "game/data/ModelData.h"
#include "game/data/PropConfigData.h"
#include "game/data/RewardData.h"
#include "game/data/RoadData.h"
#include "game/data/SignInData.h"
#include "game/data/StrengthData.h"
#include "game/data/TurnplateData.h"
#include "game/data/TurnplateJsonData.h"
#include "game/data/WuJingConfigData.h"
#include "game/data/WuJingScenepathData.h"

namespace game {

struct ContentTables {
    std::unique_ptr<ModelData> model;
    std::unique_ptr<GameLevelData> gameLevel;
    std::unique_ptr<LevelData> level;
    std::unique_ptr<MissionData> mission;
    std::unique_ptr<ItemGroupData> itemGroup;
    std::unique_ptr<PropConfigData> propConfig;
    std::unique_ptr<RoadData> road;
    std::unique_ptr<WuJingConfigData> wuJingConfig;
    std::unique_ptr<WuJingScenepathData> wuJingScenepath;
    std::unique_ptr<RewardData> reward;
    std::unique_ptr<BuySkillData> buySkill;
    std::unique_ptr<AchievementData> achievement;
    std::unique_ptr<DailyMissionData> dailyMission;
    std::unique_ptr<SignInData> signIn;
    std::unique_ptr<StrengthData> strength;
    std::unique_ptr<TurnplateData> turnplate;
    std::unique_ptr<TurnplateJsonData> turnplateConfig;
    std::unique_ptr<LuckyNumbersData> luckyNumbers;
    std::unique_ptr<GamePlayingActivityData> gamePlayingActivity;
    std::unique_ptr<ClearanceRedPaperData> clearanceRedPaper;
    std::unique_ptr<ActivityData> activity;
    std::unique_ptr<ConvertCenterData> convertCenter;
    std::unique_ptr<GuideTextData> guideText;

    // Every table read from the asset directory.
    static ContentTables LoadShipped();
    // All tables, in the order above.
    std::vector<const IData*> All() const;
};

}  // namespace game
