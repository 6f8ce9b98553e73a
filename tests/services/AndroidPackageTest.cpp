// The leaderboard client against the real server and against misbehaving peers, all on
// 127.0.0.1: registration, the unsent score, the token's life, and every way a request can fail
// while the game loop keeps running.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/services/AndroidPackage.h"
#include "net/TestPeers.h"
#include "server/LeaderboardServer.h"

using engine::Http;
using engine::LogCapture;
using engine::Settings;
using game::AndroidPackage;
using game::JsonValue;

namespace {

// Simulated time per step; the real time between steps is much shorter.
constexpr float kFrame = 1.f / 30.f;
// Has the form of a real token but was not issued by the test server, so the server answers "iv".
constexpr const char* kUnknownToken = "0123456789abcdef0123456789abcdef";

// Counts updates, which lets a test prove that the world kept stepping while a request was open.
class Ticker : public engine::Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// What a request's callbacks saw.
struct Outcome {
    // Counters instead of flags, so that a callback arriving twice, or a success followed by a
    // failure, is noticed.
    int successes = 0;
    int failures = 0;
    std::string code;
    std::string message;
    JsonValue data;
    std::string text;
    std::vector<AndroidPackage::TopUserInMap> users;

    bool Done() const { return successes + failures > 0; }
    // The callbacks made here and below keep a pointer to this object. It must stay alive and in
    // place until the request has ended, which is why tests wait before an Outcome leaves scope.
    AndroidPackage::SuccessCallback OnSuccess() {
        return [this](const JsonValue& d) {
            ++successes;
            data = d;
        };
    }
    AndroidPackage::DoneCallback OnDone() {
        return [this] { ++successes; };
    }
    AndroidPackage::TextCallback OnText() {
        return [this](const std::string& t) {
            ++successes;
            text = t;
        };
    }
    // The list lands in the same field as a plain payload, so one Outcome should serve one
    // request.
    AndroidPackage::ListCallback OnList() {
        return [this](const JsonValue& list) {
            ++successes;
            data = list;
        };
    }
    AndroidPackage::UsersCallback OnUsers() {
        return [this](const std::vector<AndroidPackage::TopUserInMap>& u) {
            ++successes;
            users = u;
        };
    }
    AndroidPackage::FailedCallback OnFailed() {
        return [this](const std::string& c, const std::string& m) {
            ++failures;
            code = c;
            message = m;
        };
    }
};

// Runs the client component in a small world against a real server with its own data directory.
// Requests are started by calling the client, and their callbacks arrive while the world is
// stepped, so a test has to run frames to see a result.
class LeaderboardClient : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("mr-services-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        // The directory is set before the settings are reloaded, so a token or unsent score from
        // another test is not picked up.
        engine::Files::SetDataDirectory(dir_.string());
        Settings::Reload();
        // Short enough that a broken test fails quickly instead of hanging.
        Settings::SetFloat("HttpTimeoutSeconds", 5.f);
        world_ = std::make_unique<engine::World>();
        // The world owns both components; the fixture only keeps plain pointers, which are valid
        // until the world is reset.
        ticker_ = world_->CreateNode("ticker")->AddComponent<Ticker>();
        client_ = world_->CreateNode("AndroidPackage")->AddComponent<AndroidPackage>();
        StartServer(0);
    }
    void TearDown() override {
        // Closing the client's connections first lets the servers stop at once.
        Http::Shutdown();
        if (server_) server_->Stop();
        world_.reset();
        // The address is global, so it is cleared to keep the next test from calling a server that
        // is gone.
        Http::SetLeaderboardUrl("");
        std::filesystem::remove_all(dir_);
    }

    // The database path stays the same between calls, so a restarted server still knows the
    // players registered before. The client is pointed at the new server only once it has started.
    void StartServer(int port) {
        leaderboard::ServerOptions o;
        o.port = port;
        o.databasePath = (dir_ / "leaderboard.db").string();
        o.log = [this](const std::string& line) {
            std::lock_guard lock(serverLogMutex_);
            serverLog_.push_back(line);
        };
        server_ = std::make_unique<leaderboard::LeaderboardServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
        Http::SetLeaderboardUrl(server_->url());
    }
    // The server object is kept after stopping, so its address and port now lead to a closed door.
    // TearDown() will stop it once more.
    void StopServer() {
        Http::Shutdown();
        server_->Stop();
    }
    bool ServerLogged(const std::string& needle) {
        std::lock_guard lock(serverLogMutex_);
        for (const auto& l : serverLog_)
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }

    void Frame() { world_->Step(kFrame); }
    // Runs frames (with a short real pause, as a real frame has) until `done` or a generous bound.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        // 4000 rounds with a pause of 2 ms last at least 8 seconds, longer than the 5-second
        // request timeout, so a request that times out can still report within the bound.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last frame may have brought the result, so the condition is tested once more.
        return done();
    }
    // Waits for the outcome, then runs a few more frames: no callback may come twice.
    void Await(const Outcome& o) {
        // Only the first callback ends the wait. The three extra frames give a faulty second one
        // the chance to appear before the sum is checked.
        ASSERT_TRUE(RunUntil([&] { return o.Done(); }));
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(o.successes + o.failures, 1);
    }
    // Needs an empty stored token to reach the service; with one stored, the client reports
    // success without a request.
    void Register() {
        Outcome o;
        client_->LBRegister(o.OnDone(), o.OnFailed());
        Await(o);
        ASSERT_EQ(o.successes, 1) << o.code << " " << o.message;
    }
    // Reads the stored setting rather than asking the client, so tests see what would survive a
    // restart of the game.
    static std::string Token() { return Settings::GetString(AndroidPackage::kTokenKey, ""); }
    static int Pending() { return Settings::GetInt(AndroidPackage::kPendingScoreKey, 0); }

    std::filesystem::path dir_;
    std::unique_ptr<engine::World> world_;
    Ticker* ticker_ = nullptr;
    AndroidPackage* client_ = nullptr;
    std::unique_ptr<leaderboard::LeaderboardServer> server_;
    std::mutex serverLogMutex_;
    std::vector<std::string> serverLog_;
};

}  // namespace

TEST_F(LeaderboardClient, RegisterStoresTheTokenAndNeverLogsIt) {
    LogCapture log;
    EXPECT_TRUE(Token().empty());
    Register();
    std::string token = Token();
    EXPECT_EQ(token.size(), 32u);
    // The first request has no token to send yet, so an empty "t" here proves little; the check
    // after StartPlayGame() is the telling one.
    EXPECT_TRUE(
        log.Contains("===> call url:" + server_->url() + "?gid=MechaRally&f=r&cpid=CHPlay&t=&os=unknown"));

    // Registered: the next registration succeeds at once, without a request.
    Outcome again;
    client_->LBRegister(again.OnDone(), again.OnFailed());
    // No frame has run since the call, so the callback must have come from inside LBRegister()
    // itself.
    EXPECT_EQ(again.successes, 1);
    EXPECT_EQ(Http::PendingCount(), 0);

    // The token goes with every request, and the service knows it.
    client_->StartPlayGame();
    // StartPlayGame() takes no callbacks, so its end is seen only by the number of open requests
    // falling to zero.
    ASSERT_TRUE(RunUntil([] { return Http::PendingCount() == 0; }));
    // The server writes its log line after answering.
    EXPECT_TRUE(RunUntil([&] { return ServerLogged("f=spg cpid=CHPlay os=unknown from 127.0.0.1 -> 200"); }));
    // The service accepted this request, so the token was sent, yet the logged address shows an
    // empty value.
    EXPECT_TRUE(
        log.Contains("===> call url:" + server_->url() + "?gid=MechaRally&f=spg&cpid=CHPlay&t=&os=unknown"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(LeaderboardClient, UnsentScoreAccumulatesAndGoesInOneRequest) {
    Register();
    // The port is kept so that the restarted server can be reached where the old one was.
    int port = server_->port();
    StopServer();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Outcome failed;
        client_->LBAddScore(100, "lap", failed.OnSuccess(), failed.OnFailed());
        Await(failed);
        EXPECT_EQ(failed.failures, 1);
        // Nothing listens on the port now, so the failure comes from the connection and not from a
        // service answer.
        EXPECT_EQ(failed.code, "transport");
    }
    // Both failed calls left their 100 points in the settings: 100 + 100 = 200.
    EXPECT_EQ(Pending(), 200);

    StartServer(port);
    Outcome sent;
    client_->LBAddScore(50, "lap", sent.OnSuccess(), sent.OnFailed());
    Await(sent);
    ASSERT_EQ(sent.successes, 1) << sent.code << " " << sent.message;
    // The service's total for this new player is exactly what one request carried.
    ASSERT_NE(sent.data.Find("s"), nullptr);
    // The stored 200 and the new 50 travel together. A total of 50 would mean the unsent points
    // were lost, and more than 250 that some were sent twice.
    EXPECT_EQ(sent.data.Find("s")->Int(), 250);
    // The unsent score is cleared once the service has confirmed it; otherwise the next call would
    // add the same points again.
    EXPECT_EQ(Pending(), 0);
}

TEST_F(LeaderboardClient, AnInvalidTokenAnswerClearsTheStoredToken) {
    // Writing the setting directly skips registration, so the client sends a token the service has
    // never seen.
    Settings::SetString(AndroidPackage::kTokenKey, kUnknownToken);
    LogCapture log;
    Outcome o;
    client_->LBUpdateInfo("Ann", "ann@example.org", o.OnText(), o.OnFailed());
    Await(o);
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.code, "iv");
    EXPECT_EQ(o.message, "invalid token");
    // Had the rejected token stayed, the registration below would succeed at once without a
    // request and the player would be stuck with it.
    EXPECT_EQ(Token(), "");
    EXPECT_TRUE(log.Contains("Call service error [code:iv][mess:invalid token]"));
    // The next registration gets a fresh token.
    Register();
    EXPECT_EQ(Token().size(), 32u);
}

TEST_F(LeaderboardClient, EveryFunctionRoundTripsThroughTheService) {
    // Player A: a nick with blanks, "&" and non-ASCII text, a score and a won level.
    Register();
    Outcome info;
    // The two escaped bytes are one UTF-8 letter. The "&" would split the query and the "+" could
    // turn into a blank if either were sent unescaped.
    client_->LBUpdateInfo("Zo\xC3\xAB & <Bob>", "zoe+race@example.org", info.OnText(), info.OnFailed());
    Await(info);
    ASSERT_EQ(info.successes, 1) << info.code << " " << info.message;
    EXPECT_EQ(info.text, "info updated");
    Outcome score;
    client_->LBAddScore(300, "", score.OnSuccess(), score.OnFailed());
    Await(score);
    ASSERT_EQ(score.successes, 1) << score.code;
    client_->LogLevel(AndroidPackage::LogLevelType::win_level, 4);
    ASSERT_TRUE(RunUntil([] { return Http::PendingCount() == 0; }));
    // The server writes its log line after answering.
    EXPECT_TRUE(RunUntil([&] { return ServerLogged("f=fll cpid=CHPlay os=unknown from 127.0.0.1 -> 200"); }));

    Outcome top;
    client_->LBGetTop(top.OnList(), top.OnFailed(), 5);
    Await(top);
    ASSERT_EQ(top.successes, 1) << top.code;
    // Up to five entries were asked for, but only one player exists.
    ASSERT_EQ(top.data.Size(), 1u);
    EXPECT_EQ(top.data.At(0).Find("n")->String(), "Zo\xC3\xAB & <Bob>");
    EXPECT_EQ(top.data.At(0).Find("s")->Int(), 300);

    // Player B sees A among the random players.
    Settings::SetString(AndroidPackage::kTokenKey, "");
    Register();
    Outcome users;
    client_->LBGetRandomUserInGame(users.OnUsers(), users.OnFailed(), 10);
    Await(users);
    ASSERT_EQ(users.successes, 1) << users.code;
    // Two players exist, but the one asking is left out, so only the first remains.
    ASSERT_EQ(users.users.size(), 1u);
    EXPECT_EQ(users.users[0].nick, "Zo\xC3\xAB & <Bob>");
    EXPECT_EQ(users.users[0].node, 4);
    // The client also keeps the received list in its own member, besides passing it to the
    // callback.
    ASSERT_EQ(client_->lstTopUserInMap.size(), 1u);
    EXPECT_EQ(client_->lstTopUserInMap[0].node, 4);
}

TEST_F(LeaderboardClient, TheTokenStaysOutOfTheLogAndTextIsEscaped) {
    nettest::BadPeer peer;
    // One fixed answer serves both calls: the info update reads "msg" and the score call gets "s".
    peer.SetFixedReply(200, R"({"rr":"true","data":{"msg":"ok","s":1}})");
    Http::SetLeaderboardUrl(peer.Url("/fixed"));
    // The peer does not check tokens, so a short, easily recognised text will do.
    Settings::SetString(AndroidPackage::kTokenKey, "tok-123");
    LogCapture log;
    Outcome info;
    client_->LBUpdateInfo("a b&c=d", "x+y@z.io", info.OnText(), info.OnFailed());
    Await(info);
    Outcome score;
    client_->LBAddScore(7, "a&s=999", score.OnSuccess(), score.OnFailed());
    Await(score);
    auto targets = peer.targets();
    ASSERT_EQ(targets.size(), 2u);
    // Compares the whole target, so a change in the order or escaping of the parameters fails the
    // test.
    EXPECT_EQ(targets[0],
              "/fixed?gid=MechaRally&f=ud&cpid=CHPlay&n=a%20b%26c%3Dd&ema=x%2By%40z.io&t=tok-123&os=unknown");
    // The escaped "&" and "=" keep "s=999" inside the detail text, so the request carries a single
    // score of 7.
    EXPECT_EQ(targets[1], "/fixed?gid=MechaRally&f=as&cpid=CHPlay&s=7&dt=a%26s%3D999&t=tok-123&os=unknown");
    EXPECT_TRUE(log.Contains("&ema=x%2By%40z.io&t=&os=unknown"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("tok-123"), std::string::npos) << line.text;
}

TEST_F(LeaderboardClient, EveryBadAnswerEndsInOnFailedWhileTheLoopRuns) {
    nettest::BadPeer peer;
    nettest::RawPeer raw("this is not HTTP\r\n\r\n");
    // Each set-up step points the client at one kind of bad peer. The steps refer to the peers
    // above by reference and run only while those exist.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* code;
    };
    const Case cases[] = {
        {"rr as a JSON boolean",
         [&] {
             // The payload holds a well-formed token, but a boolean true is not the string "true",
             // so the client must treat the answer as a refusal. It brings no code of its own,
             // hence "no_code".
             peer.SetFixedReply(200, R"({"rr":true,"data":{"t":"0123456789abcdef0123456789abcdef"}})");
             Http::SetLeaderboardUrl(peer.Url("/fixed"));
         },
         "no_code"},
        {"garbage answer",
         [&] {
             peer.SetFixedReply(200, "<html>gateway says hello</html>");
             Http::SetLeaderboardUrl(peer.Url("/fixed"));
         },
         "bad_answer"},
        {"empty answer",
         [&] {
             peer.SetFixedReply(200, "");
             Http::SetLeaderboardUrl(peer.Url("/fixed"));
         },
         "empty_answer"},
        {"success without a token",
         [&] {
             // The envelope reports success, but the token is a number, so it must not be stored.
             peer.SetFixedReply(200, R"({"rr":"true","data":{"t":7}})");
             Http::SetLeaderboardUrl(peer.Url("/fixed"));
         },
         "bad_answer"},
        {"HTTP 500", [&] { Http::SetLeaderboardUrl(peer.Url("/500")); }, "http_status"},
        {"not HTTP at all", [&] { Http::SetLeaderboardUrl(raw.Url("/")); }, "transport"},
        {"answer over 1 MiB", [&] { Http::SetLeaderboardUrl(peer.Url("/big")); }, "too_large"},
        {"stalled server",
         [&] {
             // Shortened so that the stalled peer costs about 0.3 seconds instead of 5.
             Settings::SetFloat("HttpTimeoutSeconds", 0.3f);
             Http::SetLeaderboardUrl(peer.Url("/stall"));
         },
         "timeout"},
        {"empty base address",
         [&] {
             Http::SetLeaderboardUrl("");
             // The stored address is removed as well, so no setting can stand in for the empty
             // one.
             Settings::DeleteKey("LeaderboardUrl");
         },
         "bad_address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A token left in the settings would make LBRegister() succeed without contacting the
        // peer.
        Settings::SetString(AndroidPackage::kTokenKey, "");
        // Restores the timeout that the stalled case shortens; it has to come before the set-up
        // step, which may change it again.
        Settings::SetFloat("HttpTimeoutSeconds", 5.f);
        c.setUp();
        int ticksBefore = ticker_->ticks;
        Outcome o;
        client_->LBRegister(o.OnDone(), o.OnFailed());
        Await(o);
        EXPECT_EQ(o.successes, 0);
        EXPECT_EQ(o.failures, 1);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(Token(), "") << "nothing is stored";
        // A client that blocked the game loop while waiting would leave the counter unchanged.
        EXPECT_GT(ticker_->ticks, ticksBefore) << "the loop kept running";
    }
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(LeaderboardClient, AnInactiveClientFailsAtOnce) {
    client_->node()->SetActive(false);
    Outcome o;
    client_->LBRegister(o.OnDone(), o.OnFailed());
    // Checked without running a frame: the failure has to be reported inside the call, since an
    // inactive client could not be relied on to report it later.
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.code, AndroidPackage::kNotRunning);
}

TEST_F(LeaderboardClient, OnlyTheFirstInstanceStays) {
    EXPECT_EQ(AndroidPackage::instance, client_);
    EXPECT_TRUE(client_->node()->persistent());
    engine::Node* second = world_->CreateNode("AnotherPackage");
    second->AddComponent<AndroidPackage>();
    // The duplicate's node is gone after one frame, so the pointer to it must not be used from
    // here on.
    Frame();
    EXPECT_EQ(world_->Find("AnotherPackage"), nullptr);
    EXPECT_EQ(AndroidPackage::instance, client_);
}

TEST_F(LeaderboardClient, AnalyticsLinesNeedBothSwitches) {
    LogCapture log;
    client_->LogScreen("Menu");
    client_->isUseAnalytic = true;
    client_->LogScreen("Menu");
    client_->isDebug = true;
    client_->LogScreen("Garage");
    client_->LogEvent("race", "start");
    client_->LogException("load", "no file");
    // The first call had neither switch on and the second only one, so of the three screen calls
    // just "Garage" is logged.
    EXPECT_EQ(log.Count("logScreen: "), 1);
    EXPECT_TRUE(log.Contains("AndroidPackage:\nlogScreen: Garage"));
    EXPECT_TRUE(log.Contains("LogEvent: race - start"));
    EXPECT_TRUE(log.Contains("LogException anException: [load]"));
}
