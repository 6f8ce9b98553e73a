// The profile on disk: first run, round trip, the template fall-back and unusable stored files.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "ProfileTestSupport.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notices.h"
#include "engine/Settings.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/DesCode.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ValueText.h"

using game::CipherJsonFile;
using game::GameJson;
using game::JsonValue;
using game::PlayerData;
using profiletest::TempDataDir;

namespace {

// An absent or unreadable file comes back as the text "<missing>", which matches no stored
// profile, so a comparison on it fails with a readable message instead of throwing on an empty
// optional.
std::string Read(const std::string& path) {
    return engine::Files::ReadText(path).value_or("<missing>");
}

// Writes a stored profile holding `json`, enciphered with the test key.
void StoreProfile(const TempDataDir& dir, const std::string& json) {
    // Call this after the TempDataDir exists and before the first PlayerData::Instance(): the path
    // lies in that directory, and the profile is read from disk when the instance is made. The key
    // is the one TempDataDir stores as KeyString by default.
    auto doc = GameJson::Parse(json);
    // A fatal assertion leaves just this helper, not the calling test. It has to come before the
    // next line, which dereferences the parsed document.
    ASSERT_TRUE(doc) << json;
    engine::Files::WriteTextAtomic(dir.Data("PlayerData"), CipherJsonFile::EncodeLine(*doc, "TestKey1"));
}

}  // namespace

// The empty key text makes TempDataDir leave KeyString unset, so the profile code has to come up
// with a key itself. No SaveData call appears here: loading alone must write the file.
TEST(PlayerDataFile, FirstStartWritesTheEncipheredTemplate) {
    TempDataDir dir("");
    PlayerData& data = PlayerData::Instance();
    EXPECT_TRUE(data.GetNewPlayerState());
    EXPECT_FALSE(data.GetIsUIGuideEnd());
    EXPECT_EQ(data.GetModelState(), std::vector<int>{101});
    EXPECT_EQ(data.GetSelectedModel(), 101);

    // Read after Instance(), because it is the first load that puts a key into the settings. DES
    // keys are 8 bytes long, hence the size check.
    std::string key = engine::Settings::GetString("KeyString");
    EXPECT_EQ(key.size(), 8u);
    std::string stored = Read(dir.Data("PlayerData"));
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos) << "one line of Base64";
    auto decoded = CipherJsonFile::DecodeLine(stored, key);
    ASSERT_TRUE(decoded);
    auto templ = CipherJsonFile::LoadTemplate("PlayerData");
    ASSERT_TRUE(templ);
    // The decoded file is compared with the template as a whole value, so a member lost, added or
    // changed on the way to disk fails here.
    EXPECT_EQ(*decoded, *templ);
    EXPECT_EQ(engine::Settings::GetString("DataPath") + "/PlayerData", dir.Data("PlayerData"));
}

// UseTemplate is not called, so this reads the template of the real asset directory. It guards the
// list of keys that stored profiles are completed from.
TEST(PlayerDataFile, TheTemplateHasEveryItemAndTutorialStep) {
    TempDataDir dir;
    auto templ = CipherJsonFile::LoadTemplate("PlayerData");
    ASSERT_TRUE(templ);
    const JsonValue* items = templ->Find("Item");
    ASSERT_TRUE(items && items->IsObject());
    // The exact size together with the loop over 1 to 19 rules out both a missing item and an
    // extra one that no ItemType names.
    EXPECT_EQ(items->Size(), 19u);
    for (int i = 1; i <= 19; ++i) {
        EXPECT_TRUE(items->Has(PlayerData::ItemTypeName(static_cast<PlayerData::ItemType>(i)))) << i;
    }
    const JsonValue* guide = templ->Find("UIGuide");
    ASSERT_TRUE(guide);
    for (int i = 1; i <= 14; ++i) {
        const JsonValue* step = guide->Find(game::UIGuideTypeName(static_cast<game::UIGuideType>(i)));
        ASSERT_TRUE(step) << i;
        // True means the tutorial step is still to be shown; SetUIGuideToFalse switches a step
        // off. A new profile therefore starts with all 14 steps on.
        EXPECT_EQ(*step, JsonValue(true)) << i;
    }
    for (const char* key : {"GameMode",
                            "IsNewPlayer",
                            "IsUIGuideEnd",
                            "SelectedModel",
                            "ModelState",
                            "SelectedLevel",
                            "CurrentChallengeLevel",
                            "LevelStarState",
                            "LevelMissionState",
                            "LevelCount",
                            "EachLevelFailCount",
                            "ForeverDoubleCoin",
                            "SoundState",
                            "MusicState",
                            "SoundVolume",
                            "MusicVolume",
                            "SignInTimes",
                            "LastSignInDate",
                            "StrengthRecoverLT",
                            "FreeRebornTimes",
                            "PlayBreathingEffect",
                            "PlayFingerGuide",
                            "PlatformType",
                            "ChannelType",
                            "PayVersionType",
                            "HuaFeiAmount",
                            "HistoricHuaFeiAmount",
                            "PhoneNumber",
                            "LastSmashDate",
                            "SmashRecoverTick",
                            "UseSmashTime",
                            "LastTurnplateDate",
                            "TurnplateRecoverTick",
                            "UseTurnplateTime",
                            "Achievement",
                            "DailyMission",
                            "LuckyNumbersActivity",
                            "GamePlayingActivity",
                            "ClearanceRedPaper"}) {
        EXPECT_TRUE(templ->Has(key)) << key;
    }
}

// Values are set through one instance, saved, and read back through a second one that can know
// them only from the file. The inner scope ends the first reference before ResetInstance drops the
// object behind it.
TEST(PlayerDataFile, RoundTripThroughTheFile) {
    TempDataDir dir;
    {
        PlayerData& data = PlayerData::Instance();
        data.SetItemNum(PlayerData::ItemType::Jewel, 77);
        // A whole-number float is the awkward case: its JSON text has no fraction, so it returns
        // as an integer and the float getter has to accept that type too.
        data.SetSoundVolume(1.f);
        // Compared exactly after the reload, so the writer must put out enough digits for the same
        // float to come back.
        data.SetMusicVolume(0.35f);
        data.SetMusicState(false);
        data.SetGameMode("WuJin");
        // About 6.38e17, far above the 32-bit limit of about 2.1e9, so the value has to stay 64
        // bits wide through setter, text and parser.
        data.SetStrengthRecoverLT(638000000000000000LL);
        data.SetPhoneNumber("+86 138 0000 0000");
        data.SetLevelMissionState(1, {2, 3});
        data.SetUIGuideToFalse(game::UIGuideType::LeftRoleGuide);
        ASSERT_TRUE(data.SaveData());
    }
    PlayerData::ResetInstance();
    PlayerData& again = PlayerData::Instance();
    EXPECT_EQ(again.GetItemNum(PlayerData::ItemType::Jewel), 77);
    EXPECT_EQ(again.GetSoundVolume(), 1.f) << "written as 1, read back as an integer";
    EXPECT_TRUE(again.GetProperty("SoundVolume").IsInt());
    EXPECT_EQ(again.GetMusicVolume(), 0.35f);
    EXPECT_FALSE(again.GetMusicState());
    EXPECT_TRUE(again.IsWuJinGameMode());
    EXPECT_EQ(again.GetStrengthRecoverLT(), 638000000000000000LL);
    EXPECT_EQ(again.GetPhoneNumber(), "+86 138 0000 0000");
    EXPECT_TRUE(again.GetLevelMissionState(1, 3));
    EXPECT_FALSE(again.GetUIGuideState(game::UIGuideType::LeftRoleGuide));
    // A step that was not touched is still on, so switching one off does not disturb its
    // neighbours.
    EXPECT_TRUE(again.GetUIGuideState(game::UIGuideType::LevelInfoGuide));
    // A leftover temporary file would mean that the save did not finish by moving its text into
    // place.
    EXPECT_FALSE(engine::Files::Exists(dir.Data("PlayerData.tmp")));
}

// Loading completes a stored profile from the template at every depth. Here the stored Item {Coin
// 40} meets the template's {Coin 5, Jewel 6} and becomes {Coin 40, Jewel 6}, while FreeRebornTimes
// and DailyMission, absent from the file, are taken over whole.
TEST(PlayerDataFile, MissingKeysMembersAndObjectsComeFromTheTemplate) {
    TempDataDir dir;
    // The template has to be in place before the first Instance() call, since that is when the two
    // documents are merged.
    dir.UseTemplate(R"({"FreeRebornTimes":2,"Item":{"Coin":5,"Jewel":6},
        "DailyMission":{"CurMissionId":"1|3|5","CurNum":"","State":"","DateTime":""}})");
    StoreProfile(dir, R"({"Item":{"Coin":40}})");
    {
        PlayerData& data = PlayerData::Instance();
        EXPECT_EQ(data.GetFreeRebornTimes(), 2);                                    // top-level key
        EXPECT_EQ(data.GetItemNum(PlayerData::ItemType::Coin), 40);                 // stored member wins
        EXPECT_EQ(data.GetItemNum(PlayerData::ItemType::Jewel), 6);                 // nested member
        EXPECT_EQ(data.GetDailMissionCurMissionId(), (std::vector<int>{1, 3, 5}));  // whole object
        ASSERT_TRUE(data.SaveData());
    }
    // The file is decoded directly, without PlayerData, to show that the filled-in members were
    // really written and not just supplied again by the getters.
    auto saved = CipherJsonFile::DecodeLine(Read(dir.Data("PlayerData")), "TestKey1");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved->Find("FreeRebornTimes"), JsonValue(2));
    EXPECT_EQ(*saved->Find("Item")->Find("Jewel"), JsonValue(6));
    EXPECT_TRUE(saved->Find("DailyMission")->Has("DateTime"));
}

// The stored profile is an empty object, so the setter writes into an object that came wholly from
// the template. The result must be Stage 1, Score 300 and Init false; a setter that created a new
// object would leave a size of 1.
TEST(PlayerDataFile, WritingOneMemberOfAMissingObjectKeepsTheTemplatesOthers) {
    TempDataDir dir;
    dir.UseTemplate(R"({"GamePlayingActivity":{"Stage":1,"Score":0,"Init":false}})");
    StoreProfile(dir, R"({})");
    PlayerData& data = PlayerData::Instance();
    data.SetGamePlayingActivityScore(300);
    EXPECT_EQ(data.GetGamePlayingActivityStage(), 1);
    EXPECT_EQ(data.LiveData().Find("GamePlayingActivity")->Size(), 3u);
}

TEST(PlayerDataFile, UnusableStoredProfilesAreKeptAsideNotOverwritten) {
    struct Case {
        const char* name;
        std::string stored;
        const char* reason;
    };
    // A well-formed profile under a different key: it passes the Base64 step and fails at
    // deciphering, unlike the first case, which stops earlier. The last two cases decipher with
    // the right key and fail at the JSON step, one as an array and one as cut-off text.
    auto otherKey = CipherJsonFile::EncodeLine(*GameJson::Parse(R"({"Item":{"Coin":999}})"), "OtherKey");
    const Case cases[] = {
        {"not Base64", "this is not a profile", "is not Base64 text"},
        {"another device's key", otherKey, "does not decipher"},
        {"not an object", game::DesCode::Encrypt("[1,2,3]", "TestKey1"), "does not hold a JSON object"},
        {"not JSON", game::DesCode::Encrypt("{\"Item\":", "TestKey1"), "does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps the kept-aside name free. In a shared one the second
        // case would be stored under a numbered name instead.
        TempDataDir dir;
        engine::Files::WriteTextAtomic(dir.Data("PlayerData"), c.stored);
        // The capture has to exist before Instance(), because the reason is logged during the
        // load.
        engine::LogCapture log;
        PlayerData& data = PlayerData::Instance();
        EXPECT_TRUE(data.GetNewPlayerState()) << c.name << ": starts from the template";
        EXPECT_EQ(Read(dir.Data("PlayerData.unreadable")), c.stored) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        EXPECT_TRUE(log.Contains("PlayerData.unreadable")) << c.name;
        // Notices are not reset between the cases, so the newest entry is the one that belongs to
        // this load.
        EXPECT_NE(engine::Notices::All().back().find("PlayerData.unreadable"), std::string::npos)
            << c.name << ": the player is told";
        // Once the bad file is moved aside, the normal path holds a new profile that deciphers
        // with the current key, so the next start is an ordinary one.
        EXPECT_TRUE(CipherJsonFile::DecodeLine(Read(dir.Data("PlayerData")), "TestKey1")) << c.name;
    }
}

// Two bad loads in the same directory. The first load leaves a good profile at the normal path,
// which the second write replaces with damaged text; the reset then forces a new load. The earlier
// kept file stays as it was and the later one gets the suffix .1.
TEST(PlayerDataFile, ASecondUnusableProfileDoesNotReplaceTheFirstKeptOne) {
    TempDataDir dir;
    engine::Files::WriteTextAtomic(dir.Data("PlayerData"), "first damaged profile");
    PlayerData::Instance();
    PlayerData::ResetInstance();
    engine::Files::WriteTextAtomic(dir.Data("PlayerData"), "second damaged profile");
    PlayerData::Instance();
    EXPECT_EQ(Read(dir.Data("PlayerData.unreadable")), "first damaged profile");
    EXPECT_EQ(Read(dir.Data("PlayerData.unreadable.1")), "second damaged profile");
}

// An empty file, a lone line break and the word null in either case, with or without a line
// ending, hold no progress. They are replaced by the template without leaving an .unreadable copy
// behind.
TEST(PlayerDataFile, EmptyOrNullFilesAreAFirstRun) {
    for (const char* stored : {"", "\n", "null", "NULL\r\n"}) {
        TempDataDir dir;
        engine::Files::WriteTextAtomic(dir.Data("PlayerData"), stored);
        PlayerData::Instance();
        EXPECT_FALSE(engine::Files::Exists(dir.Data("PlayerData.unreadable")))
            << "nothing to keep in '" << stored << "'";
        EXPECT_TRUE(CipherJsonFile::DecodeLine(Read(dir.Data("PlayerData")), "TestKey1"));
    }
}

// The key is made by the profile code, then its setting is deleted. The next load must arrive at
// the same key again, so a key chosen at random on each loss would fail here and strand the
// player's coins.
TEST(PlayerDataFile, LosingTheKeySettingKeepsTheProfileReadableOnThisMachine) {
    TempDataDir dir("");
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 4321);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    PlayerData::ResetInstance();
    engine::Settings::DeleteKey("KeyString");
    EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin), 4321);
}

// Makes one step of every read or write of `file` fail with `error` while it lives.
class FaultOn {
  public:
    // The hook is a single global slot, so a second FaultOn alive at the same time would replace
    // the first. The lambda captures by value because it is called long after the constructor's
    // arguments are gone.
    FaultOn(const std::string& file, engine::Files::Step step, int error) {
        engine::Files::SetFaultHook([=](engine::Files::Step s, const std::string& path) {
            // Returning 0 lets the step go ahead. The path is compared as exact text, so pass the
            // same string that dir.Data gives.
            return s == step && path == file ? error : 0;
        });
    }
    // Clears the hook outright and does not bring back an earlier one. Tests rely on the end of
    // the scope to make the disk work again.
    ~FaultOn() { engine::Files::SetFaultHook(nullptr); }
    // A copy would clear the shared hook when it died, ending the fault while the original was
    // still alive.
    FaultOn(const FaultOn&) = delete;
    FaultOn& operator=(const FaultOn&) = delete;
};

// A file that cannot be opened or read may still hold good progress. The run therefore uses
// template values and refuses to save, as saving would replace 1402 coins with whatever the
// template run holds.
TEST(PlayerDataFile, AReadErrorAtStartKeepsTheProfileAndSavesNothingOverIt) {
    for (engine::Files::Step step : {engine::Files::Step::Open, engine::Files::Step::Read}) {
        TempDataDir dir;
        StoreProfile(dir, R"({"Item":{"Coin":1402},"LevelStar":"3|3|2"})");
        const std::string before = Read(dir.Data("PlayerData"));
        // Emptied first, so that the front entry checked below comes from this load and not from
        // an earlier test or pass of the loop.
        engine::Notices::Reset();
        {
            FaultOn fault(dir.Data("PlayerData"), step, EIO);
            PlayerData& data = PlayerData::Instance();
            EXPECT_NE(data.GetItemNum(PlayerData::ItemType::Coin), 1402) << "the run plays on the template";
            data.SetItemNum(PlayerData::ItemType::Coin, 5);
            EXPECT_FALSE(data.SaveData());
        }
        // The fault is gone, but this is still the instance that never saw the stored data. The
        // refusal belongs to the loaded instance and lasts until ResetInstance.
        EXPECT_FALSE(PlayerData::Instance().SaveData()) << "still refused once the disk reads again";
        EXPECT_EQ(Read(dir.Data("PlayerData")), before) << "byte for byte";
        EXPECT_FALSE(engine::Files::Exists(dir.Data("PlayerData.unreadable"))) << "not damaged, only unread";
        ASSERT_GE(engine::Notices::Count(), 1);
        EXPECT_NE(engine::Notices::All().front().find("could not be read"), std::string::npos);
        EXPECT_GE(engine::Notices::NotStored(), 1);
        // The next start reads it again.
        PlayerData::ResetInstance();
        EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin), 1402);
        engine::Notices::Reset();
    }
}

// The profile is under a key the current settings do not have, and those settings could not be
// read. Failing to decipher then does not prove damage, since the right key may be in the unread
// file. So nothing is moved aside and saving is refused.
TEST(PlayerDataFile, AProfileThatDoesNotDecipherWhileTheSettingsAreUnreadableStaysInPlace) {
    TempDataDir dir;
    engine::Files::WriteTextAtomic(
        dir.Data("PlayerData"),
        CipherJsonFile::EncodeLine(*GameJson::Parse(R"({"Item":{"Coin":7}})"), "KeyLost1"));
    const std::string before = Read(dir.Data("PlayerData"));
    engine::Notices::Reset();
    {
        // The fault covers just the reload. It is lifted before Instance(), so the settings have
        // to remember that their last read failed.
        FaultOn fault(dir.Data("settings.txt"), engine::Files::Step::Read, EIO);
        engine::Settings::Reload();
    }
    EXPECT_FALSE(PlayerData::Instance().SaveData());
    EXPECT_EQ(Read(dir.Data("PlayerData")), before);
    EXPECT_FALSE(engine::Files::Exists(dir.Data("PlayerData.unreadable")));
    engine::Notices::Reset();
}

// Four saves fail for four different reasons while the instance keeps 1500 coins in memory and the
// file keeps 1402. Each fault ends with its pass of the loop, so the save after the loop meets a
// working disk and stores the 1500.
TEST(PlayerDataFile, AFailedSaveKeepsTheStoredProfileAndSaysSo) {
    TempDataDir dir;
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 1402);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    const std::string before = Read(dir.Data("PlayerData"));
    engine::Notices::Reset();
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 1500);
    for (int error : {ENOSPC, EROFS, EIO, EFBIG}) {
        FaultOn fault(dir.Data("PlayerData"), engine::Files::Step::Write, error);
        EXPECT_FALSE(PlayerData::Instance().SaveData());
    }
    EXPECT_EQ(Read(dir.Data("PlayerData")), before);
    // NotStored counts the failed saves, Count the notices shown. They agree here because the four
    // error codes differ.
    EXPECT_EQ(engine::Notices::NotStored(), 4);
    EXPECT_EQ(engine::Notices::Count(), 4) << "one line for each reason";
    EXPECT_NE(engine::Notices::All().front().find("the progress could not be saved"), std::string::npos);
    EXPECT_TRUE(PlayerData::Instance().SaveData()) << "the next save after the disk recovers stores it";
    PlayerData::ResetInstance();
    EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin), 1500);
    engine::Notices::Reset();
}

TEST(ExchangeActivityStore, TemplateHoldsFourPrizesAndTheRequestAddresses) {
    TempDataDir dir;
    auto templ = CipherJsonFile::LoadTemplate("ExchangeActivityData");
    ASSERT_TRUE(templ);
    EXPECT_TRUE(templ->Find("DataTime") && templ->Find("DataTime")->IsString());
    for (int i = 1; i <= 4; ++i) {
        const JsonValue* prize = templ->Find("Item" + std::to_string(i));
        ASSERT_TRUE(prize && prize->IsObject()) << i;
        for (const char* member : {"IsTrueGift", "AwardId", "Name", "Price", "Rest", "Award", "IsGet"}) {
            ASSERT_TRUE(prize->Has(member)) << i << member;
            EXPECT_TRUE(prize->Find(member)->IsString()) << i << member << ": stored as text";
        }
        EXPECT_EQ(prize->Find("AwardId")->String(), std::to_string(i));
        // value() throws when the text is not a boolean, which fails the test. The result decides
        // whether the Award text must name an in-game reward.
        bool realPrize = game::ValueText::ParseBool(prize->Find("IsTrueGift")->String()).value();
        EXPECT_TRUE(game::ValueText::ParseInt(prize->Find("Price")->String()));
        EXPECT_TRUE(game::ValueText::ParseInt(prize->Find("Rest")->String()));
        if (!realPrize) {
            // An ordinary prize names a reward id and an amount.
            auto award = game::ValueText::SplitInts(prize->Find("Award")->String(), '*');
            // The text has the form id*amount: 3*50 would split into 3 and 50. The size is
            // asserted before the two elements are indexed.
            ASSERT_EQ(award.size(), 2u) << i;
            EXPECT_GE(award[0], 1);
            // The ids span 1 to 19, the same numbers the profile template test uses for ItemType.
            EXPECT_LE(award[0], 19);
            EXPECT_GT(award[1], 0);
        }
    }
    for (const char* url : {"PostPhoneInfoUrl", "GetDataStateInfoUrl", "GetUserStateUrl", "PostAwardInfoUrl",
                            "PostUserInfoUrl"}) {
        EXPECT_TRUE(templ->Has(url)) << url;
    }
    // The store is kept like the profile.
    CipherJsonFile::LoadResult first = CipherJsonFile::Load("ExchangeActivityData");
    // The first Load finds no file and stores the template, which is why the second Load no longer
    // reports a first run.
    EXPECT_TRUE(first.firstRun);
    EXPECT_EQ(first.live, *templ);
    EXPECT_FALSE(CipherJsonFile::Load("ExchangeActivityData").firstRun);
}
