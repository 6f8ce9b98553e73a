#pragma once
// GameRankItem: one row of the race standings: place, character name and portrait, and the
// finishing time (or a note for a car without one). The player's row is highlighted.

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class GameRankItem : public engine::Component {
  public:
    // The row's parts (configured on the row).
    engine::UILabel* rankIndexText = nullptr;
    engine::UILabel* nameText = nullptr;
    engine::UILabel* timeText = nullptr;
    engine::UILabel* unFinishText = nullptr;
    engine::UISprite* iconSprite = nullptr;
    // Model id of the row's car.
    int carId = 0;
    // The highlight, active only on the player's row.
    engine::Node* particleGO = nullptr;

    // Time text: minutes (not wrapped) ":" two-digit seconds ":" two-digit hundredths.
    static std::string SecondsToTimeStr(float sec);
    // The note of a car without a time: "Finished" in Weedout races, "Un Finish" otherwise.
    static std::string UnfinishedText(bool weedout);

    // Fills the row; a negative `useTime` means the car has no time.
    void SetData(int rank, int carId, float useTime, bool isPlayer);
};

}  // namespace game
