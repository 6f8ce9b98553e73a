/*
 * Checks both directions of talk between the engine and its host: messages addressed to a node by
 * name, sent at once or queued for a later delivery, and static calls that the host answers with
 * an optional string. The fixture builds a world with one receiving node whose component keeps a
 * journal of what it accepts, and the tests compare that journal, the return values and the
 * captured log. The message queue, the installed host and the quit flag are shared by the whole
 * process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/DesktopHost.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Knows the methods "SetShowMoreGame" and "Relay"; records what it is sent.
class SwitchBoard : public Component, public HostMessageReceiver {
  public:
    // Gives the bridge three outcomes to handle: true for an accepted message, false for an
    // unknown method, and an exception for a bad argument. The last two leave before the journal
    // is written, so `heard` holds accepted messages only.
    bool OnHostMessage(const std::string& method, const std::string& argument) override {
        if (method == "Relay") {
            // Sent on while delivering: waits for the next frame's delivery.
            HostBridge::QueueMessage("PlatformSetting", "SetShowMoreGame", argument + "-relayed");
        } else if (method == "SetPayVersionType") {
            // The empty string needs its own check: find_first_not_of returns npos for it, just as
            // it does for pure digits. "two" is rejected at its first letter, "2" passes, and "-2"
            // would be rejected for its sign.
            if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos)
                throw std::invalid_argument("not an integer: " + argument);
        } else if (method != "SetShowMoreGame") {
            return false;
        }
        heard.push_back(method + "=" + argument);
        return true;
    }
    std::vector<std::string> heard;
};

class HostBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The queue does not belong to a world, so messages left from before would otherwise be
        // counted and delivered here.
        HostBridge::ClearQueue();
        Node* n = world.CreateNode("PlatformSetting");
        board = n->AddComponent<SwitchBoard>();
    }
    void TearDown() override { HostBridge::ClearQueue(); }

    World world;
    SwitchBoard* board = nullptr;
};

}  // namespace

TEST_F(HostBridgeTest, MessageReachesTheReceiverOnTheNamedNode) {
    // Carries the same receiver type, so finding a receiver by type alone would not be enough to
    // pick the right node.
    world.CreateNode("Decoy")->AddComponent<SwitchBoard>();
    EXPECT_TRUE(HostBridge::SendMessage(world, "PlatformSetting", "SetShowMoreGame", "true"));
    EXPECT_EQ(board->heard, (std::vector<std::string>{"SetShowMoreGame=true"}));
    // The current world is used when none is named.
    EXPECT_TRUE(HostBridge::SendMessage("PlatformSetting", "SetShowMoreGame", "false"));
    EXPECT_EQ(board->heard.size(), 2u);
}

TEST_F(HostBridgeTest, UndeliverableMessagesAreLogged) {
    world.CreateNode("Bare");
    struct Case {
        const char* node;
        const char* method;
        const char* expectLog;
    };
    // The rows fail at successive stages: the node look-up, the search for a receiver on the node,
    // and the receiver's own answer of false.
    const Case cases[] = {
        {"Nobody", "SetShowMoreGame", "host message SetShowMoreGame(true) to \"Nobody\": no such node"},
        {"Bare", "SetShowMoreGame", "the node has no receiver"},
        {"PlatformSetting", "SetUnheardOf", "no receiver knows SetUnheardOf"},
    };
    for (const Case& c : cases) {
        // A new capture per row keeps the text logged for one row from satisfying the next.
        LogCapture log;
        EXPECT_FALSE(HostBridge::SendMessage(world, c.node, c.method, "true")) << c.node;
        EXPECT_TRUE(log.Contains(c.expectLog)) << c.node;
    }
    EXPECT_TRUE(board->heard.empty());
}

TEST_F(HostBridgeTest, AReceiverThatRejectsTheArgumentIsLoggedAndContained) {
    LogCapture log;
    // "two" makes the receiver throw. The exception has to end inside SendMessage, and its text
    // has to reach the log.
    HostBridge::SendMessage(world, "PlatformSetting", "SetPayVersionType", "two");
    EXPECT_TRUE(
        log.Contains("host message SetPayVersionType(two) to \"PlatformSetting\" failed: not an integer"));
    EXPECT_TRUE(board->heard.empty());
    // The same receiver still works after its earlier exception.
    EXPECT_TRUE(HostBridge::SendMessage(world, "PlatformSetting", "SetPayVersionType", "2"));
}

TEST_F(HostBridgeTest, QueuedMessagesWaitForTheFrameAndKeepTheirOrder) {
    HostBridge::QueueMessage("PlatformSetting", "SetShowMoreGame", "1");
    std::thread other([] { HostBridge::QueueMessage("PlatformSetting", "Relay", "2"); });
    // Joining here fixes the queue order as 1, 2, 3 although the second message comes from another
    // thread.
    other.join();
    HostBridge::QueueMessage("Nobody", "SetShowMoreGame", "3");
    // Queueing does not look the node up: the message to "Nobody" is accepted and counted like the
    // others.
    EXPECT_EQ(HostBridge::QueuedCount(), 3);
    EXPECT_TRUE(board->heard.empty());

    // The result counts messages taken from the queue, not successes: "Nobody" is among the 3
    // although nothing receives it.
    EXPECT_EQ(HostBridge::DeliverQueued(world), 3);
    EXPECT_EQ(board->heard, (std::vector<std::string>{"SetShowMoreGame=1", "Relay=2"}));
    // The relayed message was queued during delivery and waits for the next one.
    EXPECT_EQ(HostBridge::QueuedCount(), 1);
    EXPECT_EQ(HostBridge::DeliverQueued(world), 1);
    EXPECT_EQ(board->heard.back(), "SetShowMoreGame=2-relayed");
    EXPECT_EQ(HostBridge::DeliverQueued(world), 0);
}

TEST(DesktopHost, StaticCallsAreLoggedAndAnsweredLocally) {
    DesktopHost host;
    LogCapture log;
    // An empty string is still an answer, distinct from nullopt, which stands for no answer. The
    // ASSERT stops the test before an empty optional would be dereferenced.
    auto finish = host.CallStatic("FinishLevel", {"3"});
    ASSERT_TRUE(finish.has_value());
    EXPECT_EQ(*finish, "");
    EXPECT_TRUE(log.Contains("host call FinishLevel(3)"));

    auto info = host.CallStatic("GetPhoneInfoJsonData");
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(log.Contains("host call GetPhoneInfoJsonData()"));
    // With `false` as the third argument, malformed text yields a discarded value instead of an
    // exception, so the is_object check reports it along with the text.
    auto json = nlohmann::json::parse(*info, nullptr, false);
    ASSERT_TRUE(json.is_object()) << *info;
    // `contains` has to come first, because operator[] on a non-const object would insert a null
    // for a missing key.
    for (const char* key : {"IMEI", "IMSI", "MAC", "versionCode", "channelid"})
        EXPECT_TRUE(json.contains(key) && json[key].is_string()) << key;

    // The call is logged with its arguments joined by ", " before the missing handler is reported,
    // so both lines are expected.
    auto unknown = host.CallStatic("OnRateUs", {"a", "b"});
    EXPECT_FALSE(unknown.has_value());
    EXPECT_TRUE(log.Contains("host call OnRateUs(a, b)"));
    EXPECT_TRUE(log.Contains("host has no method OnRateUs"));
}

TEST(DesktopHost, ExitRequestQuitsTheProgram) {
    DesktopHost host;
    // Cleared first so that a true value can only come from this call, and cleared again at the
    // end so that no later test sees a pending quit.
    Application::quitRequested = false;
    host.CallStatic("OnExitGame");
    EXPECT_TRUE(Application::quitRequested);
    Application::quitRequested = false;
}

TEST(DesktopHost, HandlersCanBeAddedAndFailuresAreContained) {
    DesktopHost host;
    host.SetHandler("Echo", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.empty()) throw std::runtime_error("nothing to echo");
        return args[0];
    });
    EXPECT_EQ(host.CallStatic("Echo", {"hi"}), std::optional<std::string>("hi"));
    LogCapture log;
    // Without arguments the handler throws. The caller sees nullopt, the same as for an unknown
    // method, and only the log tells the two apart.
    EXPECT_FALSE(host.CallStatic("Echo").has_value());
    EXPECT_TRUE(log.Contains("host call Echo failed: nothing to echo"));
}

TEST(HostBridgeInstance, DefaultsToTheDesktopAndCanBeReplaced) {
    EXPECT_NE(dynamic_cast<DesktopHost*>(&HostBridge::Instance()), nullptr);
    struct NoHost : HostBridge {
        std::optional<std::string> CallStatic(const std::string& method,
                                              const std::vector<std::string>&) override {
            calls.push_back(method);
            return std::nullopt;
        }
        std::vector<std::string> calls;
    } fake;
    // The bridge now points at a local object, so it has to be reset before `fake` goes out of
    // scope. Passing null brings the desktop host back.
    HostBridge::SetInstance(&fake);
    EXPECT_FALSE(HostBridge::Instance().CallStatic("GetPhoneInfoJsonData").has_value());
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"GetPhoneInfoJsonData"}));
    HostBridge::SetInstance(nullptr);
    EXPECT_NE(dynamic_cast<DesktopHost*>(&HostBridge::Instance()), nullptr);
}
