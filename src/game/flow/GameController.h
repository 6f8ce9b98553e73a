#pragma once
// GameController: the sequence of one race. It readies the scene, starts the race after the
// camera sweep and the countdown, pauses and resumes it, offers a second chance when the player
// fails on time, finishes the race with a win or a loss, and leads through the result hint and
// the standings to the score screen. Boxes are opened through the race scene's box manager.

#include "engine/Component.h"
#include "game/race/RaceFlow.h"

namespace game {

class GameController : public engine::Component, public RaceFlow {
  public:
    // The controller of the running race; null when no race scene is up.
    static inline GameController* Instance = nullptr;

    // Seconds from a failure to the second-chance box, and from the score screen to clearing
    // the 3D scene.
    static constexpr float kRebornBoxDelay = 0.7f;
    static constexpr float kHide3DDelay = 0.8f;

    void Awake() override;
    // Scene start: the race blackboard and the box manager are readied; the race stays paused.
    void Start() override;
    void OnDestroy() override;

    // The loading screen has finished: report the start, sweep the camera round the car.
    void StartFromLoading();
    // The countdown reached "go": the race runs.
    void StartGo();
    // Pauses the race with its music and sounds, and resumes them.
    void PauseGame();
    void ResumeGame();
    // The player failed on time: the race stops and the second chance is offered. Ignored
    // while the race is already paused.
    void Dead() override;
    // The player accepted the second chance: the race runs on.
    virtual void Reborn();
    // The rule has decided the race: the place is frozen, the win flag set, the pickups stop and
    // the result hint shows.
    void FinishGame(bool isWin) override;
    // The result hint has closed: the standings (level mode) or the score screen (endless).
    void AfterWinEffect();
    // The score screen, then the 3D scene is cleared.
    void ShowEndGame();
    // Clears the road and hides the cars and the race's managers.
    void Hide3DObject();
    // Races the same level again: the race scene is loaded anew behind the loading screen.
    void RestartGame();

    // The worst winning place: the level's missions' (MissionBoard), else the default.
    int MinRank() const override;

    // The level the services hear of: the selected level, 0 in endless mode.
    static int ReportedLevel();
};

}  // namespace game
