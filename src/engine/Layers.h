#pragma once
// Named physics layers (0 … 31) and the bit masks that queries filter by. The engine names a few
// built-in layers; the game defines its own ("ItemCar", …) at start-up.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
  public:
    // Number of layers; a node's layer is 0 … kCount − 1.
    static constexpr int kCount = 32;
    // Mask of every layer.
    static constexpr int kAllLayers = ~0;
    // The built-in layer that ray casts skip unless asked for it.
    static constexpr int kIgnoreRaycastLayer = 2;
    // Mask ray casts use by default: every layer except "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The layer with this name, or −1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing (and are logged once each).
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    // Names a free user layer (3, 6, 7, 8 … 31). Refuses built-in layers, empty names and a name
    // already given to another layer; returns whether the layer now has this name.
    static bool SetLayerName(int layer, std::string_view name);
    // The layer of this name, defining it on the first free user layer when it is new (from 8 up,
    // then 3, 6, 7); −1 when every layer is taken or the name is empty.
    static int Define(std::string_view name);
    // Forgets every user layer (tests that set up layers of their own).
    static void ResetToBuiltIns();
    // True for the layers the engine names itself.
    static bool IsBuiltIn(int layer);
};

}  // namespace engine
