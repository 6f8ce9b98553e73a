/*
 * Drives the loading screen through a progress bar counted in frames, a wait for the scene to
 * report itself ready, and the opening of that scene's first boxes. InitScene starts the first run
 * and LoadScene a change of scene; both runs end in LoadSceneComplete, which starts IEWaiting.
 * IEWaiting polls GlobalConst::IsReady and IsUIReady, then lands in the menu or the race.
 * GlobalConst::SceneName picks both the scene to load and the landing, so it must be set before
 * LoadScene is called. The page is kept across scene changes, and the Back key stays off until the
 * landing.
 */
#include "game/flow/LoadingPage.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/flow/MenuLanding.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/services/CollectInfoEvent.h"
#include "game/services/ExchangeActivityData.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Log;

// The layer is a user layer of its own, so the loading camera draws nothing of the scenes.
constexpr int kPreferredLayer = 30;
// Drawn over every box camera of both scenes.
constexpr float kCameraDepth = 10.f;

void StopAllSound() {
    if (AudioManger* audio = AudioManger::Instance()) audio->StopAll();
}

void PlayMusic(AudioManger::MusicName music) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlayMusic(music);
}

// Builds the page with its own canvas and camera, and a panel that holds everything visible. At
// the end just the panel is switched off, so the root with the LoadingPage component stays active
// while the screen is hidden.
engine::Node* BuildLoadingPage(engine::World& world) {
    const int layer = LoadingPage::RenderLayer();
    engine::Node* root = world.CreateNode("LoadingPage");
    auto* page = root->AddComponent<LoadingPage>();
    engine::Node* canvas = world.CreateNode("UIRoot", root);
    canvas->AddComponent<engine::UIRoot>();
    auto* camera = canvas->AddComponent<engine::UICamera>();
    camera->depth = kCameraDepth;
    // Layer 30 gives the mask 1 << 30. A negative layer means none could be had; the mask is then
    // 0, as shifting by a negative count is undefined.
    camera->cullingMask = layer >= 0 ? (1 << layer) : 0;
    camera->eventReceiverMask = camera->cullingMask;

    engine::Node* panel = world.CreateNode("Panel", canvas);
    panel->AddComponent<engine::UIPanel>()->sortingOrder = 0;
    auto* back = panel->AddComponent<engine::UISprite>("ui_loading_bg");
    back->size = engine::Vec2(4096.f, 4096.f);
    // Covers the screen so that no touch reaches a box while the next scene loads.
    panel->AddComponent<engine::UIBoxCollider>();
    page->panel = panel;

    engine::Node* barBack = world.CreateNode("ProgressBarBack", panel);
    barBack->SetLocalPosition(engine::Vec3(0.f, -250.f, 0.f));
    auto* barBackSprite = barBack->AddComponent<engine::UISprite>("ui_loading_bar_back");
    barBackSprite->size = engine::Vec2(820.f, 34.f);
    // Depths rise from the bar's back (1) through the bar (2) to the texts (3), so the texts stay
    // readable over the bar.
    barBackSprite->depth = 1;
    engine::Node* bar = world.CreateNode("ProgressBar", barBack);
    page->ProgressBar = bar->AddComponent<engine::UIClippedSprite>("ui_loading_bar");
    page->ProgressBar->size = engine::Vec2(800.f, 22.f);
    page->ProgressBar->depth = 2;
    page->ProgressBar->fillAmount = 0.f;

    engine::Node* progressText = world.CreateNode("ProgressText", panel);
    progressText->SetLocalPosition(engine::Vec3(0.f, -200.f, 0.f));
    page->ProgressText = progressText->AddComponent<engine::UILabel>("0%");
    page->ProgressText->fontSize = 30.f;
    page->ProgressText->outline = true;
    page->ProgressText->depth = 3;

    engine::Node* tipText = world.CreateNode("TipText", panel);
    tipText->SetLocalPosition(engine::Vec3(0.f, -300.f, 0.f));
    page->TipText = tipText->AddComponent<engine::UILabel>(LoadingPage::TipFor(0));
    page->TipText->fontSize = 24.f;
    page->TipText->maxWidth = 1000.f;
    page->TipText->depth = 3;

    // This comes after the whole tree is built because it reaches just the nodes already under the
    // root. A child added later would need its layer set too, or the loading camera would not draw
    // it.
    if (layer >= 0) root->SetLayerRecursively(layer);
    panel->SetActive(false);
    return root;
}

}  // namespace

// A layer that already has the name is reused, so repeated calls agree on the index. Otherwise
// slot 30 is claimed if it has no name yet, and failing that Define chooses. BuildLoadingPage
// copes with a negative result.
int LoadingPage::RenderLayer() {
    int layer = engine::Layers::NameToLayer(kLayerName);
    if (layer >= 0) return layer;
    if (engine::Layers::LayerToName(kPreferredLayer).empty() &&
        engine::Layers::SetLayerName(kPreferredLayer, kLayerName))
        return kPreferredLayer;
    return engine::Layers::Define(kLayerName);
}

void LoadingPage::RegisterTemplate() {
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // Called for its side effect: the layer gets its name now rather than when the page is first
    // built.
    RenderLayer();
    if (!prefabs.Has(kTemplateName)) prefabs.Register(kTemplateName, BuildLoadingPage);
}

// Whole numbers print without decimals, so 45 gives 45%, and others go through %g, so 12.5 gives
// 12.5%. The finite check and the 1e9 bound keep the cast inside the range of int.
std::string LoadingPage::ProgressLabel(float percent) {
    char text[32];
    if (std::isfinite(percent) && percent == std::floor(percent) && std::fabs(percent) < 1e9f)
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(percent));
    else
        std::snprintf(text, sizeof text, "%g%%", static_cast<double>(percent));
    return text;
}

const std::vector<std::string>& LoadingPage::Tips() {
    static const std::vector<std::string> tips = {
        "Fire the prop you hold before you drive into the next box!",
        "A shield takes one hit for you, and then it is gone.",
        "A speed-up stuns every rival on the road for a moment.",
        "In a Weedout race the last car is out at the end of every slice: keep out of last place.",
        "The robot form shrugs off every hit while it lasts.",
        "Drive into traffic at full speed to blow it away for extra coins.",
        "Each star of a level pays its reward once: come back for the stars you missed.",
        "A banana peel spares the car that dropped it for three seconds only.",
        "Red shells fly as a fan of three; a green one keeps to its lane.",
        "Bumping a rival from behind counts as a crash, and some missions allow only a few.",
    };
    return tips;
}

const std::string& LoadingPage::TipFor(int n) {
    const std::vector<std::string>& tips = Tips();
    const int count = static_cast<int>(tips.size());
    // The second modulo keeps the index in range for negative n: with ten tips, 12 gives 2, while
    // -1 gives -1 and then 9.
    return tips[static_cast<size_t>(((n % count) + count) % count)];
}

void LoadingPage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The flag belongs to the whole application, so a page destroyed during one of its waits must
    // not leave it set.
    engine::Application::framesToSpare = false;
}

bool LoadingPage::IsShowing() const {
    return panel && panel->activeSelf();
}

// The tip moves on just when the panel goes from hidden to shown, so a load started while the
// screen is up keeps its tip. That test has to run before SetActive changes the state it reads.
void LoadingPage::Show(bool show) {
    // Each time the screen comes up it has the next tip.
    if (show && !IsShowing() && TipText) TipText->SetText(TipFor(shownCount_++));
    if (panel) panel->SetActive(show);
    // A new progress run counts its frames; only the waits after it are spare.
    engine::Application::framesToSpare = false;
}

void LoadingPage::SetBackKey(bool on) {
    if (PublicSceneObject* input = PublicSceneObject::Instance()) input->isReceiveAndroidBackKeyEvent = on;
}

// The level number is joined on without a space: "start level" at level 7 becomes "start level7
// To:" followed by the scene's name.
void LoadingPage::SendLoadingEvent(const char* state) {
    const std::string level = std::to_string(PlayerData::Instance().GetSelectedLevel());
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Loading,
                                {"state", state + level + " To:" + SceneTypeName(GlobalConst::SceneName)});
}

// Starts the first progress run, which fills the bar but requests no scene. The node is marked to
// survive scene changes here, because LoadScene later replaces the scene while this page's
// routines are still running.
void LoadingPage::InitScene() {
    if (Instance && Instance != this)
        Log::Warning("LoadingPage: a second loading screen takes over from the first");
    Instance = this;
    node()->DontDestroyOnLoad();
    if (PublicSceneObject* input = PublicSceneObject::Instance()) input->Init();
    SetBackKey(false);
    SendLoadingEvent("start  level");
    StartRoutine("IEInitScene", IEInitScene());
}

void LoadingPage::SetProgress() {
    // Steps of 5 up to 50 and of 1 after that make 10 + 50 = 60 calls for a full bar. These small
    // whole values are exact in a float, so the count lands on 100 and does not overshoot.
    curProgress += curProgress < 50.f ? 5.f : 1.f;
    if (ProgressText) ProgressText->SetText(ProgressLabel(curProgress));
    if (ProgressBar) ProgressBar->fillAmount = curProgress / 100.f;
}

engine::Routine LoadingPage::IEInitScene() {
    StopAllSound();
    Show(true);
    curProgress = 0.f;
    while (curProgress < 100.f) {
        SetProgress();
        // Yielding here gives one step per frame; without it the bar would fill within a single
        // frame.
        co_await engine::EndOfFrame{};
    }
    // The waits from here on run on the clock: a long frame in them delays nothing.
    engine::Application::framesToSpare = true;
    co_await engine::WaitSeconds{kAfterProgressSeconds};
    LoadSceneComplete();
}

void LoadingPage::LoadScene() {
    PlayerData& profile = PlayerData::Instance();
    profile.ClearPlayerDataChangeEvent();
    if (PublicSceneObject* input = PublicSceneObject::Instance()) input->ClearAndroidBackKeyEvent();
    profile.SaveData();
    ExchangeActivityData::Instance().SaveData();
    // Both flags may still be true from the scene being left. Without the reset IEWaiting would
    // accept them and take the screen down before the new scene is ready.
    GlobalConst::IsReady = false;
    GlobalConst::IsUIReady = false;
    // A load asked for while another is under way (or while the previous scene's landing is
    // still awaited) replaces it.
    StopRoutine("IEInitScene");
    StopRoutine("IEWaiting");
    Show(true);
    StartRoutine("IELoadScene", IELoadScene());
    SetBackKey(false);
    SendLoadingEvent("start level");
}

// The bar does not measure the load. It counts its own 60 frames while the scene loads beside it,
// and IEWaiting settles later whether the scene is ready.
engine::Routine LoadingPage::IELoadScene() {
    StopAllSound();
    curProgress = 0.f;
    const std::string sceneName = SceneTypeName(GlobalConst::SceneName);
    Async = world()->scenes().LoadSceneAsync(sceneName, kSceneLoadFrames);
    // The routine carries on after a failure; the screen then stays up for as long as the ready
    // flags cleared by LoadScene stay false.
    if (Async->failed)
        Log::Error("LoadingPage: the scene \"" + sceneName +
                   "\" cannot be loaded; the loading screen stays up");
    while (curProgress < 100.f) {
        SetProgress();
        co_await engine::EndOfFrame{};
    }
    engine::Application::framesToSpare = true;
    co_await engine::WaitSeconds{kAfterProgressSeconds};
    LoadSceneComplete();
}

// Both kinds of run end here. The "end level" event marks a full bar and the short wait after it,
// not a ready scene, which is left to IEWaiting.
void LoadingPage::LoadSceneComplete() {
    ++completedRuns_;
    SendLoadingEvent("end level");
    ExchangeActivityData::Instance().InitFromServer();
    StartRoutine("IEWaiting", IEWaiting());
}

// Waits before each check, so the landing comes at least one kReadyCheckSeconds after the run.
// There is no time limit: while either flag is false it keeps polling, until LoadScene stops it
// for a new load.
engine::Routine LoadingPage::IEWaiting() {
    for (;;) {
        co_await engine::WaitSeconds{kReadyCheckSeconds};
        if (!GlobalConst::IsReady || !GlobalConst::IsUIReady) continue;
        // The Back key and the view are given back before the landing opens its boxes. Show(false)
        // also clears framesToSpare, so the race does not start with frames still counted as
        // spare.
        SetBackKey(true);
        Show(false);
        if (GlobalConst::SceneName == SceneType::GameScene)
            LoadGameSceneComplete();
        else
            LoadUISceneComplete();
        co_return;
    }
}

// Opens the two base boxes first, then the one that ShowModuleType asks for. A type without a case
// leaves just the base boxes, and the menu music starts either way.
void LoadingPage::LoadUISceneComplete() {
    UIManager* boxes = UIManager::Instance;
    if (!boxes) {
        Log::Error("LoadingPage: the menu scene has no box manager; no box opens");
        return;
    }
    PlayerData& profile = PlayerData::Instance();
    // A test drive is over once the race is left: the player's own hero is theirs to race again.
    if (GlobalConst::IsTestDrive) {
        // A stored model of 0 means there is nothing to restore. This runs before the boxes open
        // and before GetSelectedModel is read below, so both work with the player's own hero.
        if (GlobalConst::TestDriveOwnModel > 0) profile.SetSelectedModel(GlobalConst::TestDriveOwnModel);
        GlobalConst::IsTestDrive = false;
        GlobalConst::TestDriveOwnModel = 0;
    }
    MenuLanding* menu = MenuLanding::Current;
    boxes->ShowModule(UISceneModuleType::PropertyDisplay);
    boxes->ShowModule(UISceneModuleType::MainInterface);
    switch (GlobalConst::ShowModuleType) {
        case UISceneModuleType::MainInterface:
            // At challenge level 1 the sign-in box is held back and just the two base boxes open.
            if (!GlobalConst::IsSignIn && profile.GetCurrentChallengeLevel() >= 2)
                boxes->ShowModule(UISceneModuleType::SignIn);
            break;
        case UISceneModuleType::LevelSelect:
            // The index is one below the model type, so type 1 selects index 0. It is set before
            // LevelSelect opens, so the box comes up with the right hero's entry.
            if (menu) menu->SetLevelInfoModelIndex(IDTool::GetModelType(profile.GetSelectedModel()) - 1);
            boxes->ShowModule(UISceneModuleType::LevelSelect);
            break;
        case UISceneModuleType::LevelInfo:
            if (menu) menu->SetLevelInfoModelIndex(IDTool::GetModelType(profile.GetSelectedModel()) - 1);
            // LevelSelect opens before LevelInfo, so the level's details come up after the list
            // they belong to; InitLevelInfo sets the level before its box is shown.
            boxes->ShowModule(UISceneModuleType::LevelSelect);
            if (menu) menu->InitLevelInfo(profile.GetCurrentChallengeLevel());
            boxes->ShowModule(UISceneModuleType::LevelInfo);
            break;
        case UISceneModuleType::LockTip:
            if (menu) menu->InitLockTip(1);
            boxes->ShowModule(UISceneModuleType::LockTip);
            break;
        default:
            break;
    }
    PlayMusic(AudioManger::MusicName::UIBackground);
}

// The HUD opens before StartFromLoading, so it is already up when the race begins. The two lookups
// are independent: if one finds nothing an error is logged, and the other step and the music still
// go ahead.
void LoadingPage::LoadGameSceneComplete() {
    if (GameUIManager* boxes = GameUIManager::Instance) {
        boxes->ShowModule(UISceneModuleType::GamePlayerUI);
    } else {
        Log::Error("LoadingPage: the race scene has no box manager; the HUD does not open");
    }
    if (GameController* race = GameController::Instance) {
        race->StartFromLoading();
    } else {
        Log::Error("LoadingPage: the race scene has no race controller; the race does not start");
    }
    PlayMusic(AudioManger::MusicName::GameBackground);
}

}  // namespace game
