/*
 * Puts up a race result hint for a set time and then passes control on. InitData picks the
 * particles, sounds and stay time for a hint type and stores the callback; Show then places the
 * box and schedules Hide, which takes the box down and runs the callback. InitData has to come
 * before Show, since Show reads modelDelayHideTime when it schedules the hide.
 */
#include "game/flow/HintInGameControllor.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

namespace {

void Play(AudioManger::SoundName name) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(name);
}

void ShowParticle(engine::ParticleSystem* ps, bool show) {
    if (ps) ps->node()->SetActive(show);
}

}  // namespace

void HintInGameControllor::Awake() {
    Instance = this;
}

void HintInGameControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HintInGameControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void HintInGameControllor::InitData(HintType type, HideEventHander callBack) {
    hintType = type;
    // Fireworks still pending from an earlier win must not go off over the new hint.
    CancelInvoke("Fireworks");
    switch (type) {
        case HintType::RoleRelay:
        case HintType::DeadFly:
            modelDelayHideTime = 2.f;
            ShowParticle(psWin, false);
            ShowParticle(psLihua, false);
            break;
        case HintType::Win:
            Play(AudioManger::SoundName::WinCheer);
            modelDelayHideTime = kWinHideTime;
            ShowParticle(psHint, true);
            ShowParticle(psWin, true);
            ShowParticle(psLihua, true);
            Play(AudioManger::SoundName::CompleteLevel);
            if (psLihua) Invoke("Fireworks", kFireworksDelay, [this]() { psLihua->Play(true); });
            break;
        case HintType::Fail:
            if (failGO) {
                failGO->SetActive(true);
                // Starts from nothing, so that the tween has a size to grow through.
                failGO->SetLocalScale(engine::Vec3(0.f));
                engine::Tweens::Scale(failGO, 1.f, kFailScaleTime);
            }
            break;
    }
    HideHintTextEvent = std::move(callBack);
}

void HintInGameControllor::Show() {
    UIBoxBase::Show();
    node()->SetActive(true);
    node()->SetLocalPosition(GlobalConst::ShowPos);
    if (psHint) psHint->Play(true);
    // A second Show restarts the wait instead of leaving the earlier Hide pending.
    CancelInvoke("Hide");
    Invoke("Hide", modelDelayHideTime, [this]() {
        if (psHint) psHint->Stop(true);
        Hide();
    });
}

void HintInGameControllor::Hide() {
    CancelInvoke("Hide");
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::HintInGame);
    // The callback is taken out of the member before it runs, so it runs once per InitData and may
    // itself call InitData without its new callback being cleared here.
    HideEventHander callBack = std::move(HideHintTextEvent);
    HideHintTextEvent = nullptr;
    node()->SetActive(false);
    if (callBack) callBack();
}

}  // namespace game
