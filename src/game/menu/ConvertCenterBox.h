#pragma once
// The fruit exchange's template ("ConvertCenter") and the template of one exchange row
// ("ConvertItem"), laid out on the 1280 × 720 design canvas.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// Builds the fruit exchange; registers the row's template too.
engine::Node* BuildConvertCenter(engine::World& world);
// Builds one row.
engine::Node* BuildConvertItem(engine::World& world);

}  // namespace game
