/*
 * Creates the race scene's boxes over several frames and answers the race's request for the
 * countdown. Awake publishes the object both as Instance and as the RaceCountdown in use. Init
 * runs the boot before it begins box creation, and UIBoxInit lays down the order of the boxes.
 */
#include "game/ui/GameUIManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/ui/DialogBox.h"
#include "game/ui/GlobalConst.h"

namespace game {

void GameUIManager::Awake() {
    Instance = this;
    RaceCountdown::Current = this;
}

void GameUIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (RaceCountdown::Current == this) RaceCountdown::Current = nullptr;
}

void GameUIManager::ShowCountdown() {
    ShowModule(UISceneModuleType::GameSkill);
}

void GameUIManager::Init() {
    if (!IsActiveAndEnabled()) {
        engine::Log::Error("GameUIManager.Init on an inactive manager; the race's boxes are not created");
        return;
    }
    RunFirstEntryBoot();
    BeginBoxCreation();
}

engine::Node* GameUIManager::CreateUIBox(const std::string& name, engine::Node* parent) {
    engine::Node* box = UIModuleManager::CreateUIBox(name, parent);
    if (box) box->SetLocalPosition(engine::Vec3(0.f));
    return box;
}

// True only for a panel that has its component and has run Init, so UIBoxInit spends a frame on it
// only then.
bool GameUIManager::CreateDialogBox() {
    engine::Node* root = CreateUIBox(kDialogBoxTemplate, ThirdCanvas);
    if (!root) return false;
    auto* dialog = root->GetComponent<DialogBox>();
    if (!dialog) {
        engine::Log::Error("the template \"DialogBox\" has no DialogBox component");
        return false;
    }
    DialogBoxGO = root;
    dialog->Init();
    return true;
}

engine::Routine GameUIManager::UIBoxInit() {
    using T = UISceneModuleType;
    CreateBackdrop();
    // A type for which CreateModule returns false costs no frame.
    for (T type : {T::GamePlayerUI, T::GameSkill})
        if (CreateModule(type)) co_await engine::EndOfFrame{};
    // Set before the remaining boxes exist, so IsUIReady does not promise that the pause or ending
    // boxes are there.
    GlobalConst::IsUIReady = true;
    if (CreateDialogBox()) co_await engine::EndOfFrame{};
    for (T type : {T::UIGuide, T::HintInGame, T::GameResume, T::PropertyDisplay, T::GamePause, T::GameRank,
                   T::GameReborn, T::GameEndingScore, T::CharacterDetail, T::GamePassedGfit, T::Strength})
        if (CreateModule(type)) co_await engine::EndOfFrame{};
}

}  // namespace game
