/*
 * Presents a won prize and tells the payer when the player takes it. InitData stores the callback
 * and fills in the icon and amount, Show adds the glow, and the button hides the box before
 * running the callback. The prize itself is not credited here.
 */
#include "game/activities/AwardItemBoxControllor.h"

#include <utility>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityReward.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/ui/UIModuleManager.h"

namespace game {

void AwardItemBoxControllor::Awake() {
    Instance = this;
}

void AwardItemBoxControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AwardItemBoxControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void AwardItemBoxControllor::InitData(int AwardID, int AwardCount, AwardHander callBack) {
    // A callback still waiting from an earlier prize is replaced without being run.
    AwardEvent = std::move(callBack);
    if (imageIcon) imageIcon->spriteName = ActivityReward::Icon(AwardID);
    raceboxes::SetText(textCount, ActivityReward::CountText(AwardCount));
}

void AwardItemBoxControllor::Show() {
    UIBoxBase::Show();
    ShowParticle();
}

void AwardItemBoxControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::AwardItemBox);
    HideParticle();
}

void AwardItemBoxControllor::GetButtonOnClick() {
    raceboxes::Play(AudioManger::SoundName::CashMachine);
    // Hiding comes before the callback; the other way round, a box the callback had just reopened
    // would be closed again.
    Hide();
    // Taken out first: the callback may open the box again with a new one.
    AwardHander event = std::move(AwardEvent);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep a
    // second click from running it again.
    AwardEvent = nullptr;
    if (event) event();
}

void AwardItemBoxControllor::ShowParticle() {
    if (!particle) return;
    raceboxes::SetShown(particle->node(), true);
    particle->Play();
}

void AwardItemBoxControllor::HideParticle() {
    if (!particle) return;
    particle->Stop();
    raceboxes::SetShown(particle->node(), false);
}

}  // namespace game
