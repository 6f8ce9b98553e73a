// PlayerData: the plain keys (switches, volumes, dates, time stamps, play counters) and the
// activity objects.
#include <limits>

#include "game/profile/DateTimeText.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ValueText.h"

namespace game {

// Reads and writes the profile's single values: the coin doubler, sound, sign-in, time stamps,
// build switches, prizes and the activity flags. A getter passes Value's result to the reader for
// its type, or takes the text as it is; the matching setter stores through SetProperty and leaves
// the file to a later SaveData. The second string given to a reader names the value being read.
// Key strings are part of the stored format, so a getter and its setter must change together, and
// a changed key no longer finds what existing profiles hold.
int PlayerData::GetForeverDoubleCoin() {
    return ReadInt(Value("ForeverDoubleCoin"), "ForeverDoubleCoin");
}
void PlayerData::SetForeverDoubleCoin(int value) {
    SetProperty("ForeverDoubleCoin", JsonValue(value));
}

bool PlayerData::GetSoundState() {
    return ReadBool(Value("SoundState"), "SoundState");
}
// The switch and the volume are separate keys, so turning sound off and on again leaves the stored
// volume as it was.
void PlayerData::SetSoundState(bool on) {
    SetProperty("SoundState", JsonValue(on));
}
bool PlayerData::GetMusicState() {
    return ReadBool(Value("MusicState"), "MusicState");
}
void PlayerData::SetMusicState(bool on) {
    SetProperty("MusicState", JsonValue(on));
}
float PlayerData::GetSoundVolume() {
    return ReadFloat(Value("SoundVolume"), "SoundVolume");
}
void PlayerData::SetSoundVolume(float volume) {
    SetProperty("SoundVolume", JsonValue(volume));
}
float PlayerData::GetMusicVolume() {
    return ReadFloat(Value("MusicVolume"), "MusicVolume");
}
void PlayerData::SetMusicVolume(float volume) {
    SetProperty("MusicVolume", JsonValue(volume));
}

int PlayerData::GetSignInTimes() {
    return ReadInt(Value("SignInTimes"), "SignInTimes");
}
void PlayerData::SetSignInTimes(int times) {
    SetProperty("SignInTimes", JsonValue(times));
}
std::string PlayerData::GetLastSignInDate() {
    return Value("LastSignInDate").ToText();
}
// The date comes from the caller, unlike the smash and turnplate dates below, which take the time
// of the call.
void PlayerData::SetLastSignInDate(const std::string& date) {
    SetProperty("LastSignInDate", JsonValue(date));
}
int64_t PlayerData::GetStrengthRecoverLT() {
    return ReadLong(Value("StrengthRecoverLT"), "StrengthRecoverLT");
}
void PlayerData::SetStrengthRecoverLT(int64_t ticks) {
    // Kept as decimal text, so the count does not depend on the precision of a JSON number. A
    // double is exact for whole numbers up to 2^53, about 9.0 × 10^15, and at 100 ns a tick that
    // is reached after some 28.5 years.
    SetProperty("StrengthRecoverLT", JsonValue(std::to_string(ticks)));
}

int PlayerData::GetFreeRebornTimes() {
    return ReadInt(Value("FreeRebornTimes"), "FreeRebornTimes");
}
void PlayerData::SetFreeRebornTimes(int times) {
    SetProperty("FreeRebornTimes", JsonValue(times));
}
void PlayerData::AddFreeRebornTimes() {
    int times = GetFreeRebornTimes();
    // Stops at the largest int, 2147483647, where ++ would overflow, which is undefined for a
    // signed type. A stored 2 becomes 3; a value that does not parse reads as 0 and becomes 1.
    if (times < std::numeric_limits<int>::max()) ++times;
    SetFreeRebornTimes(times);
}

bool PlayerData::GetPlayBreathingEffectState() {
    return ReadBool(Value("PlayBreathingEffect"), "PlayBreathingEffect");
}
void PlayerData::SetPlayBreathingEffectState(bool on) {
    SetProperty("PlayBreathingEffect", JsonValue(on));
}
bool PlayerData::GetPlayFingerGuideState() {
    return ReadBool(Value("PlayFingerGuide"), "PlayFingerGuide");
}
void PlayerData::SetPlayFingerGuideState(bool on) {
    SetProperty("PlayFingerGuide", JsonValue(on));
}

std::string PlayerData::GetPlatformType() {
    return Value("PlatformType").ToText();
}
// The text is stored without a check against the known names, so callers must pass one that the
// readers of the switch understand.
void PlayerData::SetPlatformType(const std::string& name) {
    SetProperty("PlatformType", JsonValue(name));
}
std::string PlayerData::GetChannelType() {
    return Value("ChannelType").ToText();
}
void PlayerData::SetChannelType(const std::string& name) {
    SetProperty("ChannelType", JsonValue(name));
}
std::string PlayerData::GetPayVersionType() {
    return Value("PayVersionType").ToText();
}
void PlayerData::SetPayVersionType(const std::string& name) {
    SetProperty("PayVersionType", JsonValue(name));
}

float PlayerData::GetHuaFeiAmount() {
    return ReadFloat(Value("HuaFeiAmount"), "HuaFeiAmount");
}
void PlayerData::SetHuaFeiAmount(float amount) {
    SetProperty("HuaFeiAmount", JsonValue(amount));
}
float PlayerData::GetHistoricHuaFeiAmount() {
    return ReadFloat(Value("HistoricHuaFeiAmount"), "HistoricHuaFeiAmount");
}
// Balance and total are independent: SetHuaFeiAmount does not raise this one. With a balance of 5
// and a total of 20, winning 1.5 takes two calls, with 6.5 and 21.5; spending changes the balance
// alone.
void PlayerData::SetHistoricHuaFeiAmount(float amount) {
    SetProperty("HistoricHuaFeiAmount", JsonValue(amount));
}
std::string PlayerData::GetPhoneNumber() {
    return Value("PhoneNumber").ToText();
}
void PlayerData::SetPhoneNumber(const std::string& number) {
    SetProperty("PhoneNumber", JsonValue(number));
}

std::string PlayerData::GetLastSmashDate() {
    return Value("LastSmashDate").ToText();
}
// Call it when the smash takes place, since the stored time is that of the call. The recovery
// ticks and the use count have their own setters and stay as they are.
void PlayerData::SetLastSmashDate() {
    SetProperty("LastSmashDate", JsonValue(DateTimeText::Now()));
}
int64_t PlayerData::GetLastSmashRecoverLT() {
    return ReadLong(Value("SmashRecoverTick"), "SmashRecoverTick");
}
// The key is SmashRecoverTick, unlike the method name, so search for the key when tracing the
// stored value. The count is text for the same reason as StrengthRecoverLT.
void PlayerData::SetLastSmashRecoverLT(int64_t ticks) {
    SetProperty("SmashRecoverTick", JsonValue(std::to_string(ticks)));
}
int PlayerData::GetUseSmashTime() {
    return ReadInt(Value("UseSmashTime"), "UseSmashTime");
}
void PlayerData::SetUseSmashTime(int times) {
    SetProperty("UseSmashTime", JsonValue(times));
}
std::string PlayerData::GetLastTurnplateDate() {
    return Value("LastTurnplateDate").ToText();
}
void PlayerData::SetLastTurnplateDate() {
    SetProperty("LastTurnplateDate", JsonValue(DateTimeText::Now()));
}
int64_t PlayerData::GetLastTurnplateRecoverLT() {
    return ReadLong(Value("TurnplateRecoverTick"), "TurnplateRecoverTick");
}
void PlayerData::SetLastTurnplateRecoverLT(int64_t ticks) {
    SetProperty("TurnplateRecoverTick", JsonValue(std::to_string(ticks)));
}
int PlayerData::GetUseTurnplateTime() {
    return ReadInt(Value("UseTurnplateTime"), "UseTurnplateTime");
}
void PlayerData::SetUseTurnplateTime(int times) {
    SetProperty("UseTurnplateTime", JsonValue(times));
}

bool PlayerData::GetLuckyNumbersOneState() {
    return ReadBool(Value("LuckyNumbersActivity", "NumberOneState"), "LuckyNumbersActivity/NumberOneState");
}
void PlayerData::SetLuckyNumbersOneState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberOneState", JsonValue(state));
}
bool PlayerData::GetLuckyNumbersSixState() {
    return ReadBool(Value("LuckyNumbersActivity", "NumberSixState"), "LuckyNumbersActivity/NumberSixState");
}
void PlayerData::SetLuckyNumbersSixState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberSixState", JsonValue(state));
}
bool PlayerData::GetLuckyNumbersEightState() {
    return ReadBool(Value("LuckyNumbersActivity", "NumberEightState"),
                    "LuckyNumbersActivity/NumberEightState");
}
void PlayerData::SetLuckyNumbersEightState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberEightState", JsonValue(state));
}
bool PlayerData::GetLuckyNumbersOneSixEightState() {
    return ReadBool(Value("LuckyNumbersActivity", "NumberOneSixEightState"),
                    "LuckyNumbersActivity/NumberOneSixEightState");
}
// A flag of its own, not worked out from the other three: setting One, Six and Eight leaves it
// unchanged.
void PlayerData::SetLuckyNumbersOneSixEightState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberOneSixEightState", JsonValue(state));
}

int PlayerData::GetGamePlayingActivityStage() {
    return ReadInt(Value("GamePlayingActivity", "Stage"), "GamePlayingActivity/Stage");
}
// Moving to another stage leaves Score and Achievie as they were, so starting those afresh needs
// their setters too.
void PlayerData::SetGamePlayingActivityStage(int stage) {
    SetProperty("GamePlayingActivity", "Stage", JsonValue(stage));
}
bool PlayerData::GetGamePlayingActivityAchievie() {
    return ReadBool(Value("GamePlayingActivity", "Achievie"), "GamePlayingActivity/Achievie");
}
void PlayerData::SetGamePlayingActivityAchievie(bool state) {
    SetProperty("GamePlayingActivity", "Achievie", JsonValue(state));
}
bool PlayerData::GetGamePlayingActivityAllAchievie() {
    return ReadBool(Value("GamePlayingActivity", "AllAchievie"), "GamePlayingActivity/AllAchievie");
}
void PlayerData::SetGamePlayingActivityAllAchievie(bool state) {
    SetProperty("GamePlayingActivity", "AllAchievie", JsonValue(state));
}
int PlayerData::GetGamePlayingActivityScore() {
    return ReadInt(Value("GamePlayingActivity", "Score"), "GamePlayingActivity/Score");
}
void PlayerData::SetGamePlayingActivityScore(int score) {
    SetProperty("GamePlayingActivity", "Score", JsonValue(score));
}
bool PlayerData::GetGamePlayingActivityInit() {
    return ReadBool(Value("GamePlayingActivity", "Init"), "GamePlayingActivity/Init");
}
// Records the flag alone; the stage, the score and the two Achievie flags are not reset by it.
void PlayerData::SetGamePlayingActivityInit(bool state) {
    SetProperty("GamePlayingActivity", "Init", JsonValue(state));
}

}  // namespace game
