// The build configuration: what it reads from the profile and its resource, every host message,
// the in-race activity's reset rules, and the requests to the host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/DesktopHost.h"
#include "engine/Files.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"
#include "profile/ProfileTestSupport.h"

using engine::HostBridge;
using engine::LogCapture;
using game::ChannelItemType;
using game::PayVersionItemType;
using game::PlatformItemType;
using game::PlatformSetting;
using game::PlayerData;

namespace {

// A host with no activity to ask: every call fails.
class NoHost : public HostBridge {
  public:
    std::optional<std::string> CallStatic(const std::string&, const std::vector<std::string>&) override {
        return std::nullopt;
    }
};

// A host that answers one fixed text to everything.
class FixedHost : public HostBridge {
  public:
    explicit FixedHost(std::string answer) : answer_(std::move(answer)) {}
    std::optional<std::string> CallStatic(const std::string&, const std::vector<std::string>&) override {
        return answer_;
    }

  private:
    std::string answer_;
};

// Gives each test its own world with a null audio backend and the desktop host behind it. The
// host, the backend and the quit flag are process-wide, so what SetUp installs TearDown has to
// take out again, or one test would leak into the next.
class PlatformSettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The backend and the host are in place before the world exists, so components created in
        // it can already reach them.
        engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
        HostBridge::SetInstance(&desktop);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the audio backend is still
        // installed. The host pointer is cleared because the desktop member it normally points to
        // dies with the fixture.
        world.reset();
        HostBridge::SetInstance(nullptr);
        engine::Application::quitRequested = false;
        engine::AudioBackend::Shutdown();
    }
    // The configuration as boot makes it.
    PlatformSetting& Setting() {
        // The first call in a world creates the object, and that is when the profile is read. A
        // test that wants particular stored values must write them before it calls Setting().
        PlatformSetting* s = PlatformSetting::Instance();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    bool Send(const std::string& method, const std::string& argument) {
        // Takes the same route as a message from the host: the node is found by name and the
        // method by its text. Tests call Setting() beforehand so that a node of that name is in
        // the world.
        return HostBridge::SendMessage(*world, PlatformSetting::kNodeName, method, argument);
    }

    // Members are destroyed in reverse order, so the data directory outlives both the host and the
    // world.
    profiletest::TempDataDir dir;
    engine::DesktopHost desktop;
    std::unique_ptr<engine::World> world;
};

TEST_F(PlatformSettingTest, WakesOnItsNamedPersistentNodeAndReadsTheProfile) {
    // Filled in before the first Setting() call, because the object copies these values as it
    // wakes. Enums are stored by member name and not by number.
    PlayerData& profile = PlayerData::Instance();
    profile.SetPlatformType("LianTong");
    profile.SetChannelType("SDK");
    profile.SetPayVersionType("XiaoMiShenHe");
    profile.SetPlayBreathingEffectState(false);
    profile.SetPlayFingerGuideState(true);

    PlatformSetting& s = Setting();
    EXPECT_EQ(s.node()->name(), "PlatformSetting");
    EXPECT_TRUE(s.node()->persistent());
    EXPECT_EQ(world->Find("PlatformSetting"), s.node());
    EXPECT_EQ(PlatformSetting::Instance(), &s);
    EXPECT_EQ(s.PlatformType(), PlatformItemType::LianTong);
    EXPECT_EQ(s.ChannelType(), ChannelItemType::SDK);
    EXPECT_EQ(s.PayVersionType(), PayVersionItemType::XiaoMiShenHe);
    EXPECT_FALSE(s.PlayBreathingEffect());
    EXPECT_TRUE(s.PlayFingerGuide());
    // The four values from here on were not put in the profile by this test; they are the starting
    // values of a fresh object.
    EXPECT_FALSE(s.ShowMoreGame());
    EXPECT_FALSE(s.ShowAboutInfo());
    EXPECT_EQ(s.TelephoneNumber(), "-");
    EXPECT_EQ(s.AppName(), "Mecha Rally");
}

TEST_F(PlatformSettingTest, ASecondConfigurationRemovesItself) {
    PlatformSetting& first = Setting();
    LogCapture log;
    engine::Node* other = world->CreateNode("Another");
    other->AddComponent<PlatformSetting>();
    // The duplicate is looked for only after a step has run. The node itself stays; it is the
    // component that is gone, and Instance() still gives the first one.
    world->Step(1.f / 30.f);
    EXPECT_EQ(other->GetComponent<PlatformSetting>(), nullptr);
    EXPECT_EQ(PlatformSetting::Instance(), &first);
    EXPECT_TRUE(log.Contains("a second build configuration"));
}

// One unreadable value must not stop the reading: PlatformType falls back to YiDong with a log
// line, while the pay version and the finger guide still come from the profile.
TEST_F(PlatformSettingTest, AStoredNameThatIsNoMemberKeepsItsDefaultAndTheRestStillReads) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetPlatformType("Nokia");
    profile.SetPayVersionType("ShenHe");
    profile.SetPlayFingerGuideState(false);
    LogCapture log;
    PlatformSetting& s = Setting();
    EXPECT_TRUE(log.Contains("the profile's PlatformType \"Nokia\" is not a member name; keeping YiDong"));
    EXPECT_EQ(s.platformType, PlatformItemType::YiDong);
    EXPECT_EQ(s.payVersionType, PayVersionItemType::ShenHe);
    EXPECT_FALSE(s.playFingerGuide);
}

TEST_F(PlatformSettingTest, TheResourceSetsTheActivitySwitches) {
    PlatformSetting& s = Setting();
    // The shipped resource is read when the object is first made.
    auto shipped = engine::Files::ReadText(engine::Files::AssetPath("UIScene/PlatformSetting.json"));
    ASSERT_TRUE(shipped);
    auto doc = game::GameJson::Parse(*shipped);
    ASSERT_TRUE(doc && doc->IsObject());
    // Compared with the parsed file and not with constants, so changing a shipped switch does not
    // break the test.
    EXPECT_EQ(s.isOpenActivity, doc->Find("isOpenActivity")->Bool());
    EXPECT_EQ(s.isShowComplainBtn, doc->Find("isShowComplainBtn")->Bool());

    std::string path = dir.Data("resource.json");
    // Mixes the cases LoadResource has to tell apart: proper booleans, a text where a boolean
    // belongs, and a key it does not know. The last two are logged, yet the load as a whole still
    // succeeds.
    engine::Files::WriteTextAtomic(path, R"({"isOpenActivity": false, "isOpenSmashEgg": true,
        "isOpenGamePlayingActivity": "yes", "isShowComplainBtn": false, "isOpenNothing": true})");
    // Set to true so that keeping the old value can be told from reading "yes" as false. It is
    // also the "True" that the log line must name.
    s.isOpenGamePlayingActivity = true;
    LogCapture log;
    EXPECT_TRUE(s.LoadResource(path));
    EXPECT_FALSE(s.isOpenActivity);
    EXPECT_TRUE(s.isOpenSmashEgg);
    EXPECT_FALSE(s.isShowComplainBtn);
    EXPECT_TRUE(s.isOpenGamePlayingActivity);
    EXPECT_TRUE(
        log.Contains("isOpenGamePlayingActivity in " + path + " is not true or false; it stays True"));
    EXPECT_TRUE(log.Contains("unknown key isOpenNothing"));

    // A file that does not parse makes LoadResource return false and leaves the switches alone:
    // isOpenSmashEgg is still the true that the previous load gave it.
    engine::Files::WriteTextAtomic(path, "{ broken");
    EXPECT_FALSE(s.LoadResource(path));
    EXPECT_TRUE(s.isOpenSmashEgg);
    EXPECT_FALSE(s.LoadResource(dir.Data("missing.json")));
}

// Sends the messages one after another to the same object and checks three things for each: it was
// delivered, its log line appeared once, and its effect holds. Nothing is reset between cases, so
// a new case must not rely on a value that an earlier one has changed.
TEST_F(PlatformSettingTest, EveryHostMessageTakesEffectAndLogsItsLine) {
    PlatformSetting& s = Setting();
    // The line must match the log text to the letter, including its uneven spacing, as in
    // "SetOpenActivityFalse" against "SetOpenExchangeActivity False". The holds check runs after
    // the message is sent.
    struct Case {
        const char* method;
        const char* argument;
        const char* line;
        std::function<bool()> holds;
    };
    PlayerData& p = PlayerData::Instance();
    // Flag arguments come in mixed case on purpose: "FALSE", "True" and "tRUE" are all accepted.
    // Enum arguments are numbers, so "1" selects DianXin as the platform and "6" selects GuangDian
    // as the pay version.
    std::vector<Case> cases = {
        {"SetPlayBreathingEffectState", "FALSE", "PlayBreathingEffect: False",
         [&] { return !s.playBreathingEffect && !p.GetPlayBreathingEffectState(); }},
        {"SetPlayFingerGuideState", "false", "PlayFingerGuide: False",
         [&] { return !s.playFingerGuide && !p.GetPlayFingerGuideState(); }},
        {"SetPlatformType", "1", "PlatformType: DianXin",
         [&] { return s.platformType == PlatformItemType::DianXin && p.GetPlatformType() == "DianXin"; }},
        {"SetChannelType", "0", "ChannelType: SDK",
         [&] { return s.channelType == ChannelItemType::SDK && p.GetChannelType() == "SDK"; }},
        {"SetPayVersionType", "6", "PayVersionType: GuangDian",
         [&] {
             // The number 6 arrives, but the profile receives the member's name. Both the live
             // field and the stored text have to change.
             return s.payVersionType == PayVersionItemType::GuangDian && p.GetPayVersionType() == "GuangDian";
         }},
        {"SetShowMoreGame", "True", "ShowMoreGame: True", [&] { return s.showMoreGame; }},
        {"SetShowAboutInfo", "tRUE", "ShowAboutInfo: True", [&] { return s.showAboutInfo; }},
        {"SetTelephoneNumber", "400-800 12", "TelephoneNumber: 400-800 12",
         [&] { return s.telephoneNumber == "400-800 12"; }},
        {"SetOpenActivity", "false", "SetOpenActivityFalse", [&] { return !s.isOpenActivity; }},
        {"SetOpenExchangeActivity", "false", "SetOpenExchangeActivity False",
         [&] { return !s.isOpenExchangeActivity; }},
        {"SetOpenSmashEgg", "true", "SetOpenSmashEggTrue", [&] { return s.isOpenSmashEgg; }},
        {"SetOpenLuckyNumbersActivity", "false", "isOpenLuckyNumbersActivity False",
         [&] { return !s.isOpenLuckyNumbersActivity; }},
        {"SetOpenClearanceRedPaper", "false", "isOpenClearanceRedPaper False",
         [&] { return !s.isOpenClearanceRedPaper; }},
        {"SetOpenGamePlayingActivity", "false", "isOpenGamePlayingActivity False",
         [&] { return !s.isOpenGamePlayingActivity; }},
        {"SetIsShowComplainBtn", "false", "IsShowComplainBtn: False", [&] { return !s.isShowComplainBtn; }},
        {"SetGameMusicEnable", "false", "GameMusicEnable: False",
         [&] { return p.GetMusicVolume() == 0.f && p.GetSoundVolume() == 0.f; }},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so the count of 1 covers this message alone.
        LogCapture log;
        EXPECT_TRUE(Send(c.method, c.argument)) << c.method;
        EXPECT_EQ(log.Count(c.line), 1) << c.method;
        EXPECT_TRUE(c.holds()) << c.method;
    }
}

// One message has to reach both places: the live field changes without a restart, and the profile
// holds the name for the next start.
TEST_F(PlatformSettingTest, PayVersionTwoIsShenHeAtOnceAndInTheProfile) {
    PlatformSetting& s = Setting();
    LogCapture log;
    EXPECT_TRUE(Send("SetPayVersionType", "2"));
    EXPECT_TRUE(log.Contains("PayVersionType: ShenHe"));
    EXPECT_EQ(s.payVersionType, PayVersionItemType::ShenHe);
    EXPECT_EQ(PlayerData::Instance().GetPayVersionType(), "ShenHe");
}

// A number without a member is not refused. 9 is cast into the enum as it is, and since it has no
// name, both the log and the profile show the digits "9".
TEST_F(PlatformSettingTest, ANumberOutsideTheMembersIsStoredAsThatNumber) {
    PlatformSetting& s = Setting();
    LogCapture log;
    EXPECT_TRUE(Send("SetPayVersionType", "9"));
    EXPECT_TRUE(log.Contains("PayVersionType: 9"));
    EXPECT_EQ(static_cast<int>(s.payVersionType), 9);
    EXPECT_EQ(PlayerData::Instance().GetPayVersionType(), "9");
    // And it reads back on the next start.
    s.payVersionType = PayVersionItemType::LiBaoBai;
    // Init reads the profile again. The field was overwritten just before, so the 9 can come only
    // from the stored text, which must therefore be accepted as a number as well as a name.
    s.Init();
    EXPECT_EQ(static_cast<int>(s.payVersionType), 9);
}

TEST_F(PlatformSettingTest, AnArgumentThatDoesNotParseChangesNothing) {
    PlatformSetting& s = Setting();
    // Switched on first so that a bad argument taken as "false" would show up, both in the switch
    // and in the activity's stored state. showMoreGame is raised for the same reason.
    ASSERT_TRUE(Send("SetOpenGamePlayingActivity", "true"));
    s.showMoreGame = true;
    // Taken after the preparation above and written out whole, so a change to any field of the
    // live data is noticed, not only to those with a getter here.
    std::string profileBefore = game::GameJson::Write(PlayerData::Instance().LiveData());
    struct Snapshot {
        // Eleven switches and one constant false in the last slot. SetGameMusicEnable, the twelfth
        // flag message below, has no switch here; it works on the volumes in the profile.
        bool flags[12];
        int enums[3];
        // The defaulted comparison goes through both arrays element by element, so a new switch is
        // covered once it is added to the lambda below.
        bool operator==(const Snapshot&) const = default;
    };
    auto snapshot = [&] {
        return Snapshot{
            {s.playBreathingEffect, s.playFingerGuide, s.showMoreGame, s.showAboutInfo, s.isOpenActivity,
             s.isOpenExchangeActivity, s.isOpenSmashEgg, s.isOpenLuckyNumbersActivity,
             s.isOpenClearanceRedPaper, s.isOpenGamePlayingActivity, s.isShowComplainBtn, false},
            {static_cast<int>(s.platformType), static_cast<int>(s.channelType),
             static_cast<int>(s.payVersionType)}};
    };
    Snapshot before = snapshot();
    const char* flagMessages[] = {"SetPlayBreathingEffectState",
                                  "SetPlayFingerGuideState",
                                  "SetShowMoreGame",
                                  "SetShowAboutInfo",
                                  "SetOpenActivity",
                                  "SetOpenExchangeActivity",
                                  "SetOpenSmashEgg",
                                  "SetOpenLuckyNumbersActivity",
                                  "SetOpenClearanceRedPaper",
                                  "SetOpenGamePlayingActivity",
                                  "SetIsShowComplainBtn",
                                  "SetGameMusicEnable"};
    // Only the words true and false count: "1" is not taken as true, and "truefalse" shows that a
    // matching beginning is not enough.
    for (const char* m : flagMessages)
        for (const char* bad : {"yes", "", "1", "truefalse"}) {
            LogCapture log;
            // The return value is ignored; what matters is the one log line and the unchanged
            // state checked at the end.
            Send(m, bad);
            EXPECT_EQ(log.Count("nothing changes"), 1) << m << "(" << bad << ")";
        }
    // The whole text must be a decimal integer that fits: "2.5" is not cut to 2, "99999999999"
    // exceeds a 32-bit int, and "0x2" is not read as hexadecimal.
    for (const char* m : {"SetPlatformType", "SetChannelType", "SetPayVersionType"})
        for (const char* bad : {"two", "", "2.5", "99999999999", "0x2"}) {
            LogCapture log;
            Send(m, bad);
            EXPECT_EQ(log.Count("not an integer; nothing changes"), 1) << m << "(" << bad << ")";
        }
    // Compared once after all the bad messages, so a failure here does not say which of them made
    // the change.
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(game::GameJson::Write(PlayerData::Instance().LiveData()), profileBefore);
    // Full volume shows that SetGameMusicEnable did not mute the game on a bad argument.
    EXPECT_EQ(PlayerData::Instance().GetMusicVolume(), 1.f);
}

// Walks the activity through its life: a first start resets the progress, a repeated start keeps
// it, a stop keeps it too, and a start after that stop resets it again. The Init flag in the
// profile is what tells a fresh start from a repeated one.
TEST_F(PlatformSettingTest, TheInRaceActivityResetsOnlyWhenStartedAfresh) {
    Setting();
    PlayerData& p = PlayerData::Instance();
    // Picks values that all differ from a fresh activity, so a reset that misses one field is
    // caught by isFresh.
    auto progress = [&] {
        p.SetGamePlayingActivityScore(500);
        p.SetGamePlayingActivityStage(3);
        p.SetGamePlayingActivityAchievie(true);
        p.SetGamePlayingActivityAllAchievie(true);
    };
    // A fresh activity has Init set, score 0, stage 1 and neither achievement mark.
    auto isFresh = [&] {
        return p.GetGamePlayingActivityInit() && p.GetGamePlayingActivityScore() == 0 &&
               p.GetGamePlayingActivityStage() == 1 && !p.GetGamePlayingActivityAchievie() &&
               !p.GetGamePlayingActivityAllAchievie();
    };
    // With Init false, the next "true" counts as a fresh start and must wipe the progress written
    // on the following line.
    p.SetGamePlayingActivityInit(false);
    progress();
    ASSERT_TRUE(Send("SetOpenGamePlayingActivity", "true"));
    EXPECT_TRUE(isFresh());
    EXPECT_TRUE(PlatformSetting::Instance()->isOpenGamePlayingActivity);

    // Init is now true, so a second "TRUE" changes nothing: the score stays 500 and the stage 3.
    progress();
    ASSERT_TRUE(Send("SetOpenGamePlayingActivity", "TRUE"));
    EXPECT_EQ(p.GetGamePlayingActivityScore(), 500);
    EXPECT_EQ(p.GetGamePlayingActivityStage(), 3);

    // Stopping clears only the Init flag as far as the score is concerned; the 500 survives until
    // the next start wipes it.
    ASSERT_TRUE(Send("SetOpenGamePlayingActivity", "false"));
    EXPECT_FALSE(p.GetGamePlayingActivityInit());
    EXPECT_EQ(p.GetGamePlayingActivityScore(), 500);
    ASSERT_TRUE(Send("SetOpenGamePlayingActivity", "true"));
    EXPECT_TRUE(isFresh());
}

TEST_F(PlatformSettingTest, RunTimeSwitchesLastForTheRunOnly) {
    Setting();
    ASSERT_TRUE(Send("SetShowMoreGame", "true"));
    EXPECT_TRUE(PlatformSetting::Instance()->showMoreGame);
    ASSERT_TRUE(Send("SetTelephoneNumber", "123"));
    // A restart: a new world and a new configuration object.
    world.reset();
    // The old world has already been released on its own line. Assigning directly would build the
    // new world while the old one and its configuration still existed.
    world = std::make_unique<engine::World>();
    // This first call creates the new object, which comes up with the starting values because
    // neither switch is kept in the profile.
    EXPECT_FALSE(Setting().showMoreGame);
    EXPECT_EQ(Setting().telephoneNumber, "-");
}

TEST_F(PlatformSettingTest, DeviceInformationFallsBackToThePlaceholder) {
    // Compared as exact text, so the spacing and the order of the keys count as well.
    const std::string placeholder =
        R"({"IMEI":"XXXX", "IMSI":"XXX", "MAC":"XXXX", "versionCode":"1","channelid":"6866023"})";
    NoHost none;
    HostBridge::SetInstance(&none);
    EXPECT_EQ(PlatformSetting::GetPhoneInfoJsonData(), placeholder);
    // An answer alone is not enough: text that is not JSON is replaced by the placeholder just as
    // a failed call is.
    FixedHost garbage("not json");
    HostBridge::SetInstance(&garbage);
    EXPECT_EQ(PlatformSetting::GetPhoneInfoJsonData(), placeholder);
    FixedHost empty("");
    HostBridge::SetInstance(&empty);
    EXPECT_EQ(PlatformSetting::GetPhoneInfoJsonData(), placeholder);
    // Valid JSON goes through untouched. The keys it lacks, such as MAC, are not filled in from
    // the placeholder.
    FixedHost phone(R"({"IMEI":"3561","channelid":"7"})");
    HostBridge::SetInstance(&phone);
    EXPECT_EQ(PlatformSetting::GetPhoneInfoJsonData(), R"({"IMEI":"3561","channelid":"7"})");
    // Also puts the fixture's host back before the local ones go out of scope, so the bridge is
    // not left pointing at them.
    HostBridge::SetInstance(&desktop);
    EXPECT_EQ(PlatformSetting::GetPhoneInfoJsonData(), engine::DesktopHost::kDeviceInfoJson);
}

TEST_F(PlatformSettingTest, OnTheDesktopExitSavesTheProfileAndQuits) {
    Setting();
    // An unusual amount, set only in memory; nothing here saves it explicitly, so ExitGame has to.
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 4321);
    engine::Application::quitRequested = false;
    LogCapture log;
    PlatformSetting::ExitGame();
    EXPECT_TRUE(engine::Application::quitRequested);
    EXPECT_TRUE(log.Contains("OnExitGame: profile saved, quitting"));
    // Drops the profile held in memory, so the 4321 read next can come only from what ExitGame
    // saved.
    PlayerData::ResetInstance();
    EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin), 4321);

    // These two have nothing to open on the desktop and only leave a log line.
    PlatformSetting::MoreGame();
    PlatformSetting::AboutInfo();
    EXPECT_TRUE(log.Contains("OnMoreGame: there is no more-games page on the desktop"));
    EXPECT_TRUE(log.Contains("OnAboutInfo: there is no about page on the desktop"));
}

TEST_F(PlatformSettingTest, RequestsTheHostCannotTakeAreLoggedNotFatal) {
    NoHost none;
    HostBridge::SetInstance(&none);
    LogCapture log;
    PlatformSetting::ExitGame();
    PlatformSetting::MoreGame();
    PlatformSetting::AboutInfo();
    // The quit flag is set on the host's side of the request, so a host that refuses the call
    // leaves the game running.
    EXPECT_FALSE(engine::Application::quitRequested);
    // One line for each of the three requests; none is dropped silently and none stops the others.
    EXPECT_EQ(log.Count("the host did not take"), 3);
}

}  // namespace
