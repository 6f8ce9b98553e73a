#pragma once
// GameRankControler: the race standings box shown at the end of a level race. It lists every
// racing car with its place, name, portrait and time, slides the rows in one after another and
// closes itself after five seconds, handing over to the score screen.

#include <vector>

#include "game/ui/UIBoxBase.h"

namespace game {

class CarMove;
class GameRankItem;

class GameRankControler : public UIBoxBase {
  public:
    // The standings box of the running race; null when no race scene is up.
    static inline GameRankControler* Instance = nullptr;

    // Seconds the box stays; a row slides in from x = 600 in 0.3 s, each 0.15 s after the last.
    static constexpr float kShowTime = 5.f;
    static constexpr float kRowStartX = 600.f;
    static constexpr float kRowSlideTime = 0.3f;
    static constexpr float kRowDelay = 0.15f;

    // The rows, top first (at least as many as racing cars).
    std::vector<GameRankItem*> itemList;

    // By race time, shortest first: −1, 1 or 0.
    static int CompareList(const CarMove* x, const CarMove* y);
    // The standings order of `cars` (given furthest along first) for a race under `weedout` rules
    // or not: in Weedout every car level with or ahead of the player counts as finished with the
    // player's time (`playerTime`) and the order stays; otherwise cars go by race time.
    static void OrderCars(std::vector<CarMove*>& cars, const CarMove* player, bool weedout, float playerTime);

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Hides the HUD, fills the rows and closes itself after five seconds.
    void Show() override;
    // Goes off screen, pauses the race and opens the score screen.
    void Hide() override;
    void Back() override;

    // Fills the rows from the race.
    void InitRankData();
};

}  // namespace game
