/*
 * Plays whole spins of the wheel through the menu scene, with the prize service either a local
 * HTTP server or an address where nothing listens any more. A test installs the two service
 * addresses, lets SpinOnline boot the menu and click through to the prize box, then checks the
 * wheel's state, the log or the recorded request bodies. The addresses have to be in place before
 * SpinOnline runs. The local weights and the service's weights point at different prizes, so the
 * prize index shows which set was used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/activities/OnlineActivityData.h"
#include "game/activities/TurnplateAwardControllor.h"
#include "game/activities/TurnplateControllor.h"
#include "game/data/TurnplateJsonData.h"
#include "game/menu/MainInterfaceControllor.h"
#include "menu/MenuTestSupport.h"
#include "net/TestPeers.h"

// The lucky wheel with the prize activity switched on: the service's weights decide the prize,
// the prize is reported, and without a connection the wheel still spins on its own weights.

namespace {

using game::OnlineActivityData;
using game::TurnplateControllor;
using T = game::UISceneModuleType;

// A prize service on 127.0.0.1: its user-state answer is set by the test; every body is kept.
class PrizeService {
  public:
    explicit PrizeService(std::string userState) : userState_(std::move(userState)) {
        server_.Post("/user", [this](const httplib::Request& req, httplib::Response& res) {
            // The body is stored before the reply goes out, so a client that has its answer can
            // count on Bodies holding the request. Handlers run on server threads, hence the lock
            // in Keep; userState_ needs none because nothing writes it after construction.
            Keep("user", req.body);
            res.set_content(userState_, "application/json");
        });
        server_.Post("/award", [this](const httplib::Request& req, httplib::Response& res) {
            Keep("award", req.body);
            res.set_content(R"({"SaveSuccessful":"True"})", "application/json");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits up to about 5 s (5000 naps of 1 ms) for the server to run. stop() has no effect on
        // a server that is not running yet, and the destructor's join would then keep waiting.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PrizeService() {
        // stop() makes listen_after_bind return, which lets the join finish before the server and
        // the recorded bodies are destroyed.
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> Bodies(const std::string& route) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [r, body] : bodies_)
            if (r == route) out.push_back(body);
        return out;
    }

  private:
    void Keep(const std::string& route, const std::string& body) {
        std::lock_guard lock(mutex_);
        bodies_.emplace_back(route, body);
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string userState_;
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> bodies_;
};

class TurnplateOnlineTest : public menutest::MenuScene {
  protected:
    TurnplateOnlineTest() {
        engine::WallClock::Set(static_cast<double>(menutest::kMoment));
        engine::Settings::SetFloat("HttpTimeoutSeconds", 5.f);
        // All the local weight sits on index 0, so a spin on these weights has to end with AwardId
        // 0.
        game::TurnplateJsonData::ResetInstance(std::make_unique<game::TurnplateJsonData>(
            R"({"IntervalTime":"0|60","TotalTime":"3","NoMoneyProbability":[1,0,0,0,0,0,0,0]})", "test"));
    }
    ~TurnplateOnlineTest() override {
        // Both instances are shared by the whole process; resetting them keeps this test's weights
        // and addresses out of later tests.
        game::TurnplateJsonData::ResetInstance();
        OnlineActivityData::ResetInstance();
    }
    void Addresses(const std::string& user, const std::string& award) {
        // The JSON is joined without escaping, so an address must not contain a quote or a
        // backslash.
        OnlineActivityData::ResetInstance(std::make_unique<OnlineActivityData>(
            R"({"GetUserStateUrl":")" + user + R"(","PostAwardInfoUrl":")" + award + R"("})", "test"));
    }
    TurnplateControllor* wheel() const { return TurnplateControllor::Instance; }
    // Opens the wheel with the activity on, presses Spin and steps (in real time too, for the
    // answers) until the prize box is up.
    void SpinOnline() {
        Boot();
        game::MainInterfaceControllor::Instance->goTurnplate->GetComponent<engine::UIButton>()->Click();
        game.Frames(15);
        // A failed ASSERT in this helper only leaves SpinOnline; the calling test carries on.
        ASSERT_EQ(boxes()->curBoxType, T::Turnplate);
        wheel()->bActivityEnabled = true;
        wheel()->goStartTurnplateBt->GetComponent<engine::UIButton>()->Click();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (boxes()->curBoxType != T::TurnplateAward && std::chrono::steady_clock::now() < until) {
            game.Frames();
            // Stepping frames takes almost no real time, but the answer needs some, so the loop
            // naps until the weights are settled. After that the spin runs as fast as frames can
            // be stepped.
            if (!wheel()->bCompleteGetProbability) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(boxes()->curBoxType, T::TurnplateAward);
    }
};

TEST_F(TurnplateOnlineTest, TheServicesWeightsDecideThePrizeAndThePrizeIsReported) {
    PrizeService service(R"({"UserEnabled":"-1","Probability":[0,0,0,0,0,0,1,0]})");
    Addresses(service.Url("/user"), service.Url("/award"));
    SpinOnline();
    EXPECT_EQ(wheel()->iUserState, -1);
    EXPECT_EQ(wheel()->AwardId, 6);
    // Eight weights at 45 degrees each: index 6 matches 6 * 45 = 270.
    EXPECT_EQ(wheel()->spin.angle, 270.f);
    const std::vector<std::string> asked = service.Bodies("user");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(R"("ActivityType":"ZhuanPan")"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find(R"("IMEI")"), std::string::npos) << asked[0];
    // The prize box can be up before the report has been answered, so frames and real time go on
    // until the wheel has seen the reply.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!wheel()->bSaveAwardSuccessful && std::chrono::steady_clock::now() < until) {
        game.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(wheel()->bSaveAwardSuccessful);
    const std::vector<std::string> reported = service.Bodies("award");
    ASSERT_EQ(reported.size(), 1u);
    // The report counts prizes from 1, so AwardId 6 goes out as 7.
    EXPECT_NE(reported[0].find(R"("AwardID":7)"), std::string::npos) << reported[0];
}

TEST_F(TurnplateOnlineTest, WithoutAConnectionTheWheelSpinsOnItsOwnWeightsAndSaysSo) {
    std::string closed;
    {
        // Borrows a port the system has just handed out. At the end of the block the listener is
        // closed, so connecting to the copied address is refused at once instead of timing out.
        nettest::RawPeer gone("");
        closed = gone.Url("/user");
    }
    Addresses(closed, closed);
    engine::LogCapture log;
    SpinOnline();
    EXPECT_TRUE(log.Contains("www error:"));
    EXPECT_EQ(wheel()->iUserState, 1);
    // Index 0 comes from the fixture's local weights.
    EXPECT_EQ(wheel()->AwardId, 0);
    EXPECT_EQ(wheel()->NetStateText->text, "No connection: prizes are drawn on this device");
    game::TurnplateAwardControllor::Instance->goGetButton->GetComponent<engine::UIButton>()->Click();
    game.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::Turnplate);
}

}  // namespace
