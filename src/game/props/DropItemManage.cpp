/*
 * Feeds the race's HUD messages from one pool and draws the prop for a prop box. Coins and labels
 * both pass through Spawn, which looks up missing scene objects, puts the node under the canvas
 * and records it in dropItemList. Labels go back through a timer or the end of their tweens, and
 * Recycle also takes back nodes that lack the expected component. Without a canvas or a pool, the
 * messages are skipped and the race goes on.
 */
#include "game/props/DropItemManage.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/SpawnPool.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UIRoot.h"
#include "game/data/ModelData.h"
#include "game/data/PropConfigData.h"
#include "game/data/PropType.h"
#include "game/props/DropCoinItem.h"
#include "game/props/ShowLabel.h"

namespace game {

void DropItemManage::Awake() {
    Instance = this;
    // Registered under the interface as well, so code that knows only RaceLabels reaches the same
    // object.
    RaceLabels::Current = this;
}

void DropItemManage::Start() {
    FindSceneObjects();
}

void DropItemManage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (RaceLabels::Current == this) RaceLabels::Current = nullptr;
}

// Looks up only what is still null, so it can run before every spawn and pick up objects that
// appear after Start.
void DropItemManage::FindSceneObjects() {
    engine::World* w = world();
    if (!w) return;
    if (!dropItemPool) dropItemPool = &w->pools().Get("DropItemPool");
    if (!uiCanva) uiCanva = w->Find("UICanvas");
    if (!uiCamera) uiCamera = w->Find("UICamera");
    if (!mainCamera) {
        if (engine::Node* n = w->Find("MainCamera")) mainCamera = n->GetComponent<engine::Camera>();
        if (!mainCamera) mainCamera = engine::Camera::main();
    }
}

int DropItemManage::GetRandomPropId(bool isPlayer) {
    const int r = engine::Random::Range(1, 101);
    const PropConfigData& props = PropConfigData::Instance();
    float sum = 0.f;
    for (int type = static_cast<int>(PropType::ShapeShift); type <= static_cast<int>(PropType::SpeedAdd);
         ++type) {
        // Adds up the rates as percentages until they reach the draw. With rates 0.2 and 0.3 for
        // the first two types, the sums are 20 and 50, so a draw of 35 gives the second type, 15.
        sum += 100.f * (isPlayer ? props.GetPropRate(type) : props.GetNPCPropRate(type));
        if (sum >= static_cast<float>(r)) return type;
    }
    return static_cast<int>(PropType::ShapeShift);
}

engine::Vec3 DropItemManage::GetUIPos(const engine::Vec3& worldPos) const {
    if (!mainCamera) return engine::Vec3(0.f);
    const engine::Vec3 screen = mainCamera->WorldToScreenPoint(worldPos);
    // Only the screen x and y are carried over; the depth is dropped because the HUD layer lies at
    // z 0.
    const engine::Vec2 ui = engine::UIRoot::ScreenToWorld(engine::Vec2(screen.x, screen.y));
    return engine::Vec3(ui.x, ui.y, 0.f);
}

engine::Node* DropItemManage::Spawn(const char* prefab) {
    FindSceneObjects();
    if (!uiCanva) {
        if (!warnedNoCanvas_)
            engine::Log::Warning("DropItemManage: no \"UICanvas\" in the scene; HUD drops are not shown");
        warnedNoCanvas_ = true;
        return nullptr;
    }
    if (!dropItemPool) return nullptr;
    engine::Node* n = dropItemPool->Spawn(prefab, uiCanva);
    if (!n) return nullptr;
    // The list keeps only what is out of the pool now.
    std::erase_if(dropItemList, [&](engine::Node* d) { return !dropItemPool->IsSpawned(d); });
    dropItemList.push_back(n);
    return n;
}

void DropItemManage::Recycle(engine::Node* node) {
    if (!node || !node->world()) return;
    // Finds the pool through the node's own world, so it works as a static call. The IsSpawned
    // test makes a second call for the same node harmless.
    engine::SpawnPool* pool = node->world()->pools().Find("DropItemPool");
    if (pool && pool->IsSpawned(node)) pool->Despawn(node);
}

void DropItemManage::DropCoin(const engine::Vec3& worldPos, int count) {
    if (count <= 0) return;
    const engine::Vec3 at = GetUIPos(worldPos);
    for (int i = 0; i < count; ++i) {
        engine::Node* n = Spawn(kDropCoinItem);
        // A failed spawn ends the whole batch instead of repeating the attempt for the remaining
        // coins.
        if (!n) return;
        // Placed before the flight begins, since the coin spreads out and flies from where it
        // stands.
        n->SetPosition(at);
        if (auto* coin = n->GetComponent<DropCoinItem>()) {
            coin->ShowOneAndMoveToBar();
        } else {
            Recycle(n);
        }
    }
}

ShowLabel* DropItemManage::SpawnLabel(const engine::Vec3& at, const std::string& text) {
    engine::Node* n = Spawn(kShowLabel);
    if (!n) return nullptr;
    auto* label = n->GetComponent<ShowLabel>();
    if (!label) {
        Recycle(n);
        return nullptr;
    }
    // The position is local to the canvas, unlike a coin's, which is set in world space.
    n->SetLocalPosition(at);
    label->Show(text);
    return label;
}

void DropItemManage::SlideLabel(const std::string& text) {
    ShowLabel* label = SpawnLabel(engine::Vec3(-kLabelSide, 0.f, 0.f), text);
    if (!label) return;
    engine::Node* n = label->node();
    engine::Tweens::MoveLocal(n, engine::Vec3(0.f), kLabelSlideSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([n, label]() {
            // Started only when the slide in has ended, because both tweens move the same node.
            // The label is up for 0.4 + 0.8 + 0.4 = 1.6 seconds and is then returned to the pool.
            engine::Tweens::MoveLocal(n, engine::Vec3(kLabelSide, 0.f, 0.f), kLabelSlideSeconds)
                .SetDelay(kLabelRestSeconds)
                .SetEase(engine::Ease::InBounce)
                .OnComplete([label]() { label->Recycle(); });
        });
}

void DropItemManage::ShowGetColorEgg() {
    SlideLabel("Egg treasure");
}

void DropItemManage::ShowWeedOut(int playerID) {
    SlideLabel("Passed " + ModelData::Instance().GetName(playerID));
}

void DropItemManage::ShowCircleCount(int count) {
    ShowLabel* label = SpawnLabel(engine::Vec3(0.f), std::to_string(count));
    if (!label) return;
    // The lap number would otherwise stay on screen, and out of the pool, for the rest of the race.
    label->Invoke("Recycle", kCircleCountSeconds, [label]() { label->Recycle(); });
}

}  // namespace game
