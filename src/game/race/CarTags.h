#pragma once
// The tag and layer names the model catalogue puts on cars and road items, and the race and the
// props look for.

#include <string_view>

namespace game::modelparts {

// Layer and tag of every car's collision volume; the opponents' rays look for this layer.
inline constexpr std::string_view kItemCar = "ItemCar";
// Tag of the trigger a road item carries on a child.
inline constexpr std::string_view kItem = "Item";

// The "ItemCar" layer, defined on first use.
int ItemCarLayer();

}  // namespace game::modelparts
