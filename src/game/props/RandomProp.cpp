/*
 * Taking the box hides its children, gives the car a prop and starts a countdown routine that
 * shows the children again. Whether the children are active is the box's whole state.
 */
#include "game/props/RandomProp.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "game/props/DropItemManage.h"
#include "game/props/PropControl.h"
#include "game/race/CarParticleControl.h"
#include "game/race/GameData.h"
#include "game/sound/AudioManger.h"

namespace game {

void RandomProp::ShowChildren(bool show) {
    for (int i = 0; i < node()->childCount(); ++i) node()->GetChild(i)->SetActive(show);
}

// One hidden child makes the box unavailable; a box without children counts as ready.
bool RandomProp::IsReady() const {
    for (int i = 0; i < node()->childCount(); ++i)
        if (!node()->GetChild(i)->activeSelf()) return false;
    return true;
}

void RandomProp::Init() {
    PropsBase::Init();
    ShowChildren(true);
    // A countdown left from an earlier use would otherwise run on into this one.
    StopRoutine("IEReset");
}

void RandomProp::GetItem(PropControl* propCon) {
    if (!propCon) return;
    // The box stays on the road: only what a car can see and touch goes.
    ShowChildren(false);
    // A non-zero propId skips the draw.
    const int prop = propId != 0 ? propId : DropItemManage::GetRandomPropId(propCon->isPlayer);
    id = prop;
    propCon->GetProp(prop);
    carParticleCon = propCon->GetComponent<CarParticleControl>();
    if (carParticleCon) carParticleCon->PlayParticle(CarParticleType::RandomProp, true, kParticleSeconds);
    if (propCon->isPlayer) {
        if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::GetScore);
    }
    StartRoutine("IEReset", IEReset());
}

engine::Routine RandomProp::IEReset() {
    float waited = 0.f;
    while (waited < kResetSeconds) {
        co_await engine::NextFrame{};
        // Paused frames add nothing; without GameData every frame counts.
        if (!(GameData::Instance && GameData::Instance->IsPause())) waited += engine::Time::deltaTime;
    }
    ShowChildren(true);
}

}  // namespace game
