/*
 * Flies a HUD coin in two chained tweens: a short hop to a random nearby spot, then the run to the
 * counter, whose end hands the node to DropItemManage::Recycle.
 */
#include "game/props/DropCoinItem.h"

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/props/DropItemManage.h"

namespace game {

void DropCoinItem::Awake() {
    if (!countGO) countGO = node()->Find("Count");
}

void DropCoinItem::ShowOneAndMoveToBar() {
    if (countGO) countGO->SetActive(false);
    const float a = engine::Random::Value();
    const float b = engine::Random::Value();
    // With random values from 0 to 1, each axis shifts by 40 to 80 units, so coins dropped
    // together separate.
    const engine::Vec3 spread = node()->localPosition() + engine::Vec3(40.f + 40.f * a, 40.f + 40.f * b, 0.f);
    engine::Node* self = node();
    engine::Tweens::MoveLocal(self, spread, kSpreadSeconds)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([self]() {
            engine::Tweens::MoveLocal(self, kCoinBarPos, kFlySeconds).OnComplete([self]() {
                DropItemManage::Recycle(self);
            });
        });
}

}  // namespace game
