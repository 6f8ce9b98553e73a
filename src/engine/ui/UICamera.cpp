#include "engine/ui/UICamera.h"

#include "engine/World.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {
bool Bit(int mask, int layer) {
    return layer >= 0 && layer < Layers::kCount && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}
}  // namespace

bool UICamera::Draws(int layer) const {
    return Bit(cullingMask, layer);
}

bool UICamera::Receives(int layer) const {
    return Bit(cullingMask, layer) && Bit(eventReceiverMask, layer);
}

void UICamera::Update() {
    World* w = world();
    if (!w) return;
    // One camera, the first enabled one in the scene, runs the event system for all of them.
    const UICamera* first =
        w->FindObjectOfType<UICamera>([](const UICamera* c) { return c->enabled() && !c->IsDestroyed(); });
    if (first == this) UIEventSystem::Instance().Process(*w);
}

}  // namespace engine
