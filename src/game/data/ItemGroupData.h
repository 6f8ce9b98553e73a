#pragma once
// The item groups: short stretches of road content (coins, boxes, pads, obstacles, traffic,
// tutorial triggers) laid one after another along the road (row id = group id).

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/ItemContentStru.h"
#include "game/data/LazyInstance.h"

namespace game {

class ItemGroupData : public IData, public LazyInstance<ItemGroupData> {
  public:
    static constexpr const char* kFileName = "Data/ItemGroupData";

    // Loads the shipped table.
    ItemGroupData();
    // Loads `text` instead of the shipped table.
    explicit ItemGroupData(TableText text);

    // The raw `Content` cell.
    std::string GetContent(int id) const;
    // The free comment of the group (`Note`).
    std::string GetNode(int id) const;
    // The group's items, parsed anew on every call; an empty cell gives none and the error
    // "no content", a malformed item is skipped with a warning.
    std::vector<ItemContentStru> GetContentList(int id) const;
    // Length of the group: the z of its last item (0 for an empty group).
    float GetGroupLen(int id) const;
    static float GetGroupLen(const std::vector<ItemContentStru>& list);

    // Parses one `Content` cell; `where` names the cell in log lines.
    static std::vector<ItemContentStru> ParseContent(std::string_view content, const std::string& where);
};

}  // namespace game
