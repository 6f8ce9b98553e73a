/*
 * Plays the countdown that starts a race. Show places the box and starts IECountDown, which gives
 * each tick a sprite, a sound and a wait, then calls GameController::StartGo and hides the box.
 * ColorA carries the fade: the tween reads its start from it and writes each new value to it and
 * to the sprite.
 */
#include "game/flow/GameSkillControl.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UISprite.h"
#include "game/flow/GameController.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

// The number shown is one less than the count passed in: 4 gives "Countdown_3", 2 gives
// "Countdown_1", and 1 or less gives "Countdown_go".
std::string GameSkillControl::TickSpriteName(int countBefore) {
    if (countBefore <= 1) return "Countdown_go";
    return "Countdown_" + std::to_string(countBefore - 1);
}

void GameSkillControl::Awake() {
    Instance = this;
}

void GameSkillControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameSkillControl::Init() {
    Instance = this;
    if (CountDownSprite) CountDownSprite->node()->SetActive(false);
    UIBoxBase::Init();
}

void GameSkillControl::Show() {
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
    raceboxes::Play(Sound::StartGo);
    StartRoutine("IECountDown", IECountDown());
}

engine::Routine GameSkillControl::IECountDown() {
    // Duration counts ticks here, cut to a whole number. A value of 4 shows 3, 2, 1 and go; below
    // 1 there are no ticks and StartGo follows at once.
    int remaining = static_cast<int>(Duration);
    while (remaining > 0) {
        // Taken before the decrement, as TickSpriteName expects the count before the tick.
        const std::string sprite = TickSpriteName(remaining);
        remaining -= 1;
        if (CountDownSprite) {
            engine::Node* n = CountDownSprite->node();
            CountDownSprite->spriteName = sprite;
            n->SetActive(true);
            n->SetLocalScale(engine::Vec3(0.f));
            // The previous tick's fade moved ColorA towards kTickAlpha, so it is reset before the
            // new tween reads it.
            ColorA = 1.f;
            CountDownSprite->alpha = ColorA;
            engine::Tweens::Scale(n, kTickScale, kTickTime);
            // The setter holds this sprite itself, so a running fade keeps to it even if
            // CountDownSprite is reassigned.
            engine::UISprite* target = CountDownSprite;
            engine::Tweens::Fade([this] { return ColorA; },
                                 [this, target](float a) {
                                     ColorA = a;
                                     target->alpha = a;
                                 },
                                 kTickAlpha, kTickTime)
                .SetLink(n);
        }
        raceboxes::Play(Sound::CountDown);
        co_await engine::WaitSeconds{kTickTime};
        if (CountDownSprite) CountDownSprite->node()->SetActive(false);
    }
    // The race starts before the box hides, because Hide switches off the node this routine
    // belongs to.
    if (GameController* flow = GameController::Instance) flow->StartGo();
    Hide();
}

void GameSkillControl::Hide() {
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::LeftHidePos);
    node()->SetActive(false);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GameSkill);
}

}  // namespace game
