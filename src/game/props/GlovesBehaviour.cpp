/*
 * Runs the gloves' timed effect, their jabbing motion and what a touch does. Show starts the
 * tweens and the IERecycle countdown, which holds the owner's isGlove flag up; the countdown's end
 * and Hide both stop the tweens, clear the flag and recycle. Contacts go to racing cars first,
 * then to traffic.
 */
#include "game/props/GlovesBehaviour.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/props/PropControl.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarControl.h"

namespace game {

namespace {

// A jab: how far forward a glove shoots and how long one way takes (seconds).
constexpr float kJabReach = 1.2f;
constexpr float kJabTime = 0.15f;

}  // namespace

void GlovesBehaviour::Show(float skillTime) {
    node()->SetActive(true);
    // The routine reads this as soon as it runs, so it has to be set before StartRoutine.
    waitTime = skillTime;
    PlayGloveAnims();
    StartRoutine("IERecycle", IERecycle());
}

void GlovesBehaviour::Hide() {
    StopRoutine("IERecycle");
    StopGloveAnims();
    if (selfPropControl) selfPropControl->isGlove = false;
    Recycle();
}

engine::Routine GlovesBehaviour::IERecycle() {
    if (selfPropControl) selfPropControl->isGlove = true;
    while (waitTime > 0.f) {
        co_await engine::NextFrame{};
        if (!Paused()) waitTime -= engine::Time::deltaTime;
    }
    StopGloveAnims();
    if (selfPropControl) selfPropControl->isGlove = false;
    Recycle();
}

void GlovesBehaviour::PlayGloveAnims() {
    // Rest positions are read once, before any tween has moved the gloves. Reading them on a later
    // Show could catch a glove in mid-jab and shift its rest point forward.
    if (!restKnown_) {
        if (leftGloveAnim) leftRest_ = leftGloveAnim->localPosition();
        if (rightGloveAnim) rightRest_ = rightGloveAnim->localPosition();
        restKnown_ = true;
    }
    // Ends loops left from an earlier Show, so that two tweens never pull on one glove.
    StopGloveAnims();
    // The gloves jab in turn: the right one starts half a jab later.
    if (leftGloveAnim) {
        // An endless yoyo never completes by itself; StopGloveAnims has to kill it. Out and back
        // take 0.15 s each, so the other glove's 0.15 s delay puts it half a cycle behind.
        engine::Tweens::MoveLocal(leftGloveAnim, leftRest_ + engine::kForward * kJabReach, kJabTime)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (rightGloveAnim) {
        engine::Tweens::MoveLocal(rightGloveAnim, rightRest_ + engine::kForward * kJabReach, kJabTime)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(kJabTime);
    }
}

void GlovesBehaviour::StopGloveAnims() {
    // Until the first Show the stored rest positions are still zero, and applying them would move
    // the gloves to their parent's origin.
    if (!restKnown_) return;
    if (leftGloveAnim) {
        engine::Tweens::KillTweensOf(leftGloveAnim);
        leftGloveAnim->SetLocalPosition(leftRest_);
    }
    if (rightGloveAnim) {
        engine::Tweens::KillTweensOf(rightGloveAnim);
        rightGloveAnim->SetLocalPosition(rightRest_);
    }
}

void GlovesBehaviour::PunchParticle(float struckXOffset) const {
    const CarMove* owner = OwnerCar();
    const float ownerX = owner ? owner->xOffset : 0.f;
    // The burst sits 3 units along right() when the struck car has the smaller xOffset, otherwise
    // 3 units the other way. Owner at 2 and struck car at 1 gives +3; equal offsets give -3.
    const float side = struckXOffset < ownerX ? 3.f : -3.f;
    const engine::Node* self = node();
    SceneParticle("explosion", self->position() + self->right() * side + self->up(), node());
}

void GlovesBehaviour::OnDisable() {
    if (!LeftWithCarrier()) return;
    if (selfPropControl) selfPropControl->isGlove = false;
    Recycle();
}

void GlovesBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (PropControl* car = RacingCarOf(other)) {
        if (car == selfPropControl) return;
        propControl = car;
        car->GlovesHit();
        // The hit counts for every owner; sound, burst and tip are for the player's gloves alone.
        if (OwnerIsPlayer()) {
            PlaySound(AudioManger::SoundName::Bang);
            PunchParticle(car->carMove ? car->carMove->xOffset : 0.f);
            AttackerTip(PropType::Gloves);
        }
        return;
    }
    if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        BlowUpTraffic(*traffic);
        if (OwnerIsPlayer()) {
            PlaySound(AudioManger::SoundName::CarCrashFly);
            PunchParticle(traffic->carMove ? traffic->carMove->xOffset : 0.f);
            AttackerTip(PropType::Gloves);
        }
    }
}

}  // namespace game
