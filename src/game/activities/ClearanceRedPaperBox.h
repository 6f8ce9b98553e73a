#pragma once
// The templates of the level-clearance box (ClearanceRedPaper) and of its rows
// (ClearanceRedPaperItem, spawned from "UIItemsPool").

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildClearanceRedPaper(engine::World& world);
engine::Node* BuildClearanceRedPaperItem(engine::World& world);

}  // namespace game
