#include "game/race/PlayerWheelsRotation.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "game/flow/GameData.h"
#include "game/race/CarMove.h"

namespace game {

void PlayerWheelsRotation::Awake() {
    mTran = node();
}

void PlayerWheelsRotation::FixedUpdate() {
    if (GameData::Instance && GameData::Instance->IsPause()) return;
    if (!runCar) runCar = node()->GetComponentInParent<CarMove>();
    if (!runCar || !mTran) return;
    const float dt = engine::Time::fixedDeltaTime;
    rotateX += runCar->speed * rotateDeltaX * dt;
    if (rotateX >= 360.f) rotateX -= 360.f;
    rotateY = engine::math::Lerp(0.f, runCar->yMaxRotate * rotateYPercent, dt * rotateDeltaY);
    // Euler angles (rotateX, rotateY, 0), without the roll factor every wheel would compute.
    const engine::Quat spin = glm::angleAxis(rotateX * engine::math::kDeg2Rad, engine::kRight);
    const engine::Quat steer = glm::angleAxis(rotateY * engine::math::kDeg2Rad, engine::kUp);
    mTran->SetLocalRotation(steer * spin);
}

}  // namespace game
