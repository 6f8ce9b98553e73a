#pragma once
// The character box's template ("CharacterDetail"): the stats and skill panel on the left, the
// hero's stage with its arrows, page dots and the Buy / Refit / max-level buttons on the right.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildCharacterDetail(engine::World& world);

}  // namespace game
