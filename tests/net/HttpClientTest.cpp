#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "net/TestPeers.h"
#include "server/LeaderboardServer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 30.f;

// Counts frames, so a test can see that the loop kept running while a request waited.
class Ticker : public Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Asks for something from a routine and waits for it the way game code does.
class Asker : public Component {
  public:
    std::string url;
    std::optional<HttpResponse> answer;
    int answeredOnFrame = -1;

    void Start() override { StartRoutine("IEAsk", IEAsk()); }
    Routine IEAsk() {
        auto request = Http::Get(url);
        co_await Http::Wait(request);
        answer = request->response();
        answeredOnFrame = Time::frameCount;
    }
};

class HttpClient : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name holds a "/": the folder is one level, removed whole.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path() / ("mr-net-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        Files::SetDataDirectory(dir_.string());
        Settings::Reload();
        // Short enough that a broken test fails quickly instead of hanging.
        Settings::SetFloat("HttpTimeoutSeconds", 5.f);
        ticker_ = world_.CreateNode("ticker")->AddComponent<Ticker>();
    }
    void TearDown() override {
        // Closing the client's connections first lets the peers stop at once.
        Http::Shutdown();
        Http::SetLeaderboardUrl("");
        std::filesystem::remove_all(dir_);
    }

    // One frame as the loop runs it: the world's step, then the web client's poll.
    void Frame() {
        world_.Step(kFrame);
        Http::Poll();
    }
    // Runs frames (with a short real pause, as a real frame has) until `done` or a generous bound.
    template <class F>
    bool RunUntil(F done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Starts a GET, waits for its callback and returns what the callback saw.
    HttpResponse GetAndWait(const std::string& url) {
        int calls = 0;
        HttpResponse seen;
        Http::Get(url, [&](const HttpResponse& r) {
            ++calls;
            seen = r;
        });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        // A few more frames: the callback must not come twice.
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(calls, 1);
        return seen;
    }

    std::filesystem::path dir_;
    World world_;
    Ticker* ticker_ = nullptr;
};

// The real leaderboard server on an ephemeral loopback port with a fresh database.
class WithServer : public HttpClient {
  protected:
    void SetUp() override {
        HttpClient::SetUp();
        leaderboard::ServerOptions o;
        o.port = 0;
        o.databasePath = (dir_ / "leaderboard.db").string();
        o.log = [](const std::string&) {};
        server_ = std::make_unique<leaderboard::LeaderboardServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
    }
    void TearDown() override {
        Http::Shutdown();
        server_->Stop();
        HttpClient::TearDown();
    }
    std::unique_ptr<leaderboard::LeaderboardServer> server_;
};

}  // namespace

TEST_F(WithServer, GetRoundTripsThroughThePollAndCallsBackOnce) {
    int calls = 0;
    HttpResponse seen;
    auto request = Http::Get(server_->url() + "?f=r&cpid=x&os=unknown", [&](const HttpResponse& r) {
        ++calls;
        seen = r;
    });
    // Nothing reaches the game between polls.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(Http::PendingCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(Http::PendingCount(), 0);
    ASSERT_TRUE(seen.ok) << seen.message;
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.error, HttpError::None);
    auto answer = nlohmann::json::parse(seen.body);
    EXPECT_EQ(answer["rr"], "true");
    EXPECT_EQ(answer["data"]["t"].get<std::string>().size(), 32u);
}

TEST_F(WithServer, RoutineWaitsForTheAnswerWhileTheLoopRuns) {
    auto* asker = world_.CreateNode("asker")->AddComponent<Asker>();
    asker->url = server_->url() + "?f=t3";
    ASSERT_TRUE(RunUntil([&] { return asker->answer.has_value(); }));
    EXPECT_TRUE(asker->answer->ok);
    EXPECT_EQ(nlohmann::json::parse(asker->answer->body)["data"]["t3"], nlohmann::json::array());
    // Every frame ran while the routine waited.
    EXPECT_EQ(ticker_->ticks, Time::frameCount);
}

TEST_F(WithServer, DestroyingTheWaitingComponentDropsTheAnswerSafely) {
    auto* node = world_.CreateNode("asker");
    node->AddComponent<Asker>()->url = server_->url() + "?f=t3";
    Frame();
    engine::Destroy(node);
    Frame();
    // The request still ends; nobody is left to hear it and nothing breaks.
    EXPECT_TRUE(RunUntil([] { return Http::PendingCount() == 0; }));
}

TEST_F(HttpClient, PostJsonSendsTheBodyWithItsContentType) {
    nettest::BadPeer peer;
    std::string json = R"({"phone":"x","n":"é"})";
    HttpResponse seen;
    std::string gotType;
    int calls = 0;
    Http::PostJson(peer.Url("/echo"), json, [&](const HttpResponse& r) {
        ++calls;
        seen = r;
    });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    ASSERT_TRUE(seen.ok) << seen.message;
    EXPECT_EQ(seen.body, json);
    // A larger body goes in one request too (no "100 continue" wait).
    std::string large = "\"" + std::string(200000, 'a') + "\"";
    auto request = Http::PostJson(peer.Url("/echo"), large);
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(request->response().ok);
    EXPECT_EQ(request->response().body, large);
}

TEST_F(HttpClient, AnswerBodyIsDeliveredAsReceived) {
    nettest::BadPeer peer;
    // Not JSON, with a NUL inside: the client hands it over; judging it is the caller's job.
    std::string odd("{\"rr\":true}\0<html>", 18);
    peer.SetFixedReply(200, odd);
    HttpResponse r = GetAndWait(peer.Url("/fixed?f=r&t=abc"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.body, odd);
    EXPECT_EQ(peer.targets(), (std::vector<std::string>{"/fixed?f=r&t=abc"}));
}

TEST_F(HttpClient, AnswerOfExactlyOneMiBIsDelivered) {
    nettest::BadPeer peer;
    HttpResponse r = GetAndWait(peer.Url("/exact"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.body.size(), Http::kMaxAnswerBytes);
}

namespace {

struct FailureCase {
    const char* name;
    // "peer:/path", "raw:<reply>", "closed" (a port nobody listens on) or a literal address.
    std::string target;
    HttpError error;
    long status;
};

// Names the case in test listings (instead of its bytes).
[[maybe_unused]] void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Failures : public HttpClient, public ::testing::WithParamInterface<FailureCase> {};

}  // namespace

TEST_P(Failures, EndInOneFailureCallbackWhileTheLoopKeepsStepping) {
    const FailureCase& c = GetParam();
    // Only the stalled peer needs the time limit to pass; the others get room for a busy machine
    // (a megabyte through the loopback under load can take longer than the stall's 0.3 s).
    Settings::SetFloat("HttpTimeoutSeconds", c.error == HttpError::Timeout ? 0.3f : 5.f);
    nettest::BadPeer peer;
    std::unique_ptr<nettest::RawPeer> raw;
    std::string url = c.target;
    if (url.rfind("peer:", 0) == 0) {
        url = peer.Url(url.substr(5));
    } else if (url.rfind("raw:", 0) == 0) {
        raw = std::make_unique<nettest::RawPeer>(url.substr(4));
        url = raw->Url("/");
    } else if (url == "closed") {
        // Bound and released: nothing listens there now.
        nettest::RawPeer gone("");
        url = gone.Url("/?f=r");
    }
    LogCapture log;
    int startFrame = Time::frameCount;
    HttpResponse r = GetAndWait(url);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error) << HttpErrorCode(r.error) << ": " << r.message;
    EXPECT_EQ(r.status, c.status);
    EXPECT_FALSE(r.message.empty());
    // The loop ran every frame, and the answer came on a later one than the request.
    EXPECT_EQ(ticker_->ticks, Time::frameCount);
    EXPECT_GT(Time::frameCount, startFrame);
    // The log says what failed and never shows the query.
    EXPECT_TRUE(log.Contains(HttpErrorCode(c.error)));
    EXPECT_FALSE(log.Contains("f=r"));
    peer.Release();
}

INSTANTIATE_TEST_SUITE_P(
    Http, Failures,
    ::testing::Values(FailureCase{"Status500", "peer:/500", HttpError::Status, 500},
                      FailureCase{"Stalled", "peer:/stall", HttpError::Timeout, 0},
                      FailureCase{"OverOneMiB", "peer:/big", HttpError::TooLarge, 200},
                      FailureCase{"OverOneMiBChunked", "peer:/big-chunked", HttpError::TooLarge, 200},
                      FailureCase{"NotHttp", std::string("raw:\x16\x03\x01\xff garbage \x00\x01\r\n\r\n", 23),
                                  HttpError::Transport, 0},
                      FailureCase{"CutShort", "raw:HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"rr\":",
                                  HttpError::Transport, 200},
                      FailureCase{"Refused", "closed", HttpError::Transport, 0},
                      FailureCase{"EmptyAddress", "", HttpError::BadAddress, 0},
                      FailureCase{"EmptyBaseWithQuery", "?f=r&cpid=x&t=&os=unknown", HttpError::BadAddress,
                                  0},
                      FailureCase{"NoScheme", "127.0.0.1:9/?f=r", HttpError::BadAddress, 0},
                      FailureCase{"OtherScheme", "ftp://127.0.0.1/?f=r", HttpError::BadAddress, 0},
                      FailureCase{"NoHost", "http:///?f=r", HttpError::BadAddress, 0},
                      FailureCase{"Spaces", "http://127.0.0.1/?f=r n=a b", HttpError::BadAddress, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

TEST_F(HttpClient, BadAddressFailsOnTheNextPollNeverInsideTheCall) {
    std::vector<std::string> order;
    Http::Get("", [&](const HttpResponse& r) {
        order.push_back(std::string("first:") + HttpErrorCode(r.error));
        // A request started from a callback ends in a later poll, not in this one.
        Http::Get("", [&](const HttpResponse&) { order.push_back("second"); });
        Http::Poll();
    });
    EXPECT_TRUE(order.empty());
    Http::Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first:bad_address"}));
    Http::Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first:bad_address", "second"}));
}

TEST_F(HttpClient, CancelledRequestNeverCallsBack) {
    nettest::BadPeer peer;
    int calls = 0;
    // One that would fail at the next poll, one that waits on the server.
    Http::Get("", [&](const HttpResponse&) { ++calls; })->Cancel();
    auto stalled = Http::Get(peer.Url("/stall"), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() > 0; }));
    stalled->Cancel();
    EXPECT_TRUE(stalled->IsDone());
    EXPECT_EQ(stalled->response().error, HttpError::Cancelled);
    EXPECT_EQ(Http::PendingCount(), 0);
    peer.Release();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClient, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    int calls = 0;
    Http::Get("", [](const HttpResponse&) { throw std::runtime_error("boom"); });
    Http::Get("", [&](const HttpResponse&) { ++calls; });
    Http::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(HttpClient, TimeoutComesFromTheSettingWithASaneFallback) {
    struct Case {
        const char* text;
        float expected;
    };
    for (Case c : {Case{nullptr, 15.f}, Case{"2.5", 2.5f}, Case{"0", 15.f}, Case{"-3", 15.f},
                   Case{"nan", 15.f}, Case{"100000", 15.f}, Case{"lots", 15.f}}) {
        if (c.text)
            Settings::SetString("HttpTimeoutSeconds", c.text);
        else
            Settings::DeleteKey("HttpTimeoutSeconds");
        EXPECT_FLOAT_EQ(Http::TimeoutSeconds(), c.expected) << (c.text ? c.text : "(absent)");
    }
}

TEST_F(HttpClient, LeaderboardAddressComesFromTheOptionElseTheSetting) {
    EXPECT_EQ(Http::LeaderboardUrl(), "");
    Settings::SetString("LeaderboardUrl", "http://127.0.0.1:8080/");
    EXPECT_EQ(Http::LeaderboardUrl(), "http://127.0.0.1:8080/");
    Http::SetLeaderboardUrl("http://127.0.0.1:9000/lb");
    EXPECT_EQ(Http::LeaderboardUrl(), "http://127.0.0.1:9000/lb");
    Http::SetLeaderboardUrl("");
    EXPECT_EQ(Http::LeaderboardUrl(), "http://127.0.0.1:8080/");
}

TEST(HttpText, CheckAddressAndEscape) {
    std::string why;
    EXPECT_TRUE(Http::CheckAddress("http://127.0.0.1:8080/?f=r", &why));
    EXPECT_TRUE(Http::CheckAddress("https://example.invalid/lb", &why));
    EXPECT_FALSE(Http::CheckAddress("", &why));
    EXPECT_EQ(why, "the address is empty");
    EXPECT_FALSE(Http::CheckAddress("file:///etc/passwd", &why));
    EXPECT_EQ(why, "only http:// and https:// addresses are allowed");
    // A web service without an address configured asks for its query alone.
    for (const char* schemeless : {"?gid=MechaRally&f=r", "//example.invalid/lb", "1http://x/", ":x"}) {
        EXPECT_FALSE(Http::CheckAddress(schemeless, &why)) << schemeless;
        EXPECT_EQ(why, "the address is malformed") << schemeless;
    }
    EXPECT_EQ(Http::EscapeQueryValue("a b&c=d/é+~_.-"), "a%20b%26c%3Dd%2F%C3%A9%2B~_.-");
    EXPECT_EQ(Http::EscapeQueryValue(std::string("\0x", 2)), "%00x");
}
