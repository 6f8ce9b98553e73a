#include "game/menu/ExitGameControllor.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

void ExitGameControllor::Awake() {
    Instance = this;
}

void ExitGameControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ExitGameControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void ExitGameControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::ExitGame);
}

void ExitGameControllor::Back() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void ExitGameControllor::CancelOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void ExitGameControllor::SureOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    // The player asked to leave; a failed write is reported (the profile is written once more as
    // the game closes) rather than keeping them in.
    if (!PlayerData::Instance().SaveData())
        engine::Log::Error("ExitGame: the profile could not be saved before quitting");
    engine::Application::Quit();
}

}  // namespace game
