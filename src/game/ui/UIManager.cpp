/*
 * Creates the menu's backdrop and boxes in a routine that gives up a frame after a box is really
 * made, so a missing template costs no frame. The order of the lists is the order in which boxes
 * become available.
 */
#include "game/ui/UIManager.h"

#include "game/ui/GlobalConst.h"

namespace game {

void UIManager::Awake() {
    Instance = this;
}

void UIManager::OnDestroy() {
    // Another manager may have taken Instance by now, and its pointer must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void UIManager::Start() {
    RunFirstEntryBoot();
    BeginBoxCreation();
}

engine::Routine UIManager::UIBoxInit() {
    using T = UISceneModuleType;
    CreateBackdrop();
    for (T type : {T::MainInterface, T::LevelSelect, T::UIGuide, T::PropertyDisplay, T::SignIn, T::LevelInfo})
        if (CreateModule(type)) co_await engine::EndOfFrame{};
    // Reached even when none of the six templates exists, so a missing box cannot hold these flags
    // back.
    GlobalConst::IsReady = true;
    GlobalConst::IsUIReady = true;
    for (T type : {T::CharacterDetail, T::Activity, T::Strength, T::Setting, T::KestranZhaohuan, T::ExitGame,
                   T::Complain, T::Turnplate, T::ConvertCenter, T::ExchangeActivity, T::LuckyNumbers,
                   T::GamePlayingActivity, T::ClearanceRedPaper, T::Achievement, T::DailyMission, T::LockTip,
                   T::HuaFeiDisplay})
        if (CreateModule(type)) co_await engine::EndOfFrame{};
    // These two arrive in the same frame.
    bool historic = CreateModule(T::HistoricHuaFeiDisplay);
    bool phone = CreateModule(T::PhoneNumberInput);
    if (historic || phone) co_await engine::EndOfFrame{};
    for (T type :
         {T::SignInReward, T::TurnplateAward, T::AwardItemBox, T::DailyMissionReward, T::GamePassedGfit})
        if (CreateModule(type)) co_await engine::EndOfFrame{};
}

}  // namespace game
