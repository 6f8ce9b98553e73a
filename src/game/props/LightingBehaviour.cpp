/*
 * Tweens the bolt's local height to kRiseHeight, keeping its x and z, and recycles it when the
 * tween completes.
 */
#include "game/props/LightingBehaviour.h"

#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {

void LightingBehaviour::Show() {
    engine::Node* self = node();
    engine::Vec3 top = self->localPosition();
    top.y = kRiseHeight;
    engine::Tweens::MoveLocal(self, top, kRiseTime).SetEase(engine::Ease::Linear).OnComplete([this] {
        Recycle();
    });
}

}  // namespace game
