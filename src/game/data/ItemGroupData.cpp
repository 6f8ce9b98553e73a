/*
 * Turns a group's `Content` cell into the list of items to lay on the road. Items are separated by
 * "|", and the fields of one item by "^" in the order template name, position, rotation, scale,
 * other info. Name and position are required; rotation and scale keep the defaults of
 * ItemContentStru when absent or malformed. Nothing is cached, so the id-based calls parse the
 * cell again.
 */
#include "game/data/ItemGroupData.h"

#include "engine/Log.h"
#include "game/data/ConvertTool.h"

namespace game {
namespace {

// Reads `count` "*"-separated floats (blanks after "*" allowed); false when any is missing or bad.
bool ReadFloats(std::string_view text, int count, float* out) {
    std::vector<std::string_view> pieces = ConvertTool::Split(text, '*');
    // More pieces than `count` are accepted and ignored. On failure `out` may be partly written,
    // so use it only after true.
    if (static_cast<int>(pieces.size()) < count) return false;
    for (int i = 0; i < count; ++i) {
        if (!ConvertTool::TryParseFloat(pieces[static_cast<size_t>(i)], out[i])) return false;
    }
    return true;
}

}  // namespace

ItemGroupData::ItemGroupData() {
    InitData(kFileName);
}

ItemGroupData::ItemGroupData(TableText text) {
    InitData(kFileName, text.text);
}

std::string ItemGroupData::GetContent(int id) const {
    return GetProperty("Content", id);
}

std::string ItemGroupData::GetNode(int id) const {
    return GetProperty("Note", id);
}

std::vector<ItemContentStru> ItemGroupData::GetContentList(int id) const {
    return ParseContent(GetProperty("Content", id), FileName + " row " + std::to_string(id));
}

float ItemGroupData::GetGroupLen(int id) const {
    return GetGroupLen(GetContentList(id));
}

float ItemGroupData::GetGroupLen(const std::vector<ItemContentStru>& list) {
    // Takes the last item, not the farthest, so the cell must list its items by rising z for the
    // length to cover them all.
    return list.empty() ? 0.f : list.back().pos.z;
}

std::vector<ItemContentStru> ItemGroupData::ParseContent(std::string_view content, const std::string& where) {
    std::vector<ItemContentStru> items;
    if (ConvertTool::Trim(content).empty()) {
        engine::Log::Error("no content");
        return items;
    }
    for (std::string_view itemText : ConvertTool::Split(content, '|')) {
        std::vector<std::string_view> fields = ConvertTool::Split(itemText, '^');
        ItemContentStru item;
        item.prefabName = std::string(ConvertTool::Trim(fields[0]));
        float p[3] = {0.f, 0.f, 0.f};
        // The field count is tested before fields[1] is read. Skipping is per item, so the rest of
        // the cell is still parsed.
        if (item.prefabName.empty() || fields.size() < 2 || !ReadFloats(fields[1], 3, p)) {
            engine::Log::Warning(where + ": item '" + std::string(itemText) +
                                 "' needs a template name and a position x*y*z; skipped");
            continue;
        }
        item.pos = engine::Vec3(p[0], p[1], p[2]);
        if (fields.size() > 2) {
            std::string_view rot = ConvertTool::Trim(fields[2]);
            float q[4] = {0.f, 0.f, 0.f, 1.f};
            // This exact text is the identity, which item.rotate already holds, so parsing is
            // skipped.
            if (!rot.empty() && rot != "0.0* 0.0* 0.0* 1.0") {
                if (ReadFloats(rot, 4, q)) {
                    // The cell lists x, y, z, w, while the quaternion takes w first: "0*1*0*0"
                    // becomes Quat(0, 0, 1, 0).
                    item.rotate = engine::Quat(q[3], q[0], q[1], q[2]);
                } else {
                    engine::Log::Warning(where + ": rotation '" + std::string(rot) + "' of " +
                                         item.prefabName + " is not x*y*z*w; no rotation used");
                }
            }
        }
        if (fields.size() > 3) {
            std::string_view sc = ConvertTool::Trim(fields[3]);
            float s[3] = {1.f, 1.f, 1.f};
            if (!sc.empty() && sc != "1.0* 1.0* 1.0") {
                if (ReadFloats(sc, 3, s)) {
                    item.scale = engine::Vec3(s[0], s[1], s[2]);
                } else {
                    engine::Log::Warning(where + ": scale '" + std::string(sc) + "' of " + item.prefabName +
                                         " is not x*y*z; scale 1 used");
                }
            }
        }
        if (fields.size() > 4) {
            // Everything after the fourth "^" is the other info, so the text may hold a "^".
            size_t start = 0;
            // Each pass moves start just past the next "^"; more than four fields guarantee four
            // of them. For "A^1*0*5^^^x^y" start goes 2, 8, 9, 10, leaving "x^y".
            for (int k = 0; k < 4; ++k) start = itemText.find('^', start) + 1;
            item.otherInfo = std::string(itemText.substr(start));
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace game
