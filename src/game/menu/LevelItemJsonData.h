#pragma once
// LevelItemJsonData: where the level map puts each level's button, read from the asset
// "Data/LevelItemJsonData": a JSON object with the keys "level0", "level1", … (one per button, in
// level order), each holding a local position as "x|y|z".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace game {

class LevelItemJsonData {
  public:
    // The asset's name.
    static constexpr const char* kAssetName = "Data/LevelItemJsonData";

    // The button positions of the shipped asset (empty, with a log line, when it cannot be read).
    static std::vector<engine::Vec3> Load();
    // The button positions of a document. The keys "level0" … "level" + (count − 1) are read,
    // count being the number of members; a missing or broken entry is logged and placed one
    // step to the right of the button before it, so every button stays on the map. Nothing
    // when the text is not a JSON object.
    static std::vector<engine::Vec3> Parse(std::string_view text);
    // One "x|y|z" entry; nothing when it is not three numbers.
    static std::optional<engine::Vec3> ParsePosition(std::string_view text);
};

}  // namespace game
