// Feeds arbitrary text to the profile decode path: Base64 → DES → JSON dialect → profile fields.
// The first byte picks the entry: odd, the rest is a stored line as read from the file; even, the
// rest is enciphered first, so the JSON reader and the field readers see arbitrary text too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/DesCode.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"

namespace {

// DES takes a key of eight bytes. Enciphering and decoding share this one, so the text of an even
// input comes back out of DecodeLine and reaches the JSON reader.
constexpr const char* kKey = "FuzzKey1";

// Loaded on the first call and kept for the whole process, so the template is not read again for
// each input. If it cannot be loaded, an empty object stands in and the run goes on.
const game::JsonValue& Template() {
    static const game::JsonValue templ = [] {
        auto t = game::CipherJsonFile::LoadTemplate("PlayerData");
        return t ? *t : game::JsonValue::MakeObject();
    }();
    return templ;
}

// The results are thrown away: the point is that a getter copes with fields that are absent or
// hold the wrong type. A new getter has to be added here by hand to be covered.
void ReadEveryField(game::PlayerData& p) {
    using Item = game::PlayerData::ItemType;
    for (int i = 0; i <= 20; ++i) p.GetItemNum(static_cast<Item>(i));
    for (int i = 1; i <= 14; ++i) p.GetUIGuideState(static_cast<game::UIGuideType>(i));
    p.GetGameMode();
    p.IsWuJinGameMode();
    p.GetNewPlayerState();
    p.GetIsUIGuideEnd();
    p.GetSelectedModel();
    p.GetModelState();
    p.GetSelectedLevel();
    p.GetCurrentChallengeLevel();
    p.GetLevelStarState();
    // Starts below zero on purpose, so the getters also meet a negative level and level 0.
    for (int level = -1; level <= 4; ++level) {
        p.GetLevelStarState(level);
        p.GetLevelMissionState(level, 1);
    }
    p.GetLevelMissionState();
    p.GetLevePlayCount();
    p.GetEachLevelFailCount();
    p.GetForeverDoubleCoin();
    p.GetSoundState();
    p.GetMusicState();
    p.GetSoundVolume();
    p.GetMusicVolume();
    p.GetSignInTimes();
    p.GetLastSignInDate();
    p.GetStrengthRecoverLT();
    p.GetFreeRebornTimes();
    p.GetPlayBreathingEffectState();
    p.GetPlayFingerGuideState();
    p.GetPlatformType();
    p.GetChannelType();
    p.GetPayVersionType();
    p.GetHuaFeiAmount();
    p.GetHistoricHuaFeiAmount();
    p.GetPhoneNumber();
    p.GetLastSmashDate();
    p.GetLastSmashRecoverLT();
    p.GetUseSmashTime();
    p.GetLastTurnplateDate();
    p.GetLastTurnplateRecoverLT();
    p.GetUseTurnplateTime();
    p.GetAchievementIds();
    p.GetAchievementCurrentNum();
    p.GetAchievementState();
    p.GetAchievementAreadyIsGet();
    // The same idea for list indexes: -1 lies before the start, and 12 may lie past the end of
    // whatever list the input held.
    for (int i = -1; i <= 12; ++i) {
        p.GetAchievementIds(i);
        p.GetAchievementCurrentNum(i);
        p.GetDailyMissionCurNum(i);
        p.GetDailyMissionState(i);
        p.GetClearanceRedState(i);
        p.GetClearanceRedAlreadyIsGet(i);
    }
    p.GetDailMissionCurMissionId();
    p.GetDailyMissionDateTime();
    p.GetLuckyNumbersOneState();
    p.GetLuckyNumbersSixState();
    p.GetLuckyNumbersEightState();
    p.GetLuckyNumbersOneSixEightState();
    p.GetGamePlayingActivityStage();
    p.GetGamePlayingActivityAchievie();
    p.GetGamePlayingActivityAllAchievie();
    p.GetGamePlayingActivityScore();
    p.GetGamePlayingActivityInit();
    p.GetClearanceRedInit();
    p.GetClearanceRedIds();
}

// The writes a race and the menus make, on whatever the profile held.
void ChangeFields(game::PlayerData& p) {
    using Item = game::PlayerData::ItemType;
    p.AddItemNum(Item::Coin, 50);
    p.AddItemNum(Item::Jewel, 2);
    p.ReduceItemNum(Item::Strength, 1);
    p.UpdateModelState(203);
    int level = p.GetSelectedLevel();
    // The level comes out of the fuzzed profile and can be any number. Only 1 to 999 is written
    // to; with 0, -5 or 1000 both per-level writes are skipped.
    if (level > 0 && level < 1000) {
        p.SetLevelStarState(level, 3);
        p.SetLevelMissionState(level, {1, 2});
    }
    p.SetLevelPlayCount();
    p.SetEachLevelFailCount(1);
    p.SetAchievementCurrentNum(0, 1.5f);
    p.SetDailyMissionState(0, 1);
    p.SetClearanceRedState(0, 1);
    p.AddFreeRebornTimes();
    // No profile is passed here, unlike the calls above; the fuzzed one is already installed as
    // the shared PlayerData instance when this runs.
    game::DailyMissionCheckManager::Instance().Check(game::DailyMissionType::UseProp, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so logging is silenced and the template loaded
    // before the first input is decoded.
    static bool once = [] {
        engine::Log::SetConsole(false);
        Template();
        return true;
    }();
    (void)once;
    // The first byte is read below, and without this check size - 1 would wrap round to a huge
    // length. A size of 1 is fine and gives an empty text.
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of '1' (0x31) is odd and passes the rest through as a stored line; '0' (0x30)
    // is even and has it enciphered first.
    std::string line = (data[0] & 1) ? std::string(text) : game::DesCode::Encrypt(text, kKey);

    // Being refused is a normal outcome for arbitrary text, so it ends the input quietly.
    std::optional<game::JsonValue> live = game::CipherJsonFile::DecodeLine(line, kKey);
    if (!live) return 0;

    // What the writer writes, the reader must read back to the same text.
    std::string written = game::GameJson::Write(*live);
    // The comparison is between two written texts, not with the input, whose spacing or number
    // forms may differ from what the writer produces.
    auto reread = game::GameJson::Parse(written);
    if (!reread || game::GameJson::Write(*reread) != written) __builtin_trap();

    // A new profile replaces the shared instance for each input, so changes made for one do not
    // leak into the next.
    game::PlayerData::ResetInstance(std::make_unique<game::PlayerData>(*live, Template()));
    game::PlayerData& profile = game::PlayerData::Instance();
    ReadEveryField(profile);
    ChangeFields(profile);
    // The second pass reads the fields as the writes left them, including values put over
    // something malformed.
    ReadEveryField(profile);

    // Saves and loads the changed profile through the whole path, cipher included. The earlier
    // check covered the JSON text alone, before any field was changed.
    auto saved =
        game::CipherJsonFile::DecodeLine(game::CipherJsonFile::EncodeLine(profile.LiveData(), kKey), kKey);
    if (!saved || game::GameJson::Write(*saved) != game::GameJson::Write(profile.LiveData()))
        __builtin_trap();
    // The profile reference must not be used after this.
    game::PlayerData::ResetInstance();
    return 0;
}
