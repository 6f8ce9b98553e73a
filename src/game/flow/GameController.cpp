/*
 * Moves one race through its stages, from scene start to the score screen or a restart, by
 * switching GameData's pause flag and opening boxes through GameUIManager. A race normally passes
 * through Start, StartFromLoading, StartGo, FinishGame, AfterWinEffect and ShowEndGame, with Dead
 * and Reborn as a detour. The stages don't call each other directly: the camera sweep, box
 * callbacks and delayed calls link them. Dead freezes the tweens for the whole engine, and either
 * Reborn or ShowEndGame has to release them.
 */
#include "game/flow/GameController.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/flow/HintInGameControllor.h"
#include "game/flow/LoadingPage.h"
#include "game/flow/MissionBoard.h"
#include "game/profile/PlayerData.h"
#include "game/props/CreatePropManager.h"
#include "game/race/AnimatorManager.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/services/AndroidPackage.h"
#include "game/services/CollectInfoEvent.h"
#include "game/sound/AudioManger.h"
#include "game/track/RoadPathManager.h"
#include "game/ui/EventLayerController.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"

namespace game {

using engine::Log;
using Box = UISceneModuleType;

namespace {

// Without a box manager the request is dropped with a warning, so a caller can't count on the box,
// or on whatever the box would have started next.
void ShowBox(Box box) {
    if (GameUIManager* boxes = GameUIManager::Instance) {
        boxes->ShowModule(box);
    } else {
        Log::Warning("GameController: no race box manager to show " + UISceneModuleTypeName(box));
    }
}

// Touches go nowhere while the race flow moves between its stages.
void InputLayerNothing() {
    // Nothing in this helper restores the earlier layer; touches stay off until other code sets a
    // new one.
    if (EventLayerController* layers = EventLayerController::Instance)
        layers->SetEventLayer(EventLayer::Nothing);
}

AudioManger* Audio() {
    return AudioManger::Instance();
}

void LogLevel(AndroidPackage::LogLevelType type) {
    if (AndroidPackage* services = AndroidPackage::instance)
        services->LogLevel(type, GameController::ReportedLevel());
}

// Gives null when there is no car manager or the player's car isn't built yet, so the caller must
// test the result.
AnimatorManager* PlayerDriver() {
    const CarManager* race = CarManager::Instance;
    return race && race->playerCarMove ? race->playerCarMove->animManager : nullptr;
}

}  // namespace

// Registers under two pointers: Instance for code that knows this class, RaceFlow::Current for
// code that only needs the interface.
void GameController::Awake() {
    Instance = this;
    RaceFlow::Current = this;
}

// Each pointer is cleared only while it still points here, so a controller that woke before this
// one was destroyed keeps its registration.
void GameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (RaceFlow::Current == this) RaceFlow::Current = nullptr;
}

// With level 7 selected, a level race reports 7 and an endless race reports 0.
int GameController::ReportedLevel() {
    PlayerData& profile = PlayerData::Instance();
    return profile.IsWuJinGameMode() ? 0 : profile.GetSelectedLevel();
}

void GameController::Start() {
    if (GameData* data = GameData::Instance) {
        data->Init();
    } else {
        Log::Error("GameController: the race scene has no GameData");
    }
    if (GameUIManager* boxes = GameUIManager::Instance) boxes->Init();
    // Raised after both Init calls, and raised even if GameData or the box manager was absent.
    GlobalConst::IsReady = true;
}

void GameController::StartFromLoading() {
    LogLevel(AndroidPackage::LogLevelType::start_level);
    // Every level race started counts, restarts included (the test drive's offer runs out).
    PlayerData& profile = PlayerData::Instance();
    if (!profile.IsWuJinGameMode()) profile.SetLevelPlayCount();
    CollectInfoEvent::StartLevel(ReportedLevel());
    if (CarCameraFollow* camera = CarCameraFollow::Instance) {
        camera->ShowStartAnim();
    } else {
        // Without the camera there is no sweep to end in the countdown; show it at once.
        Log::Warning("GameController: no race camera; the countdown starts at once");
        ShowBox(Box::GameSkill);
    }
    // Comes after both branches, so touches are off during the sweep and also when the countdown
    // box was opened at once.
    InputLayerNothing();
}

void GameController::StartGo() {
    if (GameData* data = GameData::Instance) data->SetIsPause(false);
}

// Pauses the flag and the audio but, unlike Dead, makes no call to freeze the tweens. ResumeGame
// undoes exactly these steps.
void GameController::PauseGame() {
    if (GameData* data = GameData::Instance) data->SetIsPause(true);
    if (AudioManger* audio = Audio()) {
        audio->PauseMusic();
        audio->PauseSound();
    }
}

void GameController::ResumeGame() {
    if (GameData* data = GameData::Instance) data->SetIsPause(false);
    if (AudioManger* audio = Audio()) {
        audio->UnPauseMusic();
        audio->UnPauseSound();
    }
}

void GameController::Dead() {
    GameData* data = GameData::Instance;
    // The pause flag set just below doubles as the guard: a second failure call finds it set and
    // returns, so one failure gives one event and one box.
    if (!data || data->IsPause()) return;
    data->SetIsPause(true);
    engine::Tweens::PauseAll();
    InputLayerNothing();
    // Dropping a pending call first keeps at most one second-chance box on its way.
    CancelInvoke("ShowReborn");
    Invoke("ShowReborn", kRebornBoxDelay, []() { ShowBox(Box::GameReborn); });
    PlayerData& profile = PlayerData::Instance();
    // The list alternates keys and values. The selected level is sent as it is, without the 0 that
    // ReportedLevel gives for endless mode.
    CollectInfoEvent::SendEvent(
        CollectInfoEvent::EventType::Dead,
        {"选择模式", profile.GetGameMode(), "选择关卡", std::to_string(profile.GetSelectedLevel())});
    if (AudioManger* audio = Audio()) audio->PlaySound(AudioManger::SoundName::KestranDeath);
}

int GameController::MinRank() const {
    return MissionBoard::Instance ? MissionBoard::Instance->minRank : MissionBoard::kDefaultMinRank;
}

// Undoes the tween freeze and the pause from Dead before the car manager puts the player back in
// the race.
void GameController::Reborn() {
    engine::Tweens::ResumeAll();
    if (GameData::Instance) GameData::Instance->SetIsPause(false);
    if (CarManager::Instance) CarManager::Instance->Reborn();
}

void GameController::FinishGame(bool isWin) {
    LogLevel(isWin ? AndroidPackage::LogLevelType::win_level : AndroidPackage::LogLevelType::lose_level);
    // The Back key stays off through the hint and the standings; the score screen's
    // SetButtonEnable(true) turns it on again.
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = false;
    // The place is frozen before the win flag is set, so a won race keeps the place it had.
    if (CarManager::Instance) CarManager::Instance->SetFinalRank();
    if (GameData::Instance) GameData::Instance->IsWin = isWin;
    if (CreatePropManager* pickups = CreatePropManager::Instance) pickups->SetEnabled(false);
    // Missions judged at the end count only for a won race.
    if (isWin && MissionBoard::Instance) MissionBoard::Instance->CheckMission();
    AnimatorManager* driver = PlayerDriver();
    if (driver) {
        if (isWin) {
            driver->Win();
        } else {
            driver->Fail();
        }
    }
    // The box gets its result type and its closing callback before it is shown, since that
    // callback is what carries the race on to AfterWinEffect.
    if (HintInGameControllor* hint = HintInGameControllor::Instance) {
        hint->InitData(isWin ? HintInGameControllor::HintType::Win : HintInGameControllor::HintType::Fail,
                       [this]() { AfterWinEffect(); });
    } else {
        Log::Warning("GameController: no result hint box; the race goes on to its end screens");
        Invoke("AfterWinEffect", 0.f, [this]() { AfterWinEffect(); });
    }
    ShowBox(Box::HintInGame);
}

// Endless mode skips the standings and goes straight to the score screen.
void GameController::AfterWinEffect() {
    if (PlayerData::Instance().IsWuJinGameMode()) {
        ShowEndGame();
    } else {
        ShowBox(Box::GameRank);
    }
}

void GameController::ShowEndGame() {
    if (GameData::Instance) GameData::Instance->SetIsPause(true);
    // A second chance declined leaves the tweens its offer froze (coins on their way to the
    // counter): the race is over, so they finish and go back to their pools.
    engine::Tweens::ResumeAll();
    ShowBox(Box::GameEndingScore);
    CancelInvoke("Hide3DObject");
    // The 3D scene stays up for 0.8 seconds while the score screen opens over it.
    Invoke("Hide3DObject", kHide3DDelay, [this]() { Hide3DObject(); });
}

// The road is released even if there is no world; the two root nodes are found by name, and one
// that is absent is skipped.
void GameController::Hide3DObject() {
    if (RoadPathManager* road = RoadPathManager::Instance) road->DestoryResource();
    engine::World* w = world();
    if (!w) return;
    for (const char* name : {"Car", "Manager"})
        if (engine::Node* n = w->Find(name)) n->SetActive(false);
}

void GameController::RestartGame() {
    // LoadScene takes no argument, so the target scene has to be set here first.
    GlobalConst::SceneName = SceneType::GameScene;
    if (LoadingPage* loading = LoadingPage::Instance) {
        loading->LoadScene();
        return;
    }
    // No loading screen in this run (a bare race scene): switch the scene the way it would,
    // with the profile written and the race silenced first.
    Log::Warning("GameController: no loading screen; the race scene is loaded directly");
    engine::World* w = world();
    if (!w) return;
    PlayerData::Instance().SaveData();
    if (AudioManger* audio = Audio()) audio->StopAll();
    const std::string scene = SceneTypeName(SceneType::GameScene);
    // Checked before loading, so an unknown scene name ends in an error line and the current scene
    // stays.
    if (!w->scenes().HasScene(scene)) {
        Log::Error("GameController: no scene \"" + scene + "\" to restart the race in");
        return;
    }
    w->scenes().LoadSceneAsync(scene);
}

}  // namespace game
