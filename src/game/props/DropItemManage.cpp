#include "game/props/DropItemManage.h"

namespace game {

void DropItemManage::Awake() {
    Instance = this;
}

void DropItemManage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The labels and coins are drawn on the HUD layer, which brings their pooled objects.
void DropItemManage::DropCoin(const engine::Vec3& /*worldPos*/, int /*count*/) {}

void DropItemManage::ShowWeedOut(int /*playerID*/) {}

void DropItemManage::ShowCircleCount(int /*count*/) {}

}  // namespace game
