#pragma once
// CollectInfoEvent: the game's analytics. Level start, failure and completion go to the host
// application (its methods "StartLevel", "FailLevel", "FinishLevel" with the level number as
// text); every other event is switched off and only leaves a log line.

#include <string>
#include <vector>

namespace game {

class CollectInfoEvent {
  public:
    // The analytics events by number; only these are sent by the game.
    enum class EventType {
        SignIn = 0,
        Turnplate = 1,
        ConvertCenter = 3,
        DailyMission = 5,
        Achievement = 6,
        Complain = 7,
        Activity = 8,
        Level_ = 12,
        Level_Quit = 13,
        Player_WakeUp = 14,
        Player_Upgrade = 15,
        Strength_Buy = 16,
        Dead = 17,
        Prop_SpeedUp = 33,
        Prop_Shield = 34,
        Prop_FlyBomb = 35,
        Guide = 36,
        Loading = 37,
    };

    // The three level events; 0 stands for an endless run.
    static void StartLevel(int level);
    static void FailLevel(int level);
    static void FinishLevel(int level);

    // Switched off: write "Disable SendEvent" and send nothing.
    static void SendEvent(EventType type, const std::vector<std::string>& params);
    static void SendEventWithCount(EventType type, const std::string& count,
                                   const std::vector<std::string>& params);
    // Named events are not sent at all.
    static void SendEvent(const std::string& name, const std::vector<std::string>& params);

  private:
    static void CallHost(const char* method, const char* logText, int level);
};

}  // namespace game
