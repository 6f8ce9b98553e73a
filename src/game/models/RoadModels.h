#pragma once
// RoadModels: the road models the race's road path loads ("Road/" + the level's road model
// name). Each is built when the path loads it, right after the path is smoothed, and follows
// that path: the road is as long as the lap and its lanes lie where the cars drive.

#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class RoadModels {
  public:
    // The prefix the road path loads road models under.
    static constexpr std::string_view kPrefix = "Road/";

    // Registers "Road/<name>" for every road model of Names.h.
    static void Register();
    // Builds the road model `name` along the running race's road path; without a path (or for
    // a name that is no road model) the model is an empty node and the reason is logged.
    static engine::Node* Build(engine::World& world, std::string_view name);
};

}  // namespace game
