/*
 * Shows the stored all-time amount with "usd" after it. The amount is read from the profile on
 * every Show, so reopening the box brings it up to date. Back and the close button both end in
 * Hide, which also tells the box's manager.
 */
#include "game/activities/HistoricRecordManager.h"

#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {

void HistoricRecordManager::Awake() {
    Instance = this;
}

void HistoricRecordManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HistoricRecordManager::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void HistoricRecordManager::Show() {
    UIBoxBase::Show();
    PlayerData& profile = PlayerData::Instance();
    // The current amount goes to the log only; the label below gets the historic total.
    engine::Log::Info("GetHuaFeiAmount : " + GameJson::FloatText(profile.GetHuaFeiAmount()));
    raceboxes::SetText(HuaFeiAmountText, GameJson::FloatText(profile.GetHistoricHuaFeiAmount()) + "usd");
}

void HistoricRecordManager::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager())
        boxes->HideModule(UISceneModuleType::HistoricHuaFeiDisplay);
}

void HistoricRecordManager::Back() {
    CloseBtOnClick();
}

void HistoricRecordManager::CloseBtOnClick() {
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
    Hide();
}

}  // namespace game
