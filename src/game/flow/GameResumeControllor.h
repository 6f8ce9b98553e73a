#pragma once
// GameResumeControllor: the countdown that resumes a paused race: "3", "2", "1", 1.5 s apart,
// with the Back key off meanwhile; then the race runs on.

#include "game/ui/UIBoxBase.h"

namespace engine {
class UILabel;
}

namespace game {

class GameResumeControllor : public UIBoxBase {
  public:
    // The resume countdown of the running race; null when no race scene is up.
    static inline GameResumeControllor* Instance = nullptr;

    // Steps of the countdown and the seconds between them.
    static constexpr int kSteps = 3;
    static constexpr float kStepTime = 1.5f;

    // The count shown.
    engine::UILabel* textCountDown = nullptr;
    // The count now.
    int iCount = kSteps;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Counts down and resumes the race.
    void Show() override;
    void Hide() override;

  private:
    engine::Routine IECountDown();
};

}  // namespace game
