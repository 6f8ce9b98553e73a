/*
 * Runs the complaint box: Show fetches the phone number, picks the text that fits and reports the
 * opening. OK, close and Back each play a sound and then go through Hide, which also tells the
 * scene's box manager.
 */
#include "game/menu/ComplainControllor.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/services/CollectInfoEvent.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

void ComplainControllor::Awake() {
    Instance = this;
}

// The comparison keeps a newer box registered: if another one has already taken Instance,
// destroying this one must not clear it.
void ComplainControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ComplainControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void ComplainControllor::Show() {
    // The host supplies the number; until it does ("-") there is none to show.
    const PlatformSetting* platform = PlatformSetting::Instance();
    const std::string number = platform ? platform->TelephoneNumber() : std::string();
    // Empty and "-" both count as no number; the title then says so and the number label is
    // hidden.
    const bool known = !number.empty() && number != "-";
    raceboxes::SetText(PhoneComplainTitle, known ? "Call us:" : "No service line on this device yet.");
    raceboxes::SetText(PhoneComplainNO, number);
    raceboxes::SetShown(PhoneComplainNO ? PhoneComplainNO->node() : nullptr, known);
    UIBoxBase::Show();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Complain,
                                {"Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

// The manager may be missing, so the box hides itself first and informs the manager only when
// there is one.
void ComplainControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::Complain);
}

void ComplainControllor::Back() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void ComplainControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void ComplainControllor::ComplainOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    Complain();
    // The number is on screen; a button that left the box up would look dead.
    Hide();
}

}  // namespace game
