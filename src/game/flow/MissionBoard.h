#pragma once
// MissionBoard: the level's missions on the HUD. It follows the race counters each mission
// counts, completes the missions that are met during the race at once and the others when the
// race is won, and turns each completed mission into a star. The race controller reads from it
// the place needed to win a ranked race. Hidden in endless runs.

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "game/data/MissionType.h"
#include "game/race/RaceFlow.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class MissionBoard : public engine::Component {
  public:
    // One mission of the level and the slot that shows it.
    struct MissionStruct {
        // The MissionData row.
        int id = 0;
        MissionType type = MissionType::Coin;
        std::string icon;
        // Current value and target.
        float curNum = 0.f;
        float maxNum = 0.f;
        bool isComplete = false;
        // The display slot and its "Count" and "Desc" texts.
        engine::Node* showTrans = nullptr;
        engine::UILabel* countText = nullptr;
        engine::UILabel* desText = nullptr;
    };

    // The board of the running race; null when no race scene is up.
    static inline MissionBoard* Instance = nullptr;

    // The place needed to win a Rank race when the level sets none.
    static constexpr int kDefaultMinRank = RaceFlow::kDefaultMinRank;

    // The mission display slots, in order (children "Icon", "Count", "Desc", "Complete").
    std::vector<engine::Node*> tranMissionList;
    bool isFailMission = false;
    // The place needed to win a Rank race (set from the level's ranking mission).
    int minRank = kDefaultMinRank;
    int iCurLevel = 0;
    std::vector<MissionStruct> missionList;
    MissionType curMissionType = MissionType::Coin;
    // A time mission is shown live.
    bool isUpdateLimitTimeCheck = false;

    // The count's font size, and the widest a count is printed: a longer one gets a smaller font.
    static constexpr float kCountFontSize = 22.f;
    static constexpr float kCountMaxWidth = 78.f;

    // The count text of a mission: current "I" target (a time mission: the time left "I" the
    // time allowed, both as minutes ":" two-digit seconds).
    static std::string CountText(const MissionStruct& mission);
    // Seconds as minutes ":" two-digit seconds, rounded up to the whole second ("3:02").
    static std::string ClockText(float seconds);
    // Prints `text` in a count label, in a smaller font when it is wider than kCountMaxWidth.
    static void ShowCount(engine::UILabel& label, const std::string& text);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Reads the selected level's missions into the slots and starts following their counters.
    void InitMissions();
    // The race is won: the missions judged at the end are completed when met.
    void CheckMission();

  private:
    void Subscribe();
    void Unsubscribe();
    void OnCounter(size_t index, int value);
    void Complete(MissionStruct& mission);
    static void Refresh(const MissionStruct& mission);

    bool built_ = false;
    // Each subscription: the mission's index and the handle on its counter's event.
    std::vector<std::pair<size_t, int>> handles_;
};

}  // namespace game
