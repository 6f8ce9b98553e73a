/*
 * Writes one touch mask to up to three UI cameras. Init finds the cameras, and SetEventLayer skips
 * those not found, so it has no effect on them until Init has run or they are assigned.
 */
#include "game/ui/EventLayerController.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UICamera.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIModuleInfo.h"

namespace game {

void EventLayerController::Awake() {
    Instance = this;
}

void EventLayerController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EventLayerController::Init() {
    // A camera assigned beforehand is kept.
    if (!UICamera) UICamera = GetComponent<engine::UICamera>();
    engine::World* w = world();
    if (!w) return;
    if (engine::Node* n = w->Find("DialogCamera1")) DialogCamera1 = n->GetComponent<engine::UICamera>();
    if (engine::Node* n = w->Find("DialogCamera2")) DialogCamera2 = n->GetComponent<engine::UICamera>();
}

void EventLayerController::SetEventLayer(UISceneModuleType boxType) {
    const UIModuleInfo* info = FindUIModuleInfo(boxType);
    // A box without a table row, or one that sets no input layer, leaves the current mask alone.
    if (!info || !info->setsInputLayer) return;
    SetEventLayer(info->inputLayer);
}

void EventLayerController::SetEventLayer(EventLayer layer) {
    int mask = EventLayerMask(layer);
    PublicSceneObject* pso = PublicSceneObject::Instance();
    for (engine::UICamera* camera : {UICamera, DialogCamera1, DialogCamera2}) {
        if (!camera) continue;
        camera->eventReceiverMask = mask;
        // Sent once for each camera found, with the same mask.
        if (pso) pso->ChangeLayerEvent(mask);
    }
}

int EventLayerController::CurrentMask() const {
    return UICamera ? UICamera->eventReceiverMask : 0;
}

}  // namespace game
