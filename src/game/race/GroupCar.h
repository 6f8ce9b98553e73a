#pragma once
// GroupCar: a level-building aid that generates a random block of traffic cars: up to carCount
// cars over colCount rows of five lanes, at most three in a row.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

class GroupCar : public engine::Component {
  public:
    // Cars per block.
    int carCount = 2;
    // Not read.
    float preDistance = 10.f;
    // Rebuild request, served on the next frame.
    bool isExecute = false;
    // Rows, row spacing along the path and lane spacing (units).
    int colCount = 3;
    float lenZ = 10.f;
    float lenX = 7.f;
    // The traffic models to draw from.
    std::array<std::string, 9> carPrefabName = {"NormalCar1",    "NormalCar2",    "NormalCar3",
                                                "NormalCar4",    "NormalCar5",    "NormalNPCCar1",
                                                "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4"};
    // The generated cars.
    std::vector<engine::Node*> itemList;
    // The model collection: the scene object named "ItemPool" (looked up on every rebuild).
    static inline engine::Node* prefabsCollection = nullptr;

    void Update() override;

    // Throws the block away and generates a new one.
    void CreateRandItem();
    // Moves the generated cars under the group, or under the group's parent.
    void PutItemInGroup();
    void PutItemOutGroup();
};

}  // namespace game
