/*
 * Presents a won prize and hands control back to the wheel that asked for it. InitData fills the
 * parts and stores the callback, and has to run before the box is shown. The button closes the box
 * first and then runs the callback, so the callback can open another box in its place.
 */
#include "game/activities/TurnplateAwardControllor.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/TurnplateData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

void TurnplateAwardControllor::Awake() {
    Instance = this;
}

void TurnplateAwardControllor::OnDestroy() {
    // Cleared only while it still points here, so a newer box that has taken over Instance keeps
    // it.
    if (Instance == this) Instance = nullptr;
}

void TurnplateAwardControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void TurnplateAwardControllor::InitData(int awardId, TurnplateAwardHander callBack) {
    TurnplateAwardEvent = std::move(callBack);
    const TurnplateData& prizes = TurnplateData::Instance();
    if (imageIcon) imageIcon->spriteName = prizes.GetSpriteName(awardId);
    raceboxes::SetText(textName, prizes.GetAwardName(awardId));
    raceboxes::SetText(textCount, "X" + std::to_string(prizes.GetAwardCount(awardId)));
    raceboxes::SetShown(textCount ? textCount->node() : nullptr,
                        prizes.GetItemType(awardId) != TurnplateData::kHuaFei);
}

void TurnplateAwardControllor::Show() {
    UIBoxBase::Show();
    ShowParticle();
}

void TurnplateAwardControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::TurnplateAward);
    HideParticle();
}

void TurnplateAwardControllor::GetButtonOnClick() {
    raceboxes::Play(Sound::CashMachine);
    Hide();
    // One confirmation per prize.
    TurnplateAwardHander done = std::move(TurnplateAwardEvent);
    // A moved-from std::function has no specified content, so it is emptied by hand. This happens
    // before the call, so a callback that runs InitData again keeps its new listener.
    TurnplateAwardEvent = nullptr;
    if (done) done();
}

void TurnplateAwardControllor::ShowParticle() {
    if (!particle) return;
    particle->node()->SetActive(true);
    particle->Play();
}

void TurnplateAwardControllor::HideParticle() {
    if (!particle) return;
    particle->Stop();
    particle->node()->SetActive(false);
}

}  // namespace game
