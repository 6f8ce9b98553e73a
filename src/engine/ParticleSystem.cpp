#include "engine/ParticleSystem.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::PlayOne() {
    playing_ = true;
    time_ = 0.f;
    ++playCount_;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* p : node()->GetComponentsInChildren<ParticleSystem>(true)) p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* p : node()->GetComponentsInChildren<ParticleSystem>(true)) p->playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime;
    if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace engine
