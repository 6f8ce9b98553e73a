/*
 * Passes level start, failure and completion to the host application through one shared helper,
 * and drops the other events.
 */
#include "game/services/CollectInfoEvent.h"

#include "engine/HostBridge.h"
#include "engine/Log.h"

namespace game {

// The log line is written before the host is called, so it is there whether or not the host takes
// the event. The host gets the number as text, for example "7".
void CollectInfoEvent::CallHost(const char* method, const char* logText, int level) {
    std::string number = std::to_string(level);
    engine::Log::Info(logText + number);
    // The host is looked up per call: tests and front ends may install another one at any time.
    if (!engine::HostBridge::Instance().CallStatic(method, {number}))
        engine::Log::Info(std::string("CollectInfoEvent: the host did not take ") + method);
}

void CollectInfoEvent::StartLevel(int level) {
    CallHost("StartLevel", "Start the level\xEF\xBC\x9A", level);
}

void CollectInfoEvent::FailLevel(int level) {
    CallHost("FailLevel", "Failure level\xEF\xBC\x9A", level);
}

void CollectInfoEvent::FinishLevel(int level) {
    CallHost("FinishLevel", "Complete the level\xEF\xBC\x9A", level);
}

void CollectInfoEvent::SendEvent(EventType, const std::vector<std::string>&) {
    engine::Log::Info("Disable SendEvent");
}

void CollectInfoEvent::SendEventWithCount(EventType, const std::string&, const std::vector<std::string>&) {
    engine::Log::Info("Disable SendEvent");
}

// Unlike the two methods above, this overload does not even write a log line.
void CollectInfoEvent::SendEvent(const std::string&, const std::vector<std::string>&) {}

}  // namespace game
