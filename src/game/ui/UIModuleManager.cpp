/*
 * Holds the state behind box switching: two maps from id to box and root, filled by CreateModule,
 * and curBoxType, which ShowModule and HideModule change. The way back is a chain through the
 * boxes, as each one that becomes the top box keeps the former top in preBoxType. After such a
 * change the input layer and the backdrop are set again from curBoxType. BeginBoxCreation only
 * starts the creation routine, so a lookup by id can give null while boxes are still being made.
 */
#include "game/ui/UIModuleManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/PrefabRegistry.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "engine/ui/UIPanel.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/EventLayerController.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/SceneLoadingScreen.h"
#include "game/ui/TranslucentUIMaskManager.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kLoadingPageTemplate = "UIScene/LoadingPage";
constexpr int kUiRenderLayer = 5;
// Seconds the backdrop takes to fade to a new box's look.
constexpr float kBackdropFade = 0.3f;

// Box panels sit just above the backdrop level of their render layer.
int PanelOrderFor(int renderLayer) {
    switch (renderLayer) {
        case 11:
            return 21;
        // Layer 12 is backdrop level 2, which lies at order 20 × 2 = 40, so a box there gets 41.
        case 12:
            return 41;
        case 13:
            return 61;
        case 14:
            return 81;
        // Layer 17 is above the four backdrop levels; 101 keeps its boxes over the 81 of layer 14.
        case 17:
            return 101;
        default:
            return 1;
    }
}

}  // namespace

// Depends on SceneName, which RunFirstEntryBoot sets. Names other than GameScene give the menu's
// manager, and either result can be null.
UIModuleManager* UIModuleManager::Current() {
    if (GlobalConst::SceneName == SceneType::GameScene) return GameUIManager::Instance;
    return UIManager::Instance;
}

UIBoxBase* UIModuleManager::GetBox(UISceneModuleType type) const {
    auto it = boxes_.find(type);
    return it == boxes_.end() ? nullptr : it->second;
}

engine::Node* UIModuleManager::GetBoxRoot(UISceneModuleType type) const {
    auto it = roots_.find(type);
    return it == roots_.end() ? nullptr : it->second;
}

engine::Node* UIModuleManager::CanvasFor(UICanvasSlot slot) const {
    engine::Node* canvas = nullptr;
    switch (slot) {
        case UICanvasSlot::Base:
            canvas = UICanvas;
            break;
        case UICanvasSlot::First:
            canvas = FirstCanvas;
            break;
        case UICanvasSlot::Second:
            canvas = SecondCanvas;
            break;
        case UICanvasSlot::Third:
            canvas = ThirdCanvas;
            break;
        case UICanvasSlot::None:
            break;
    }
    // Slot None and a canvas pointer not yet filled in both end at the manager's own node, so a
    // box always gets a parent.
    return canvas ? canvas : node();
}

void UIModuleManager::ApplyLayerAndBackdrop() {
    // Reads curBoxType, so callers change that first. A missing controller or backdrop is skipped,
    // and the other is still updated.
    if (EventLayerController::Instance) EventLayerController::Instance->SetEventLayer(curBoxType);
    if (TranslucentUIMaskManager::Instance)
        TranslucentUIMaskManager::Instance->Show(curBoxType, kBackdropFade);
}

void UIModuleManager::ShowModule(UISceneModuleType boxType) {
    UIBoxBase* box = GetBox(boxType);
    if (!box) {
        // Making it the top box would move the input layer to a box that is not there, and
        // Back would then find nothing to close.
        engine::Log::Warning("ShowModule: no box " + UISceneModuleTypeName(boxType) + " in the scene " +
                             SceneTypeName(sceneType()) + "; nothing changes");
        return;
    }
    if (boxType == UISceneModuleType::PropertyDisplay) {
        // The currency bar lies over other boxes; it never becomes the top box.
        box->Show();
        return;
    }
    // The old top must be saved before it is overwritten. Opening box A over MainInterface stores
    // MainInterface in A, and HideModule(A) then makes that the top box again.
    box->preBoxType = curBoxType;
    curBoxType = boxType;
    ApplyLayerAndBackdrop();
    // Shown last, so code run by Show() already finds the new top box and its input layer in
    // place.
    box->Show();
}

// Needs no manager, so it can answer for a scene that is not loaded. CreateModule applies the same
// table and template tests.
bool UIModuleManager::BoxAvailable(UISceneModuleType type, SceneType scene) {
    const UIModuleInfo* info = FindUIModuleInfo(type);
    if (!info) return false;
    UICanvasSlot slot = scene == SceneType::UIScene ? info->menuCanvas : info->raceCanvas;
    return slot != UICanvasSlot::None && engine::PrefabRegistry::Instance().Has(UISceneModuleTypeName(type));
}

void UIModuleManager::HideModule(UISceneModuleType boxType) {
    UIBoxBase* box = GetBox(boxType);
    if (boxType == UISceneModuleType::PropertyDisplay) {
        // The bar's own Hide comes back here; that second call only re-applies the layer.
        if (box && !hidingPropertyDisplay_) {
            // The flag breaks the loop between this method and the bar's Hide(), which would
            // otherwise call each other without end.
            hidingPropertyDisplay_ = true;
            box->Hide();
            hidingPropertyDisplay_ = false;
        }
    } else if (box && boxType != UISceneModuleType::MainInterface) {
        // MainInterface is left out because it is the bottom of the chain; hiding it leaves
        // curBoxType as it is.
        curBoxType = box->preBoxType;
    }
    PublicSceneObject* pso = PublicSceneObject::Existing();
    // The flag is up only while the layer and backdrop are applied; a return added between the two
    // calls would leave it set.
    if (pso) pso->SetReturningFocus(true);
    ApplyLayerAndBackdrop();
    if (pso) pso->SetReturningFocus(false);
}

engine::Node* UIModuleManager::CreateUIBox(const std::string& name, engine::Node* parent) {
    // Taken here too, so a box can be created before BeginBoxCreation has run.
    if (!pool) pool = &world()->pools().Get(kPoolName);
    if (!engine::PrefabRegistry::Instance().Has(name)) return nullptr;
    engine::Node* box = pool->Spawn(name, parent ? parent : node());
    if (!box) return nullptr;
    box->SetActive(false);
    return box;
}

void UIModuleManager::PrepareBoxRoot(engine::Node* root, UISceneModuleType type) const {
    const UIModuleInfo* info = FindUIModuleInfo(type);
    // Layer 0 means the template chose none. The box takes the render layer of its input layer, or
    // 5 when it sets no input layer or that one has no render layer.
    if (root->layer() == 0) {
        int renderLayer = info && info->setsInputLayer ? EventLayerRenderLayer(info->inputLayer) : -1;
        root->SetLayerRecursively(renderLayer < 0 ? kUiRenderLayer : renderLayer);
    }
    // Comes after the layer is settled, because the order is derived from it. A template with its
    // own panel keeps the order it set.
    if (!root->GetComponent<engine::UIPanel>())
        root->AddComponent<engine::UIPanel>()->sortingOrder = PanelOrderFor(root->layer());
}

bool UIModuleManager::CreateModule(UISceneModuleType type) {
    const UIModuleInfo* info = FindUIModuleInfo(type);
    if (!info) return false;
    UICanvasSlot slot = sceneType() == SceneType::UIScene ? info->menuCanvas : info->raceCanvas;
    if (slot == UICanvasSlot::None) return false;
    const std::string name = UISceneModuleTypeName(type);
    engine::Node* root = CreateUIBox(name, CanvasFor(slot));
    if (!root) return false;
    UIBoxBase* box = root->GetComponent<UIBoxBase>();
    if (!box) {
        engine::Log::Error("the box template \"" + name + "\" has no box component; it is left out");
        // The root was already taken from the pool, so it goes back instead of staying under the
        // canvas unused.
        pool->Despawn(root);
        return false;
    }
    PrepareBoxRoot(root, type);
    // Both maps are filled before Init(), so a box can look itself up by id from there.
    roots_[type] = root;
    boxes_[type] = box;
    box->Init();
    return true;
}

void UIModuleManager::CreateBackdrop() {
    // The backdrop hangs under the manager, not a canvas, and stays out of the box maps, so GetBox
    // and BoxCount do not see it.
    engine::Node* backdrop = CreateUIBox(kBackdropTemplate, node());
    if (!backdrop) {
        engine::Log::Warning("no backdrop template \"" + std::string(kBackdropTemplate) +
                             "\"; boxes show without one");
        return;
    }
    auto* mask = backdrop->GetComponent<TranslucentUIMaskManager>();
    if (!mask) {
        engine::Log::Error("the backdrop template has no TranslucentUIMaskManager");
        return;
    }
    TranslucentUIMask = backdrop;
    mask->Init();
}

void UIModuleManager::RunFirstEntryBoot() {
    // Set before the early return, so later scene entries update it too and Current() picks the
    // right manager.
    GlobalConst::SceneName = sceneType();
    if (!GlobalConst::FirstIn) return;
    GlobalConst::FirstIn = false;
    if (PlatformSetting* platform = PlatformSetting::Instance()) platform->node()->SetActive(true);
    engine::Node* loading = nullptr;
    if (engine::PrefabRegistry::Instance().Has(kLoadingPageTemplate))
        loading = engine::PrefabRegistry::Instance().Build(kLoadingPageTemplate, *world());
    SceneLoadingScreen* screen = nullptr;
    if (loading) {
        // Found by dynamic_cast over the children's components, so the template may use any class
        // derived from SceneLoadingScreen; the first one found is used.
        for (engine::Component* c : loading->GetComponentsInChildren<engine::Component>(true))
            if ((screen = dynamic_cast<SceneLoadingScreen*>(c))) break;
    }
    if (screen) {
        screen->InitScene();
    } else {
        // Without a loading screen the run is still set up the way the loading screen would.
        engine::Log::Info("no loading screen; the scene's boxes open when the scene shows them");
        if (PublicSceneObject* pso = PublicSceneObject::Instance()) pso->Init();
    }
}

void UIModuleManager::BeginBoxCreation() {
    pool = &world()->pools().Get(kPoolName);
    // The boxes arrive over several frames, so they cannot be expected to exist when this method
    // returns.
    StartRoutine("UIBoxInit", UIBoxInit());
    if (EventLayerController::Instance) EventLayerController::Instance->Init();
}

void UIModuleManager::AndroidBackOnClick() {
    if (curBoxType == UISceneModuleType::PropertyDisplay) return;
    if (UIBoxBase* box = GetBox(curBoxType)) box->Back();
}

void UIModuleManager::OnEnable() {
    PublicSceneObject* pso = PublicSceneObject::Instance();
    if (!pso) return;
    // Handlers left by another manager are dropped first, so one key press does not reach two
    // managers.
    pso->ClearAndroidBackKeyEvent();
    // The handler holds `this`, so OnDisable must remove it by this handle before the manager goes
    // away.
    backHandle_ = pso->AddAndroidBackKeyEvent([this] { AndroidBackOnClick(); });
}

void UIModuleManager::OnDisable() {
    if (PublicSceneObject* pso = PublicSceneObject::Existing()) pso->RemoveAndroidBackKeyEvent(backHandle_);
    backHandle_ = 0;
}

}  // namespace game
