#include "game/props/PropsBase.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "game/race/RaceClock.h"

namespace game {

bool PropsBase::IsShown() const {
    return node()->activeSelf();
}

void PropsBase::Hide() {
    if (IsShown()) node()->SetActive(false);
}

void PropsBase::GetItem(PropControl* /*propCon*/) {
    Hide();
}

void PropsBase::Init() {
    isUseAbsorbing = false;
    ItemBase::Init();
}

void PropsBase::UseAbsorbAnim(engine::Node* target, float delay, float /*offsetZ*/) {
    if (!isCanBeAbsorb || !IsShown() || !target) return;
    StartRoutine("UseAbsorb", UseAbsorb(target, delay));
}

engine::Routine PropsBase::UseAbsorb(engine::Node* target, float delay) {
    if (delay > 0.f) co_await RaceClock::Wait(delay);
    isUseAbsorbing = true;
    float elapsed = 0.f;
    while (true) {
        co_await engine::NextFrame{};
        // A pickup on its way to the magnet waits out a pause in mid-air.
        if (RaceClock::Paused()) continue;
        const float dt = engine::Time::deltaTime;
        elapsed += dt;
        // The magnet rides on the car, so its position is read anew every frame.
        const engine::Vec3 to = target->position() + kAbsorbOffset;
        const engine::Vec3 at = node()->position();
        node()->SetPosition(engine::math::Lerp(at, to, engine::math::Clamp01(kAbsorbRate * dt)));
        if (glm::length(node()->position() - to) < kAbsorbArriveDistance || elapsed > kAbsorbMaxSeconds) {
            isUseAbsorbing = false;
            GetItem(nullptr);
            co_return;
        }
    }
}

}  // namespace game
