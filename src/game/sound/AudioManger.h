#pragma once
// AudioManger: the one entry point through which the game plays sound effects and music. Game
// code names a SoundName or MusicName member; the manager turns it into an audio id, applies the
// game's rules (the profile's sound and music switches, at most three copies of one id at once,
// the coin and power ladders, the hero's male or female voice) and hands the request to the audio
// toolkit. It also keeps the two category volumes in the profile.

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class AudioController;
class Node;
}  // namespace engine

namespace game {

class AudioManger : public engine::Component {
  public:
    // The music of each scene; the member's name is the music id.
    enum class MusicName { UIBackground = 0, GameBackground = 1 };

    // Every sound effect; the member's name is the audio id (the clips are named letter for letter).
    enum class SoundName {
        ButtonClick = 0,
        CloseBtClick = 1,
        KestranOrvane = 2,
        KestranBelmar = 3,
        KestranTovik = 4,
        KestranQuenra = 5,
        KestranMother = 6,
        KestranOrvaneShow = 7,
        KestranBelmarShow = 8,
        KestranTovikShow = 9,
        KestranQuenraShow = 10,
        KestranMotherShow = 11,
        KestranVantel = 12,
        KestranXiongdi = 13,
        KestranDravo = 14,
        KestranDeath = 15,
        UpgredeUi = 16,
        UpgradeJijia = 17,
        UpgredeMidLevel = 18,
        UpgredeMaxLevel = 19,
        CashMachine = 20,
        CoinCollision = 21,
        Lose = 22,
        Star = 23,
        WinCheer = 24,
        Win = 25,
        Get = 26,
        GetPower = 27,
        GetCoin = 28,
        GetScore = 29,
        Bang = 30,
        Fly = 31,
        Magnet = 32,
        Shield = 33,
        ShieldBroken = 34,
        Jump = 35,
        SecondJump = 36,
        Exert = 37,
        Transmit = 38,
        CompleteLevel = 39,
        CountDown = 40,
        StartGo = 41,
        Bomb = 42,
        ChangeRobot = 43,
        Engine_High = 44,
        Engine_Limiter = 45,
        Engine_Middle = 46,
        Null = 47,
        Explosion = 48,
        Fuelout = 49,
        SkillPelor = 50,
        SkillMorwen = 51,
        SkillGadri = 52,
        SkillJolvo = 53,
        SkillRenbu = 54,
        ChangePelor = 55,
        ChangeMorwen = 56,
        ChangeGadri = 57,
        ChangeJolvo = 58,
        ChangeRenbu = 59,
        IndoorDoctor = 60,
        HitBomb = 61,
        Warming = 62,
        Shooting = 63,
        LeftFoot = 64,
        RightFoot = 65,
        FlyBoost = 66,
        GetExp = 67,
        MissileExplode = 68,
        SpeedUp = 69,
        CuttleFish = 70,
        FireBall = 71,
        Mushroom = 72,
        BananaSlip = 73,
        ShellShoot = 74,
        ShellHit = 75,
        ShapeShift = 76,
        CarCrash = 77,
        CarCrashFly = 78,
        Lighting = 79,
        Drifting = 80,
        Stun = 81,
        LastLap = 82,
        CommonGift = 83,
    };
    // Number of SoundName members.
    static constexpr int SoundNameCount = 84;

    // The container node every sound and the music play attached to (survives scene changes).
    static inline engine::Node* AudioPool = nullptr;

    // The single manager, created with the container on first use; null only without a world.
    // Created with the stored "MusicVolume" and "SoundVolume" applied to the toolkit's categories.
    static AudioManger* Instance();

    // The member's name ("" for a value outside the enumeration).
    static std::string SoundNameText(SoundName name);
    static std::string MusicNameText(MusicName name);
    // The member named exactly `text` (case included); false when there is none.
    static bool ParseSoundName(std::string_view text, SoundName* out);

    // Plays a sound effect by the game's rules, volume 1.
    void PlaySound(SoundName name);
    // Plays the member named `name`; an unknown name logs an error, plays nothing and returns
    // false, so the caller can give up on what it was doing.
    bool PlaySoundByName(const std::string& name);
    // Stops every playing copy of the member's plain id (only while sound is switched on).
    void StopSound(SoundName name);
    void StopSoundByName(const std::string& name);
    // Starts the drift sound unless it is already started and not yet stopped by StopDriftSound.
    void PlayDriftSound(SoundName name);
    void StopDriftSound(SoundName name);

    // Plays the scene's music (only while music is switched on), replacing the current music.
    void PlayMusic(MusicName name);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    // Pauses or resumes the category "Sound" (the music is in "Music" and is left alone).
    void PauseSound();
    void UnPauseSound();
    // Stops the music and every playing audio object, each with its default fade-out.
    void StopAll();

    // The category volumes, 0 … 1. Setting one applies it at once to what is playing and stores
    // it in the profile ("MusicVolume", "SoundVolume"), which is not saved here.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);

    // Voice-set prefix of the selected model's type, or of `type`: 1 "WuKong", 2 "BaJie",
    // 3 "BaiGu", any other type "".
    static std::string GetKestManName();
    static std::string GetKestManName(int type);

    // The host's switch for all sound: "true" or "false" (any letter case) sets both volumes to 1
    // or 0; any other text logs an error, changes nothing and returns false.
    bool SetGameMusicEnable(const std::string& result);

    // Next step of the coin ladder.
    int coinSoundNum = 0;
    // Game-clock second of the last coin ladder sound; 0 while no ladder is running.
    float currentTime = 0.f;
    // Next step of the power ladder.
    int powerSoundNum = 0;
    // Game-clock second of the last power ladder sound; 0 while no ladder is running.
    float currentPowerTime = 0.f;
    // Longest pause between two pickups, in seconds, that still continues a ladder.
    float repeatSoundTimeGap = 0.5f;
    // Bounds of the two ladders' steps.
    int coinSoundQuantity = 14;
    int powerSoundQuantity = 6;
    // Most copies of one audio id that may play at once.
    int MaxSoundNum = 3;
    // The drift sound has been started and not yet stopped through StopDriftSound.
    bool isPlayDriftSound = false;

    ~AudioManger() override;
    void OnDestroy() override;

  private:
    // Sets the toolkit's category volumes to the profile's.
    void ApplyStoredVolumes();
    // One step of a ladder of numbered clips; the step advances while it is below `limit`.
    void Ladder(int& num, float& time, const std::string& prefix, int limit);
    // The request every sound effect goes through: switch, copy cap, then the toolkit.
    void PlayId(const std::string& id, float volume);
    engine::AudioController* Toolkit() const;

    static inline AudioManger* instance = nullptr;
};

}  // namespace game
