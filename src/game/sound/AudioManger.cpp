/*
 * Turns the game's sound and music requests into audio ids and hands them to the toolkit
 * controller that sits on the manager's own node. A sound effect runs from PlaySound, by way of a
 * ladder or a voice suffix where its member has one, to PlayId, which checks the profile switch
 * and the copy cap. Music and volume requests go to the controller directly. Instance builds the
 * container node on first use, and the statics `instance` and AudioPool point at the result until
 * it is destroyed.
 */
#include "game/sound/AudioManger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/AudioController.h"
#include "engine/AudioObject.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/data/ConvertTool.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/sound/AudioContainer.h"

namespace game {
namespace {

// The index is the enum value, so the order must match SoundName: index 26 is "Get" and index 83
// is "CommonGift". A missing string would leave a null pointer at the end of the array, which
// ParseSoundName cannot compare with.
constexpr std::array<const char*, AudioManger::SoundNameCount> kSoundNames = {
    "ButtonClick",
    "CloseBtClick",
    "KestranOrvane",
    "KestranBelmar",
    "KestranTovik",
    "KestranQuenra",
    "KestranMother",
    "KestranOrvaneShow",
    "KestranBelmarShow",
    "KestranTovikShow",
    "KestranQuenraShow",
    "KestranMotherShow",
    "KestranVantel",
    "KestranXiongdi",
    "KestranDravo",
    "KestranDeath",
    "UpgredeUi",
    "UpgradeJijia",
    "UpgredeMidLevel",
    "UpgredeMaxLevel",
    "CashMachine",
    "CoinCollision",
    "Lose",
    "Star",
    "WinCheer",
    "Win",
    "Get",
    "GetPower",
    "GetCoin",
    "GetScore",
    "Bang",
    "Fly",
    "Magnet",
    "Shield",
    "ShieldBroken",
    "Jump",
    "SecondJump",
    "Exert",
    "Transmit",
    "CompleteLevel",
    "CountDown",
    "StartGo",
    "Bomb",
    "ChangeRobot",
    "Engine_High",
    "Engine_Limiter",
    "Engine_Middle",
    "Null",
    "Explosion",
    "Fuelout",
    "SkillPelor",
    "SkillMorwen",
    "SkillGadri",
    "SkillJolvo",
    "SkillRenbu",
    "ChangePelor",
    "ChangeMorwen",
    "ChangeGadri",
    "ChangeJolvo",
    "ChangeRenbu",
    "IndoorDoctor",
    "HitBomb",
    "Warming",
    "Shooting",
    "LeftFoot",
    "RightFoot",
    "FlyBoost",
    "GetExp",
    "MissileExplode",
    "SpeedUp",
    "CuttleFish",
    "FireBall",
    "Mushroom",
    "BananaSlip",
    "ShellShoot",
    "ShellHit",
    "ShapeShift",
    "CarCrash",
    "CarCrashFly",
    "Lighting",
    "Drifting",
    "Stun",
    "LastLap",
    "CommonGift",
};

constexpr const char* kMusicCategory = "Music";
constexpr const char* kSoundCategory = "Sound";

// Model type 5 speaks with the female voice set.
bool FemaleVoice() {
    int model = PlayerData::Instance().GetSelectedModel();
    // Both ends belong to the range: 500 and 599 give true, 499 and 600 give false.
    return model >= 500 && model <= 599;
}

// "Fly" becomes "FlyFemale" or "FlyMale". The model is read on every call, so a new selection
// takes effect with the next sound.
std::string Gendered(const char* stem) {
    return std::string(stem) + (FemaleVoice() ? "Female" : "Male");
}

}  // namespace

// A failed Instantiate leaves both statics as they were, so a later call tries again. Once the
// manager is destroyed and `instance` is cleared, the next call builds a new container.
AudioManger* AudioManger::Instance() {
    if (instance) return instance;
    engine::Node* container = AudioContainer::Instantiate();
    if (!container) return nullptr;
    container->SetName("AudioContainer");
    container->SetActive(true);
    container->DontDestroyOnLoad();
    AudioPool = container;
    // The component has to sit on the container itself, because Toolkit searches the manager's own
    // node. The volumes can be applied only after that, since they need the same lookup.
    instance = container->AddComponent<AudioManger>();
    instance->ApplyStoredVolumes();
    return instance;
}

void AudioManger::ApplyStoredVolumes() {
    engine::AudioController* toolkit = Toolkit();
    if (!toolkit) return;
    // The player's volumes hold from the first sound on, whichever scene or box comes first. A
    // stored value outside 0 … 1 is clamped; one that is not a number leaves the category alone.
    PlayerData& profile = PlayerData::Instance();
    auto apply = [&](const char* category, float volume) {
        // The finite test comes first because std::clamp would pass a NaN straight through. A
        // stored 1.7 becomes 1 and -0.2 becomes 0, while an infinity is skipped, not clamped.
        if (std::isfinite(volume)) toolkit->SetCategoryVolume(category, std::clamp(volume, 0.f, 1.f));
    };
    apply(kMusicCategory, profile.GetMusicVolume());
    apply(kSoundCategory, profile.GetSoundVolume());
}

AudioManger::~AudioManger() {
    // Just the manager that `instance` points at may clear the statics; any other one going away
    // must leave the live one reachable.
    if (instance == this) {
        instance = nullptr;
        AudioPool = nullptr;
    }
}

// Does the same clearing as the destructor. Whichever runs first clears the statics, and the other
// then finds that `instance` is no longer this object.
void AudioManger::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
        AudioPool = nullptr;
    }
}

std::string AudioManger::SoundNameText(SoundName name) {
    int i = static_cast<int>(name);
    // Any int can be cast to the enum, so both bounds are tested before the table is indexed: -1
    // and 84 give "".
    return i >= 0 && i < SoundNameCount ? kSoundNames[static_cast<size_t>(i)] : "";
}

std::string AudioManger::MusicNameText(MusicName name) {
    switch (name) {
        case MusicName::UIBackground:
            return "UIBackground";
        case MusicName::GameBackground:
            return "GameBackground";
    }
    return "";
}

// Searches the table from the front. `out` may be null when only the yes or no matters, and it is
// left untouched when nothing matches.
bool AudioManger::ParseSoundName(std::string_view text, SoundName* out) {
    for (int i = 0; i < SoundNameCount; ++i) {
        if (text == kSoundNames[static_cast<size_t>(i)]) {
            if (out) *out = static_cast<SoundName>(i);
            return true;
        }
    }
    return false;
}

engine::AudioController* AudioManger::Toolkit() const {
    return node() ? node()->GetComponent<engine::AudioController>() : nullptr;
}

void AudioManger::PlaySound(SoundName name) {
    switch (name) {
        case SoundName::Get:
            // With the default bound of 14 the ids run from "Get0" to "Get14", and the top one
            // repeats while the ladder goes on.
            Ladder(coinSoundNum, currentTime, "Get", coinSoundQuantity);
            break;
        case SoundName::GetPower:
            // The bound is one below the quantity, so the default of 6 ends at "GetPower5": six
            // steps counted from 0.
            Ladder(powerSoundNum, currentPowerTime, "GetPower", powerSoundQuantity - 1);
            break;
        case SoundName::Fly:
            PlayId(Gendered("Fly"), 1.f);
            break;
        case SoundName::SecondJump:
            PlayId(Gendered("SecondJump"), 1.f);
            break;
        case SoundName::Exert:
            PlayId(Gendered("Exert"), 1.f);
            break;
        default:
            PlayId(SoundNameText(name), 1.f);
            break;
    }
}

bool AudioManger::PlaySoundByName(const std::string& name) {
    SoundName member;
    if (!ParseSoundName(name, &member)) {
        engine::Log::Error("AudioManger: \"" + name + "\" is not a SoundName member, nothing plays");
        return false;
    }
    PlaySound(member);
    return true;
}

// `num` and `time` are the caller's own fields, which keeps the coin and power ladders
// independent. With a gap of 0.5, pickups at seconds 10.0, 10.3 and 10.6 play steps 0, 1 and 2.
// One at 12.0 plays step 0 and sets the time to 0, so the next pickup, however late, plays step 1.
void AudioManger::Ladder(int& num, float& time, const std::string& prefix, int limit) {
    const float now = engine::Time::time;
    if (time == 0.f) {
        PlayId(prefix + std::to_string(num), 1.f);
        ++num;
        time = now;
    } else if (now - time < repeatSoundTimeGap) {
        // Two pickups in one frame give one sound.
        if (now - time == 0.f) return;
        PlayId(prefix + std::to_string(num), 1.f);
        // The step advances even if PlayId dropped the sound because of the switch or the cap. At
        // the limit it stays put.
        if (num < limit) ++num;
        time = now;
    } else {
        // After a pause the ladder starts over; the clock starts again with the next pickup.
        num = 0;
        time = 0.f;
        PlayId(prefix + "0", 1.f);
        num = 1;
    }
}

void AudioManger::PlayId(const std::string& id, float volume) {
    if (!PlayerData::Instance().GetSoundState()) return;
    engine::AudioController* toolkit = Toolkit();
    if (!toolkit) return;
    // Copies are counted by exact id, so "Get3" and "Get4" each have their own allowance.
    int copies = 0;
    for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
        if (o->id() == id) ++copies;
    // With the default cap of 3 a fourth request is dropped, and the three already playing are not
    // cut short.
    if (copies >= MaxSoundNum) return;
    toolkit->Play(id, AudioPool ? AudioPool : node(), volume);
}

void AudioManger::StopSound(SoundName name) {
    StopSoundByName(SoundNameText(name));
}

// The text goes to the toolkit unchecked, unlike in PlaySoundByName, so a ladder step's id such as
// "Get3" can be passed too.
void AudioManger::StopSoundByName(const std::string& name) {
    if (!PlayerData::Instance().GetSoundState()) return;
    if (engine::AudioController* toolkit = Toolkit()) toolkit->Stop(name);
}

void AudioManger::PlayDriftSound(SoundName name) {
    if (isPlayDriftSound) return;
    // The flag is set whether or not PlayId lets the sound through, so repeated calls make one
    // request until StopDriftSound clears it.
    isPlayDriftSound = true;
    PlaySound(name);
}

void AudioManger::StopDriftSound(SoundName name) {
    isPlayDriftSound = false;
    StopSound(name);
}

void AudioManger::PlayMusic(MusicName name) {
    if (!PlayerData::Instance().GetMusicState()) return;
    if (engine::AudioController* toolkit = Toolkit())
        toolkit->PlayMusic(MusicNameText(name), AudioPool ? AudioPool : node(), 1.f);
}

void AudioManger::StopMusic() {
    engine::AudioController* toolkit = Toolkit();
    if (toolkit && toolkit->currentMusic()) toolkit->StopMusic();
}

void AudioManger::PauseMusic() {
    engine::AudioController* toolkit = Toolkit();
    if (toolkit && toolkit->currentMusic()) toolkit->PauseMusic();
}

void AudioManger::UnPauseMusic() {
    engine::AudioController* toolkit = Toolkit();
    if (!toolkit) return;
    engine::AudioObject* music = toolkit->currentMusic();
    // Both the toolkit and the track must report a pause, so a call while music is playing, or
    // with none at all, does nothing.
    if (toolkit->IsMusicPaused() && music && music->IsPaused()) toolkit->UnpauseMusic();
}

void AudioManger::PauseSound() {
    engine::AudioController* toolkit = Toolkit();
    if (!toolkit) return;
    engine::AudioObject* music = toolkit->currentMusic();
    // The category decides here as in the loop below: a current track filed under "Music" plays
    // on, one filed under "Sound" pauses with the effects.
    if (music && music->category() == kSoundCategory) music->Pause();
    for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
        if (o->category() == kSoundCategory) o->Pause();
}

void AudioManger::UnPauseSound() {
    engine::AudioController* toolkit = Toolkit();
    if (!toolkit) return;
    engine::AudioObject* music = toolkit->currentMusic();
    if (music && music->category() == kSoundCategory) music->Unpause();
    for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
        if (o->category() == kSoundCategory && o->IsPaused()) o->Unpause();
}

void AudioManger::StopAll() {
    engine::AudioController* toolkit = Toolkit();
    if (!toolkit) return;
    // Runs whatever the profile's switches say, unlike StopSoundByName, which returns early when
    // sound is off.
    toolkit->StopMusic(engine::AudioController::kDefaultFade);
    toolkit->StopAll(engine::AudioController::kDefaultFade);
}

float AudioManger::MusicVolume() const {
    engine::AudioController* toolkit = Toolkit();
    // 0 is also the answer when there is no controller, so it does not prove that the volume was
    // turned down.
    return toolkit ? toolkit->GetCategoryVolume(kMusicCategory) : 0.f;
}

void AudioManger::SetMusicVolume(float volume) {
    if (engine::AudioController* toolkit = Toolkit()) toolkit->SetCategoryVolume(kMusicCategory, volume);
    // The profile is written even without a controller, and ApplyStoredVolumes picks the value up
    // when a manager is next created.
    PlayerData::Instance().SetMusicVolume(volume);
}

float AudioManger::SoundVolume() const {
    engine::AudioController* toolkit = Toolkit();
    return toolkit ? toolkit->GetCategoryVolume(kSoundCategory) : 0.f;
}

void AudioManger::SetSoundVolume(float volume) {
    if (engine::AudioController* toolkit = Toolkit()) toolkit->SetCategoryVolume(kSoundCategory, volume);
    PlayerData::Instance().SetSoundVolume(volume);
}

std::string AudioManger::GetKestManName() {
    return GetKestManName(IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()));
}

std::string AudioManger::GetKestManName(int type) {
    switch (type) {
        case 1:
            return "WuKong";
        case 2:
            return "BaJie";
        case 3:
            return "BaiGu";
        default:
            return "";
    }
}

bool AudioManger::SetGameMusicEnable(const std::string& result) {
    // Blanks around the word are dropped, as for every other host message.
    std::string lower(ConvertTool::Trim(result));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower != "true" && lower != "false") {
        engine::Log::Error("SetGameMusicEnable(\"" + result + "\"): neither true nor false, nothing changes");
        return false;
    }
    const bool enable = lower == "true";
    engine::Log::Info(std::string("GameMusicEnable: ") + (enable ? "True" : "False"));
    // Going through the setters also stores the values, so "true" replaces an earlier 0.4 with 1.
    // The profile's separate sound and music switches are not touched.
    SetMusicVolume(enable ? 1.f : 0.f);
    SetSoundVolume(enable ? 1.f : 0.f);
    return true;
}

}  // namespace game
