/*
 * Counts a paused race back in. Show places the box, turns the Back key off and starts
 * IECountDown, which steps iCount down with a number and a sound each time. At its end the routine
 * resumes the race through GameController, turns the key on again and hides the box, so it has to
 * run through for the key to return.
 */
#include "game/flow/GameResumeControllor.h"

#include <string>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/flow/GameController.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIModuleManager.h"

namespace game {

namespace {

constexpr const char* kTweenId = "ResumeCountDown";
// Each number starts at twice its size and settles at 1.2 in 0.8 s.
constexpr float kStartScale = 2.f;
constexpr float kEndScale = 1.2f;
constexpr float kScaleTime = 0.8f;

void BackKey(bool on) {
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = on;
}

}  // namespace

void GameResumeControllor::Awake() {
    Instance = this;
}

void GameResumeControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameResumeControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void GameResumeControllor::Show() {
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
    BackKey(false);
    if (textCountDown) textCountDown->node()->SetActive(true);
    // Set afresh on each Show, since a finished countdown leaves iCount at 0.
    iCount = kSteps;
    StartRoutine("IECountDown", IECountDown());
}

engine::Routine GameResumeControllor::IECountDown() {
    for (int step = 0; step < kSteps; ++step) {
        if (textCountDown) {
            engine::Node* n = textCountDown->node();
            textCountDown->SetText(std::to_string(iCount));
            n->SetLocalScale(engine::Vec3(kStartScale));
            // The numbers share one tween id, so a scaling still under way is stopped before the
            // next begins. At 0.8 s of a 1.5 s step, each number then rests for about 0.7 s.
            engine::Tweens::Kill(kTweenId);
            engine::Tweens::Scale(n, kEndScale, kScaleTime).SetEase(engine::Ease::OutBack).SetId(kTweenId);
        }
        raceboxes::Play(AudioManger::SoundName::CountDown);
        // Three waits of 1.5 s put the resume about 4.5 s after Show.
        co_await engine::WaitSeconds{kStepTime};
        iCount -= 1;
    }
    if (GameController* flow = GameController::Instance) flow->ResumeGame();
    BackKey(true);
    // Comes last because it switches off the node this routine belongs to.
    Hide();
}

void GameResumeControllor::Hide() {
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::LeftHidePos);
    node()->SetActive(false);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GameResume);
}

}  // namespace game
