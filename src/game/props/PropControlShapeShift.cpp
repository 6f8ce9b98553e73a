// PropControl: the robot form, from the unfolding to the last strike and back to the car.
#include <string>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/data/ModelData.h"
#include "game/data/Names.h"
#include "game/profile/IDTool.h"
#include "game/props/CreatePropManager.h"
#include "game/props/FireBallBehaviour.h"
#include "game/props/GlovesBehaviour.h"
#include "game/props/PropControl.h"
#include "game/props/PropControlParts.h"
#include "game/race/AnimatorManager.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/MechaAnimatorManager.h"
#include "game/race/RaceClock.h"

namespace game {

using Sound = AudioManger::SoundName;
using namespace propparts;

namespace {

// Seconds from the start of the form to its particles and shake.
constexpr float kTransformParticleDelay = 0.8f;

}  // namespace

// Without carMove the type is 0, which gets the default 1 s delay and no strike particle.
int PropControl::ModelType() const {
    return carMove ? IDTool::GetModelType(carMove->carId) : 0;
}

float PropControl::ChangeToCarDelay(int modelType) {
    switch (modelType) {
        case 1:
        case 3:
        case 4:
            return 1.8f;
        default:
            return 1.f;
    }
}

// Ends the effects that cannot go with the robot, swaps the models, then leaves the rest to two
// routines. A call during the form only rewrites shapeShftTime, which the waiting routine counts
// down by reference.
void PropControl::StartShapeShift(float lastTime) {
    shapeShftTime = lastTime;
    if (isShapeShift) return;
    if (isMushroom) {
        // The routine and the tween both have to stop before the scale is reset, or the tween
        // would go on changing it. The flag is cleared by hand because the stopped routine no
        // longer can.
        StopRoutine("IEStartMushroom");
        engine::Tweens::Kill(ScaleTweenId(node()));
        node()->SetLocalScale(engine::Vec3(1.f));
        isMushroom = false;
    }
    if (isGlove) {
        engine::Node* gloves = node()->Find(names::kGloves);
        if (auto* g = gloves ? gloves->GetComponent<GlovesBehaviour>() : nullptr) g->Hide();
    }
    if (isFireBall) {
        engine::Node* ball = node()->Find(names::kFireBall);
        if (auto* b = ball ? ball->GetComponent<FireBallBehaviour>() : nullptr) b->Hide();
    }
    if (shapeShiftTrans) shapeShiftTrans->SetActive(true);
    if (carTrans) carTrans->SetActive(false);
    MechaAnimatorManager* mecha = carMove ? carMove->mechaAnimManager : nullptr;
    if (mecha) {
        mecha->Init();
        mecha->Open();
    }
    // From here TakeHit turns every hit away, without spending the shield.
    isShapeShift = true;
    if (carMove) {
        // The speed jumps straight to origMaxSpeed, which also wipes out an earlier slowdown such
        // as a fire ball's halving.
        carMove->speed = carMove->origMaxSpeed;
        carMove->SetMaxSpeed();
    }
    StartRoutine("IEWaitForPlayParticle", IEWaitForPlayParticle());
    StartRoutine("IEWaitForChangeToCar", IEWaitForChangeToCar());
    if (!isPlayer) return;
    const int modelId = GameData::Instance ? GameData::Instance->selectedModelId : 0;
    const std::string changeSound = ModelData::Instance().GetChangeSound(modelId);
    if (!changeSound.empty()) PlayByName(changeSound);
    // IEChangeToCar releases this lock when the car comes back.
    SetPropLock(true);
    Stop(Sound::Drifting);
    if (CreatePropManager::Instance) CreatePropManager::Instance->InsertGruop();
}

// Runs beside the form's own timer, so its delay does not lengthen the form.
engine::Routine PropControl::IEWaitForPlayParticle() {
    co_await RaceClock::Wait(kTransformParticleDelay);
    if (carParticleControl) {
        carParticleControl->PlayParticle(CarParticleType::ShapeSpeedUp, false, 0.f);
        carParticleControl->PlayParticle(CarParticleType::AttackExplode, true, 2.f);
    }
    if (!isPlayer) co_return;
    Play(Sound::ShapeShift);
    CameraChangeBig(true);
    CameraShake(0.5f, 1.f);
}

engine::Routine PropControl::IEWaitForChangeToCar() {
    co_await EffectTimer(shapeShftTime);
    ChangeToCar();
}

// Only begins the return: the strike plays now, and IEChangeToCar swaps the models later. A type
// outside 1, 3, 4 and 5 strikes without a particle of its own.
void PropControl::ChangeToCar() {
    const int type = ModelType();
    if (carParticleControl) {
        if (type == 1 || type == 4 || type == 5) {
            carParticleControl->PlayParticle(CarParticleType::Attack, true, 3.f);
        } else if (type == 3) {
            carParticleControl->PlayParticle(CarParticleType::AttackBoBi, true, 3.f);
        }
    }
    if (carMove && carMove->mechaAnimManager) carMove->mechaAnimManager->Attack();
    StartRoutine("IEChangeToCar", IEChangeToCar());
}

engine::Routine PropControl::IEChangeToCar() {
    // The car stays a robot, and protected, through the last strike.
    co_await RaceClock::Wait(ChangeToCarDelay(ModelType()));
    if (carParticleControl) {
        carParticleControl->StopParticle(CarParticleType::ShapeSpeedUp);
        carParticleControl->PlayParticle(CarParticleType::AttackExplode, true, 2.f);
    }
    if (isPlayer) {
        Play(Sound::ShapeShift);
        SetPropLock(false);
        CameraChangeBig(false);
        CameraShake(0.5f, 1.f);
    }
    // Hits count again from here. No wait follows, so the flag, the models and the top speed
    // change in one step, with no frame in between where they disagree.
    isShapeShift = false;
    if (shapeShiftTrans) shapeShiftTrans->SetActive(false);
    if (carTrans) carTrans->SetActive(true);
    if (carMove) {
        // Done after the car model is active again.
        if (carMove->animManager) carMove->animManager->Setting();
        carMove->SetMaxSpeed();
    }
}

}  // namespace game
