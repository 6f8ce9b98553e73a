/*
 * Keeps the fire balls turning around the car and counts their time down. Show starts the
 * IERecycle routine, which holds the owner's isFireBall flag up until waitTime runs out; Hide and
 * OnDisable end the effect early and clear the same flag.
 */
#include "game/props/FireBallBehaviour.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/props/PropControl.h"
#include "game/race/NormalCarControl.h"

namespace game {

void FireBallBehaviour::Awake() {
    selfTrans = node();
}

void FireBallBehaviour::Show(float skillTime) {
    node()->SetActive(true);
    // Set before the routine starts, since the routine recycles at once when it finds no time
    // left.
    waitTime = skillTime;
    StartRoutine("IERecycle", IERecycle());
}

void FireBallBehaviour::Hide() {
    StopRoutine("IERecycle");
    // The stopped routine no longer reaches its own clean-up, so the flag is cleared here.
    if (selfPropControl) selfPropControl->isFireBall = false;
    Recycle();
}

engine::Routine FireBallBehaviour::IERecycle() {
    if (selfPropControl) selfPropControl->isFireBall = true;
    while (waitTime > 0.f) {
        co_await engine::NextFrame{};
        if (!Paused()) waitTime -= engine::Time::deltaTime;
    }
    if (selfPropControl) selfPropControl->isFireBall = false;
    Recycle();
}

void FireBallBehaviour::Update() {
    // At 6 degrees per update, a full circle takes 60 updates.
    const engine::Quat turn = engine::math::AngleAxis(rotateSpeed, engine::kUp);
    for (engine::Node* fire : fireTransList)
        if (fire) fire->SetLocalPosition(turn * fire->localPosition());
}

void FireBallBehaviour::OnDisable() {
    if (!LeftWithCarrier()) return;
    if (selfPropControl) selfPropControl->isFireBall = false;
    Recycle();
}

void FireBallBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (NormalCarControl* traffic = CarriedContact(other, &PropControl::FireBallHit, PropType::FireBall))
        normalCar = traffic;
}

}  // namespace game
