/*
 * Pauses the race while its box is up and leads out of the pause. Show asks GameController to
 * pause, or sets the flag on GameData when there is no controller. Continue and Back both end in
 * Hide, which swaps the pause module for the resume module and leaves the pause itself untouched.
 * Restart and main menu skip Hide and go straight to RaceExit.
 */
#include "game/flow/GamePauseControllor.h"

#include "game/flow/GameController.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/flow/RaceExit.h"
#include "game/race/GameData.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

void GamePauseControllor::Awake() {
    Instance = this;
}

void GamePauseControllor::OnDestroy() {
    // Another box may have taken Instance since, so only its current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void GamePauseControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void GamePauseControllor::Show() {
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
    if (GameController* flow = GameController::Instance) {
        flow->PauseGame();
    } else if (GameData* data = GameData::Instance) {
        data->SetIsPause(true);
    }
}

void GamePauseControllor::Hide() {
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::LeftHidePos);
    if (UIModuleManager* boxes = CurrentManager()) {
        boxes->HideModule(UISceneModuleType::GamePause);
        boxes->ShowModule(UISceneModuleType::GameResume);
    }
}

void GamePauseControllor::Back() {
    Hide();
}

void GamePauseControllor::ContinueOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void GamePauseControllor::RestartOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    RaceExit::RestartWithStrength();
}

void GamePauseControllor::MainMenuOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    RaceExit::LeaveToMenu(UISceneModuleType::MainInterface);
}

}  // namespace game
