/*
 * Holds the table of all box ids and translates between ids and their names. The table and kNames
 * are two parallel lists joined by position, so the lookups by name walk the table's indexes and
 * read the same index in the other list. UIModuleManager uses the row to place a box and the name
 * to find its template. The data is constant, so the order of calls does not matter.
 */
#include "game/ui/UISceneModuleType.h"

#include "game/ui/UIModuleInfo.h"

namespace game {
namespace {

using C = UICanvasSlot;
using E = EventLayer;
using B = BackdropKind;
using T = UISceneModuleType;

// Built on the first call, so it is ready even for callers that run during static initialisation.
// References and row pointers handed out stay valid because the table never changes.
const std::vector<UIModuleInfo>& Table() {
    // Canvas and level are independent. Setting's row puts it on the Second canvas in the menu and
    // nowhere in the race, yet uses input layer FirstDialog and the picture at level 1, which is
    // order 20 on render layer 11.
    static const std::vector<UIModuleInfo> table = {
        {T::MainInterface, C::Base, C::None, true, E::UI, B::Image, 0},
        {T::LevelSelect, C::Base, C::None, true, E::UI, B::Image, 0},
        {T::PropertyDisplay, C::First, C::First, false, E::Nothing, B::Image, 0},
        {T::Activity, C::First, C::None, true, E::FirstDialog, B::Image, 1},
        {T::CharacterDetail, C::First, C::First, true, E::SecondDialog, B::Image, 2},
        {T::Strength, C::First, C::Second, true, E::ThirdDialog, B::Image, 3},
        {T::LevelInfo, C::First, C::None, true, E::FirstDialog, B::Image, 1},
        {T::Setting, C::Second, C::None, true, E::FirstDialog, B::Image, 1},
        {T::KestranZhaohuan, C::Second, C::None, true, E::ThirdDialog, B::Image, 3},
        {T::ExitGame, C::Second, C::None, true, E::FirstDialog, B::Image, 1},
        {T::LockTip, C::Second, C::None, true, E::FirstDialog, B::Image, 1},
        {T::Complain, C::Second, C::None, true, E::FirstDialog, B::Image, 1},
        {T::Turnplate, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::SmashEgg, C::None, C::None, true, E::SecondDialog, B::Image, 2},
        {T::ConvertCenter, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::ExchangeActivity, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::SignIn, C::Second, C::None, true, E::FirstDialog, B::Image, 1},
        {T::Achievement, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::DayTask, C::None, C::None, true, E::FirstDialog, B::Unchanged, 0},
        {T::DailyMission, C::Second, C::None, true, E::FirstDialog, B::Image, 1},
        {T::PlayerLevel, C::None, C::None, true, E::FourthDialog, B::Image, 4},
        {T::LuckyNumbers, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::GamePlayingActivity, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::ClearanceRedPaper, C::Second, C::None, true, E::SecondDialog, B::Image, 2},
        {T::HuaFeiDisplay, C::Third, C::None, true, E::ThirdDialog, B::Image, 3},
        {T::HistoricHuaFeiDisplay, C::Third, C::None, true, E::ThirdDialog, B::Image, 3},
        {T::PhoneNumberInput, C::Third, C::None, true, E::ThirdDialog, B::Image, 3},
        {T::SignInReward, C::Third, C::None, true, E::SecondDialog, B::Both, 2},
        {T::TurnplateAward, C::Third, C::None, true, E::ThirdDialog, B::Both, 3},
        {T::DailyMissionReward, C::Third, C::None, true, E::ThirdDialog, B::Both, 3},
        {T::AwardItemBox, C::Third, C::None, true, E::ThirdDialog, B::Both, 3},
        {T::GamePlayerUI, C::None, C::Base, true, E::UI, B::Image, 0},
        {T::GamePause, C::None, C::First, true, E::FirstDialog, B::Dark, 1},
        {T::GameRank, C::None, C::First, true, E::FirstDialog, B::Dark, 1},
        {T::GameReborn, C::None, C::First, true, E::FirstDialog, B::Dark, 1},
        {T::GameEndingScore, C::None, C::First, true, E::FirstDialog, B::Image, 1},
        {T::GamePassedGfit, C::Third, C::Second, true, E::ThirdDialog, B::Both, 3},
        {T::HintInGame, C::None, C::Base, true, E::Nothing, B::Unchanged, 0},
        {T::GameResume, C::None, C::Base, true, E::Nothing, B::Image, 0},
        {T::GameSkill, C::None, C::Base, true, E::Nothing, B::Image, 0},
        {T::UIGuide, C::Third, C::Third, true, E::Guide, B::Both, 4},
    };
    return table;
}

// Entry i names row i of the table, not the id with value i: Strength has value 6 but stands at
// index 5. A new id needs an entry at the same position in both lists, or later names shift and
// the last lookup reads past the end. The spelling must match the template's name exactly, as in
// "GamePassedGfit".
constexpr const char* kNames[] = {
    "MainInterface",
    "LevelSelect",
    "PropertyDisplay",
    "Activity",
    "CharacterDetail",
    "Strength",
    "LevelInfo",
    "Setting",
    "KestranZhaohuan",
    "ExitGame",
    "LockTip",
    "Complain",
    "Turnplate",
    "SmashEgg",
    "ConvertCenter",
    "ExchangeActivity",
    "SignIn",
    "Achievement",
    "DayTask",
    "DailyMission",
    "PlayerLevel",
    "LuckyNumbers",
    "GamePlayingActivity",
    "ClearanceRedPaper",
    "HuaFeiDisplay",
    "HistoricHuaFeiDisplay",
    "PhoneNumberInput",
    "SignInReward",
    "TurnplateAward",
    "DailyMissionReward",
    "AwardItemBox",
    "GamePlayerUI",
    "GamePause",
    "GameRank",
    "GameReborn",
    "GameEndingScore",
    "GamePassedGfit",
    "HintInGame",
    "GameResume",
    "GameSkill",
    "UIGuide",
};

}  // namespace

const UIModuleInfo* FindUIModuleInfo(UISceneModuleType type) {
    // The ids have gaps (5, 8 and 13 are unused, for example), so a value cannot serve as an index
    // and the rows are searched.
    for (const UIModuleInfo& row : Table())
        if (row.type == type) return &row;
    return nullptr;
}

const std::vector<UIModuleInfo>& AllUIModuleInfo() {
    return Table();
}

std::string UISceneModuleTypeName(UISceneModuleType type) {
    const auto& table = Table();
    // Turnplate has value 15 but is found at index 12, and kNames[12] is "Turnplate".
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].type == type) return kNames[i];
    return "";
}

bool ParseUISceneModuleType(std::string_view name, UISceneModuleType* out) {
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        // The match is exact and case-sensitive, so "setting" or an empty name finds nothing.
        if (name == kNames[i]) {
            // With a null out the call is a plain test for whether the name exists. On failure out
            // keeps its old value.
            if (out) *out = table[i].type;
            return true;
        }
    }
    return false;
}

}  // namespace game
