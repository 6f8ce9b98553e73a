/*
 * Fills the prefab registry with one builder function per menu box type. A local table pairs each
 * type with its builder, and a loop turns the type into its name and registers the builder under
 * it. The builders are only stored here, not run, so the order of the rows does not matter even
 * where one builder asks the registry about another box, as the currency bar does about the
 * strength box. Registration has to happen before a box is created by name.
 */
#include "game/menu/MenuBoxes.h"

#include <utility>
#include <vector>

#include "engine/PrefabRegistry.h"
#include "game/menu/AchievementBox.h"
#include "game/menu/CharacterDetailBox.h"
#include "game/menu/ComplainBox.h"
#include "game/menu/ConvertCenterBox.h"
#include "game/menu/DailyMissionBox.h"
#include "game/menu/ExitGameBox.h"
#include "game/menu/KestranZhaohuanBox.h"
#include "game/menu/LevelInfoBox.h"
#include "game/menu/LevelSelectBox.h"
#include "game/menu/LockTipBox.h"
#include "game/menu/MainInterfaceBox.h"
#include "game/menu/PropertyDisplayBox.h"
#include "game/menu/SettingBox.h"
#include "game/menu/SignInBox.h"
#include "game/menu/SignInRewardBox.h"
#include "game/menu/StrengthBox.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

void MenuBoxes::RegisterTemplates() {
    using T = UISceneModuleType;
    using Row = std::pair<T, engine::PrefabRegistry::Builder>;
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // One row per box; each box's builder sits beside its controller.
    const std::vector<Row> boxes = {
        // clang-format off
        {T::LevelSelect, BuildLevelSelect},
        {T::LevelInfo, BuildLevelInfo},
        {T::LockTip, BuildLockTip},
        {T::PropertyDisplay, BuildPropertyDisplay},
        {T::CharacterDetail, BuildCharacterDetail},
        {T::KestranZhaohuan, BuildKestranZhaohuan},
        {T::MainInterface, BuildMainInterface},
        {T::Setting, BuildSetting},
        {T::ExitGame, BuildExitGame},
        {T::Complain, BuildComplain},
        {T::SignIn, BuildSignIn},
        {T::SignInReward, BuildSignInReward},
        {T::Strength, BuildStrength},
        {T::Achievement, BuildAchievement},
        {T::DailyMission, BuildDailyMission},
        {T::ConvertCenter, BuildConvertCenter},
        // clang-format on
    };
    // The key comes from UISceneModuleTypeName, so a lookup has to use the same function's result;
    // a new box needs its type and a row above.
    for (const auto& [type, build] : boxes) prefabs.Register(UISceneModuleTypeName(type), build);
}

}  // namespace game
