#pragma once
// SceneryModels: the scenery models the race's road path loads ("Environment/" + the level's
// scene name), one per theme. Each is laid out round the running race's road when the path loads
// it; without a road it is laid out round a ring of the usual size, so a theme can still be shown.

#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class SceneryModels {
  public:
    // The prefix the road path loads scenery models under.
    static constexpr std::string_view kPrefix = "Environment/";

    // Registers "Environment/<name>" for every scenery theme of Names.h.
    static void Register();
    // Builds the scenery `name` round the running race's road; a name that is no theme gives an
    // empty node and a log line.
    static engine::Node* Build(engine::World& world, std::string_view name);
};

}  // namespace game
