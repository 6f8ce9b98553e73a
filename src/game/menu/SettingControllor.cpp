/*
 * Runs the settings dialog: it loads the stored volumes into the sliders and passes slider changes
 * on to the audio manager, or straight to the profile when there is no audio manager. Pressing a
 * slider only sets a flag; Update applies the value while the flag is set, and the release applies
 * it once more. The step buttons move a slider and apply the result at once. Hide ends an open
 * drag before it saves the profile, so the last values are in what gets saved.
 */
#include "game/menu/SettingControllor.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/UISlider.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

namespace {

// Lift of the content group when at least one bottom button is shown.
constexpr float kContentRaised = 20.f;
constexpr float kBottomY = -200.f;
constexpr float kPairOffsetX = 80.f;

float Clamp01(float v) {
    // The finite test comes first because std::clamp would hand a NaN straight back. So 1.3 gives
    // 1, -0.2 gives 0, and NaN or an infinity gives full volume.
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;
}

}  // namespace

void SettingControllor::Awake() {
    Instance = this;
}

void SettingControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float SettingControllor::MusicVolumeFor(float sliderValue) {
    // A slider at 0 gives 0.001, while 0.5 passes through unchanged.
    return std::max(Clamp01(sliderValue), kMinMusicVolume);
}

void SettingControllor::ApplyMusic(float sliderValue) {
    if (AudioManger* audio = AudioManger::Instance())
        audio->SetMusicVolume(MusicVolumeFor(sliderValue));
    else
        PlayerData::Instance().SetMusicVolume(MusicVolumeFor(sliderValue));
}

void SettingControllor::ApplySound(float sliderValue) {
    // Unlike the music, sound has no lower floor: a slider at 0 sets a volume of 0.
    float v = Clamp01(sliderValue);
    // The sound manager writes the profile's "SoundVolume" along with the category volume.
    if (AudioManger* audio = AudioManger::Instance())
        audio->SetSoundVolume(v);
    else
        PlayerData::Instance().SetSoundVolume(v);
}

void SettingControllor::Init() {
    Instance = this;
    PlayerData& profile = PlayerData::Instance();
    const float music = Clamp01(profile.GetMusicVolume());
    const float sound = Clamp01(profile.GetSoundVolume());
    ApplyMusic(music);
    ApplySound(sound);
    // The slider gets the stored value without the music floor, so a stored 0 shows at the left
    // end while 0.001 is what was applied.
    if (MusicValueBar) MusicValueBar->SetValue(music);
    if (SoundValueBar) SoundValueBar->SetValue(sound);
    UIBoxBase::Init();
}

void SettingControllor::Update() {
    // While a slider is held the volume follows it every frame.
    if (IsChangingMusicVolume && MusicValueBar) ApplyMusic(MusicValueBar->value());
    if (IsChangingSoundVolume && SoundValueBar) ApplySound(SoundValueBar->value());
}

void SettingControllor::Show() {
    UIBoxBase::Show();
    // Back to the base layout first, since an earlier showing may have left the content raised.
    if (ContentTran) ContentTran->SetLocalPosition(engine::Vec3(0.f));
    if (BottomTran) BottomTran->SetLocalPosition(engine::Vec3(0.f, kBottomY, 0.f));
    const PlatformSetting* platform = PlatformSetting::Instance();
    // Without a platform object both buttons stay hidden.
    const bool more = platform && platform->ShowMoreGame();
    const bool about = platform && platform->ShowAboutInfo();
    raceboxes::SetShown(goMoreButton, more);
    raceboxes::SetShown(goAboutButton, about);
    if ((more || about) && ContentTran) ContentTran->SetLocalPosition(engine::Vec3(0.f, kContentRaised, 0.f));
    // Two visible buttons sit at -80 and 80; a single one goes to the middle at 0.
    const float x = more && about ? kPairOffsetX : 0.f;
    if (goMoreButton) goMoreButton->SetLocalPosition(engine::Vec3(x, 0.f, 0.f));
    if (goAboutButton) goAboutButton->SetLocalPosition(engine::Vec3(-x, 0.f, 0.f));
}

void SettingControllor::Hide() {
    // A drag cut short by closing the box still leaves its last value applied.
    if (IsChangingMusicVolume) MusicVolumeBtUp();
    if (IsChangingSoundVolume) SoundVolumeBtUp();
    UIBoxBase::Hide();
    // Must follow the two drag endings above, which may still change the volumes in the profile.
    PlayerData::Instance().SaveData();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::Setting);
}

void SettingControllor::Back() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void SettingControllor::MusicVolumeBtDown() {
    IsChangingMusicVolume = true;
}

void SettingControllor::MusicVolumeBtUp() {
    // Applied here as well as in Update, so a press and release between two frames still takes
    // effect.
    if (MusicValueBar) ApplyMusic(MusicValueBar->value());
    IsChangingMusicVolume = false;
}

void SettingControllor::SoundVolumeBtDown() {
    IsChangingSoundVolume = true;
}

void SettingControllor::SoundVolumeBtUp() {
    if (SoundValueBar) ApplySound(SoundValueBar->value());
    IsChangingSoundVolume = false;
}

void SettingControllor::MusicStep(int direction) {
    raceboxes::Play(Sound::ButtonClick);
    if (!MusicValueBar) return;
    // The volume is then read back from the slider rather than from this sum, so both agree on
    // whatever value the slider kept. A press of "+" at 0.5 asks for 0.6.
    MusicValueBar->SetValue(MusicValueBar->value() + kVolumeStep * static_cast<float>(direction));
    ApplyMusic(MusicValueBar->value());
}

void SettingControllor::SoundStep(int direction) {
    raceboxes::Play(Sound::ButtonClick);
    if (!SoundValueBar) return;
    SoundValueBar->SetValue(SoundValueBar->value() + kVolumeStep * static_cast<float>(direction));
    ApplySound(SoundValueBar->value());
}

void SettingControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void SettingControllor::AboutOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    PlatformSetting::AboutInfo();
}

void SettingControllor::MoreGameOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    PlatformSetting::MoreGame();
}

}  // namespace game
