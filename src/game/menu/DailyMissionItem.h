#pragma once
// DailyMissionItem: one of the daily-mission box's three rows: the mission's picture, text and
// progress bar, its reward, and the claim button (live once the mission is done) or the mark of
// a reward taken. A claim pays the reward once however often the button is pressed, and the row
// moves on to the next mission of the same kind when the table has one.

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class ParticleSystem;
class UIClippedSprite;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

struct DailyMissionDataStruct;

class DailyMissionItem : public engine::Component {
  public:
    // A row's state: no such mission, under way, done and to claim, claimed.
    enum class State { Lock = 0, Unfinished = 1, CanGet = 2, HasGot = 3 };

    // Parts of the row (set by its template).
    engine::UISprite* IconImage = nullptr;
    engine::UILabel* DesText = nullptr;
    engine::UIClippedSprite* progress = nullptr;
    engine::UILabel* ProgressText = nullptr;
    engine::UISprite* RewardImage = nullptr;
    engine::UISprite* RewardIcon = nullptr;
    engine::UILabel* RewardText = nullptr;
    engine::Node* goGetButton = nullptr;
    engine::Node* goDoneImage = nullptr;
    engine::ParticleSystem* particle = nullptr;

    // The mission shown and its state.
    int missionId = 0;
    State state = State::Lock;

    // Shows mission `id` (a mission the table does not have shows as Lock).
    void SetData(int id);
    // The claim button.
    void GetOnClick();
    // The row turns over to show the mission that follows the one just claimed.
    void PlayChangeAnimation();
    // Ignores claims until `seconds` of game time have passed (and for the rest of this frame).
    void LockClaims(float seconds);
    bool ClaimLocked() const;

    // The state a mission's progress and claim flag give.
    static State StateOf(const DailyMissionDataStruct& mission);
    // "+300".
    static std::string RewardString(int amount);

  private:
    float lockedUntil_ = -1.f;
    int lockedFrame_ = -1;
};

}  // namespace game
