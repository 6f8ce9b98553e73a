#pragma once
// ItemOtherInfo: the free text after an item's fifth "^" in an item group, read by the pickup
// kind it lands on (a tutorial trigger's step, a prop box's id and prop), and the authoring side
// that writes such texts and the groups' "*"-separated vectors.

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class ItemOtherInfo {
  public:
    // The one shared instance (the utility keeps no state).
    static ItemOtherInfo& Instance();

    // Applies `info` to the spawned object `trans`: "a&b" sets a GuideItem's step to b, or a
    // RandomProp's id to a and its prop to b; other objects and empty text are left alone. A text
    // that does not parse is logged and ignored.
    void SetOtherInfoOfTrans(engine::Node* trans, std::string_view info) const;
    // The text the authoring tool writes for `trans`: "id&step" for a GuideItem, "id&prop" for a
    // RandomProp, "" for anything else.
    std::string CreateOtherInfo(const engine::Node* trans) const;

    // A vector as the groups hold it: "1.0* 2.0* 3.0".
    static std::string VectorToString(const engine::Vec3& v);
    // Reads three "*"-separated decimals (a space after each "*" is allowed); false, with `out`
    // untouched, when the text is not that.
    static bool StringToVector(std::string_view text, engine::Vec3& out);
};

}  // namespace game
