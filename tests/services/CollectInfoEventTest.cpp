// Analytics: the three level events reach the host with the level as text; the rest only log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "game/services/CollectInfoEvent.h"

using game::CollectInfoEvent;

namespace {

// Remembers every call the game makes on the host.
class RecordingHost : public engine::HostBridge {
  public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    std::vector<Call> calls;
    std::optional<std::string> CallStatic(const std::string& method,
                                          const std::vector<std::string>& args) override {
        calls.push_back({method, args});
        return std::string();
    }
};

class CollectInfoEventTest : public ::testing::Test {
  protected:
    // The bridge is handed a bare pointer to a fixture member, so TearDown clears it before `host`
    // is destroyed.
    void SetUp() override { engine::HostBridge::SetInstance(&host); }
    void TearDown() override { engine::HostBridge::SetInstance(nullptr); }
    RecordingHost host;
};

}  // namespace

TEST_F(CollectInfoEventTest, LevelEventsLogAndCallTheHostWithTheLevelAsText) {
    struct Case {
        void (*send)(int);
        int level;
        const char* method;
        const char* line;
    };
    // The text is split before the digits because a \x escape takes in the hex digits that follow
    // it: joined up, \x9A and 12 would be read as one escape.
    const Case cases[] = {
        {&CollectInfoEvent::StartLevel, 0, "StartLevel",
         "Start the level\xEF\xBC\x9A"
         "0"},
        {&CollectInfoEvent::FailLevel, 12, "FailLevel",
         "Failure level\xEF\xBC\x9A"
         "12"},
        {&CollectInfoEvent::FinishLevel, 3, "FinishLevel",
         "Complete the level\xEF\xBC\x9A"
         "3"},
    };
    for (const Case& c : cases) {
        // `host` is shared by the rows; without this the second row would find two calls and fail
        // the size check.
        host.calls.clear();
        engine::LogCapture log;
        c.send(c.level);
        EXPECT_TRUE(log.Contains(c.line)) << c.method;
        // Stops the test here on a missing call, since the next lines index calls[0].
        ASSERT_EQ(host.calls.size(), 1u);
        EXPECT_EQ(host.calls[0].method, c.method);
        EXPECT_EQ(host.calls[0].args, std::vector<std::string>{std::to_string(c.level)});
    }
}

TEST_F(CollectInfoEventTest, OtherEventsAreSwitchedOff) {
    engine::LogCapture log;
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Turnplate, {"kind_Coin", "count_500"});
    CollectInfoEvent::SendEventWithCount(CollectInfoEvent::EventType::SignIn, "3", {"days"});
    // Both calls that take an EventType log this same text, hence two; the overload that takes a
    // plain string below logs nothing.
    EXPECT_EQ(log.Count("Disable SendEvent"), 2);
    log.Clear();
    CollectInfoEvent::SendEvent("anything", {"a", "b"});
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(CollectInfoEventTest, AHostWithoutTheMethodIsNotFatal) {
    // Undoes the install from SetUp, so FinishLevel runs with no bridge set. The log must still
    // show the method and its argument.
    engine::HostBridge::SetInstance(nullptr);
    engine::LogCapture log;
    CollectInfoEvent::FinishLevel(3);
    EXPECT_TRUE(log.Contains("host call FinishLevel(3)"));
}
