#include "game/race/PlayerWheelsRotation.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"

namespace game {

void PlayerWheelsRotation::Awake() {
    mTran = node();
    // The spin is only seen: in a run that draws nothing the wheel is not stepped at all.
    if (!engine::Application::drawsFrames) SetEnabled(false);
}

void PlayerWheelsRotation::FixedUpdate() {
    if (GameData::Instance && GameData::Instance->IsPause()) return;
    if (!runCar) runCar = node()->GetComponentInParent<CarMove>();
    if (!runCar || !mTran) return;
    const float dt = engine::Time::fixedDeltaTime;
    rotateX += runCar->speed * rotateDeltaX * dt;
    if (rotateX >= 360.f) rotateX -= 360.f;
    rotateY = engine::math::Lerp(0.f, runCar->yMaxRotate * rotateYPercent, dt * rotateDeltaY);
    // A wheel at rest keeps its pose; setting it again would only dirty the transforms below.
    if (rotateX == appliedX_ && rotateY == appliedY_) return;
    appliedX_ = rotateX;
    appliedY_ = rotateY;
    // Euler angles (rotateX, rotateY, 0): the steer about y times the spin about x, multiplied
    // out (the roll factor every wheel would compute is 1).
    const float hx = 0.5f * rotateX * engine::math::kDeg2Rad;
    const float hy = 0.5f * rotateY * engine::math::kDeg2Rad;
    const float cx = std::cos(hx);
    const float sx = std::sin(hx);
    const float cy = std::cos(hy);
    const float sy = std::sin(hy);
    mTran->SetLocalRotation(engine::Quat(cy * cx, cy * sx, sy * cx, -sy * sx));
}

}  // namespace game
