/*
 * Shows a box's heroes one at a time, using pooled models, page dots and swipes. modelAllStateIds
 * and modelTranArr run in parallel, with hero type t at position t - 1, and modelIndex picks the
 * front one. Attach comes first, then Build, which spawns the models once and afterwards only
 * raises levels. Turns, jumps and model swaps go through Activate, while LateUpdate hides the
 * front hero whenever an unrelated box lies on top.
 */
#include "game/menu/HeroCarousel.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/data/ModelData.h"
#include "game/menu/PagePoint.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/race/AnimatorManager.h"
#include "game/sound/AudioManger.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIModuleManager.h"

namespace game {

HeroCarousel* HeroCarousel::Attach(engine::Node* box, UISceneModuleType owner, engine::Node* container,
                                   PagePoint* dots, std::function<void()> onChanged) {
    // Attaching again reuses the component. A container or dots already set are kept, but the
    // owner and the callback are replaced each time.
    HeroCarousel* carousel = box->GetComponent<HeroCarousel>();
    if (!carousel) carousel = box->AddComponent<HeroCarousel>();
    carousel->ownerBox = owner;
    if (!carousel->modelListContainer) carousel->modelListContainer = container;
    if (!carousel->pagePoint) carousel->pagePoint = dots;
    carousel->onChanged = std::move(onChanged);
    return carousel;
}

void HeroCarousel::Build() {
    const ModelData& models = ModelData::Instance();
    const std::vector<int> owned = PlayerData::Instance().GetModelState();
    const int count = models.GetUseModelDataCount();
    std::vector<int> ids;
    for (int type = 1; type <= count; ++type) {
        // Level 0 stands for a type the player has no state for. The first owned state of that
        // type replaces it.
        int id = IDTool::MakeModelId(type, 0);
        for (int state : owned) {
            if (IDTool::GetModelType(state) == type) {
                id = state;
                break;
            }
        }
        // A damaged profile may hold a level the table does not have: show the top level.
        const int top = models.GetMaxLevel(IDTool::MakeModelId(type, 1));
        // With a top level of 5, a stored level 9 is shown as 5. A top of 0 gives nothing to limit
        // to, so the id is left as it is.
        if (top > 0 && IDTool::GetModelLevel(id) > top) {
            engine::Log::Warning("HeroCarousel: the stored hero " + std::to_string(id) + " is above level " +
                                 std::to_string(top) + "; shown at it");
            id = IDTool::MakeModelId(type, top);
        }
        ids.push_back(id);
    }
    if (!built_) {
        modelCount = count;
        modelAllStateIds = ids;
        // Every position exists before spawning starts, and a model that cannot be made stays
        // null, so both arrays keep the same indexes.
        modelTranArr.assign(ids.size(), nullptr);
        for (size_t i = 0; i < ids.size(); ++i) modelTranArr[i] = SpawnModel(ids[i]);
        built_ = true;
        // The dots need their page count before SetModelIndex selects a page on them.
        if (pagePoint) pagePoint->Init(modelCount, 0, true);
        SetModelIndex(modelIndex);
        return;
    }
    // Later builds go through UpgradeModel, which ignores lower levels, so a refresh never takes a
    // shown hero down a level.
    for (int id : ids) UpgradeModel(id);
}

engine::Node* HeroCarousel::SpawnModel(int stateId) {
    const ModelData& models = ModelData::Instance();
    const int shown = ModelData::GetValidId(stateId);
    if (!models.GetIsUse(shown)) return nullptr;
    engine::World* w = world();
    const std::string prefab = models.GetPrefabName(shown);
    if (!w || prefab.empty()) return nullptr;
    engine::Node* parent = modelListContainer ? modelListContainer : node();
    engine::Node* model = w->pools().Get(kPoolName).Spawn(prefab, parent);
    if (!model) {
        engine::Log::Warning("HeroCarousel: the hero model \"" + prefab + "\" could not be shown");
        return nullptr;
    }
    // A pooled model can still carry the placement of its last use, so position, rotation, scale
    // and layer are all set again.
    model->SetLocalPosition(engine::Vec3(0.f));
    model->SetLocalEulerAngles(modelEuler);
    model->SetLocalScale(engine::Vec3(modelScale));
    model->SetLayerRecursively(kHeroLayer);
    if (auto* anim = model->GetComponentInChildren<AnimatorManager>(true)) anim->Init();
    // Models start hidden; Activate turns on the one in front.
    model->SetActive(false);
    return model;
}

void HeroCarousel::ReturnModel(size_t index) {
    engine::Node* model = index < modelTranArr.size() ? modelTranArr[index] : nullptr;
    modelTranArr[index] = nullptr;
    if (!model || model->IsDestroyed()) return;
    // A tween left running would go on moving the model after the pool has it back.
    engine::Tweens::KillTweensOf(model);
    if (engine::World* w = world()) {
        engine::SpawnPool& pool = w->pools().Get(kPoolName);
        if (pool.IsSpawned(model)) pool.Despawn(model);
    }
}

void HeroCarousel::SetModelIndex(int index) {
    if (modelCount <= 0) {
        modelIndex = 0;
        return;
    }
    if (index < 0 || index >= modelCount) {
        engine::Log::Warning("HeroCarousel: hero position " + std::to_string(index) + " is outside 0 … " +
                             std::to_string(modelCount - 1) + "; clamped");
        index = std::clamp(index, 0, modelCount - 1);
    }
    modelIndex = index;
    if (pagePoint) pagePoint->SetPage(modelIndex);
    // A direct jump places the hero without the drop or the voice, unlike Turn.
    Activate(false, false);
    if (onChanged) onChanged();
}

void HeroCarousel::Turn(int step) {
    if (modelCount <= 0) return;
    // The remainder of a negative number is negative in C++, hence the second step. With 5 heroes,
    // going left from 0 gives -1, then 4; going right from 4 gives 0, then 5, then 0.
    modelIndex = ((modelIndex + step) % modelCount + modelCount) % modelCount;
    // The dots move by one page whatever the size of the step, which fits the callers here: they
    // pass 1 or -1.
    if (pagePoint) {
        if (step > 0)
            pagePoint->NextPage();
        else
            pagePoint->PrePage();
    }
    Activate(true, playVoices);
    if (onChanged) onChanged();
}

void HeroCarousel::TurnToLeft() {
    Turn(-1);
}

void HeroCarousel::TurnToRight() {
    Turn(1);
}

void HeroCarousel::SlideOnDown(engine::Vec2 pointer) {
    downPos = pointer;
}

void HeroCarousel::SlideOnUp(engine::Vec2 pointer) {
    upPos = pointer;
    // Dragging to the right brings the previous hero, dragging to the left the next. A movement of
    // exactly kSwipeDistance or less does nothing. SlideOnDown must have recorded the start of the
    // same gesture.
    const float dx = upPos.x - downPos.x;
    if (dx > kSwipeDistance)
        TurnToLeft();
    else if (dx < -kSwipeDistance)
        TurnToRight();
}

void HeroCarousel::Activate(bool dropIn, bool voice) {
    const ModelData& models = ModelData::Instance();
    // A null audio switches off both the stopping and the playing of voices below.
    AudioManger* audio = voice ? AudioManger::Instance() : nullptr;
    for (size_t i = 0; i < modelTranArr.size(); ++i) {
        engine::Node* model = modelTranArr[i];
        const bool front = static_cast<int>(i) == modelIndex;
        // Done before the null check on the model, so a hero whose model could not be made has its
        // voice stopped too.
        if (audio && !front) {
            const std::string sound = models.GetKestranSound(ModelData::GetValidId(modelAllStateIds[i]));
            if (!sound.empty()) audio->StopSoundByName(sound);
        }
        if (!model) continue;
        if (!front) {
            engine::Tweens::KillTweensOf(model);
            model->SetActive(false);
            continue;
        }
        // While the carousel is hidden the front model is still placed and set up, but stays
        // inactive until ShowFront.
        model->SetActive(shown_);
        // An earlier drop still in progress would pull the model away from the position set next.
        engine::Tweens::KillTweensOf(model);
        if (dropIn) {
            model->SetLocalPosition(engine::Vec3(0.f, kDropHeight, 0.f));
            engine::Tweens::MoveLocal(model, engine::Vec3(0.f), kDropDuration);
        } else {
            model->SetLocalPosition(engine::Vec3(0.f));
        }
        if (auto* anim = model->GetComponentInChildren<AnimatorManager>(true)) anim->Setting();
    }
    if (audio && modelIndex < static_cast<int>(modelAllStateIds.size())) {
        const std::string sound =
            models.GetKestranSound(ModelData::GetValidId(modelAllStateIds[static_cast<size_t>(modelIndex)]));
        if (!sound.empty()) audio->PlaySoundByName(sound);
    }
}

void HeroCarousel::UpgradeModel(int modelId) {
    const int type = IDTool::GetModelType(modelId);
    if (type < 1 || type > static_cast<int>(modelAllStateIds.size())) return;
    const auto index = static_cast<size_t>(type - 1);
    const int old = modelAllStateIds[index];
    // An equal level passes and changes nothing. With type 3 at level 2, an id of level 1 is
    // dropped, while level 3 replaces the entry at position 2.
    if (IDTool::GetModelLevel(modelId) < IDTool::GetModelLevel(old)) return;
    SetEntry(static_cast<int>(index), modelId);
    // Listeners hear only of a real change to the hero in front; upgrades of the others stay
    // silent.
    if (onChanged && static_cast<int>(index) == modelIndex && old != modelId) onChanged();
}

void HeroCarousel::SetEntry(int index, int modelId) {
    if (index < 0 || index >= static_cast<int>(modelAllStateIds.size())) return;
    const auto i = static_cast<size_t>(index);
    const ModelData& models = ModelData::Instance();
    // Read before the entry is overwritten, otherwise the new prefab name would be compared with
    // itself.
    const std::string before = models.GetPrefabName(ModelData::GetValidId(modelAllStateIds[i]));
    modelAllStateIds[i] = modelId;
    // A level whose car looks different gets its own model.
    if (built_ && models.GetPrefabName(ModelData::GetValidId(modelId)) != before) {
        ReturnModel(i);
        modelTranArr[i] = SpawnModel(modelId);
        // A fresh model comes back inactive, so the front one has to be activated here. The others
        // wait for their turn.
        if (index == modelIndex) Activate(false, false);
    }
}

int HeroCarousel::CurrentId() const {
    if (modelIndex < 0 || modelIndex >= static_cast<int>(modelAllStateIds.size())) return 0;
    return modelAllStateIds[static_cast<size_t>(modelIndex)];
}

int HeroCarousel::CurrentType() const {
    return IDTool::GetModelType(CurrentId());
}

int HeroCarousel::CurrentLevel() const {
    return IDTool::GetModelLevel(CurrentId());
}

engine::Node* HeroCarousel::CurrentModel() const {
    // Null is also a normal answer for a valid position, when that hero's model could not be
    // spawned.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(modelTranArr.size())) return nullptr;
    return modelTranArr[static_cast<size_t>(modelIndex)];
}

void HeroCarousel::ShowFront() {
    // Set first, because Activate reads it to decide whether the front model is visible.
    shown_ = true;
    Activate(false, false);
}

void HeroCarousel::HideAll() {
    // modelIndex is untouched, so ShowFront brings back the same hero. The flag also keeps
    // LateUpdate from turning the model on again.
    shown_ = false;
    for (engine::Node* model : modelTranArr)
        if (model && !model->IsDestroyed()) model->SetActive(false);
}

void HeroCarousel::LateUpdate() {
    // Only the top box's hero is drawn.
    engine::Node* front = CurrentModel();
    if (!front || front->IsDestroyed() || !shown_) return;
    bool onTop = true;
    if (const UIModuleManager* boxes = UIModuleManager::Current()) {
        UISceneModuleType top = boxes->curBoxType;
        // The tutorial's guide lies over the box it was raised on; that box's hero stays.
        if (top == UISceneModuleType::UIGuide)
            if (const UIBoxBase* guide = boxes->GetBox(UISceneModuleType::UIGuide)) top = guide->preBoxType;
        // The property display counts as lying over the owner without covering its hero. With no
        // module manager at all, the hero simply stays visible.
        onTop = top == ownerBox || top == UISceneModuleType::PropertyDisplay;
    }
    // Checked each frame but switched only on a change.
    if (front->activeSelf() != onTop) front->SetActive(onTop);
}

void HeroCarousel::OnDestroy() {
    // The models belong to the pool; they go with the scene.
    modelTranArr.clear();
}

}  // namespace game
