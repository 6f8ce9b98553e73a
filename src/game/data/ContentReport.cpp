/*
 * Reads table cells as typed values and gathers a line of text for each problem met on the way.
 * The typed readers and Name get their text from Cell, which records a missing column, and then
 * add their own test of the content. A reader stops at its first problem and returns no value, so
 * one call adds at most one line and the caller can tell a bad cell from a good one. The lines
 * pile up in problems_ in the order of the calls.
 */
#include "game/data/ContentReport.h"

#include "game/data/ConvertTool.h"
#include "game/data/IData.h"

namespace game {
namespace {

// The switch has no default; a value outside the listed kinds falls through to the plain word at
// the end.
const char* KindText(names::NameKind kind) {
    switch (kind) {
        case names::NameKind::HeroCar:
            return "hero car model";
        case names::NameKind::Robot:
            return "robot model";
        case names::NameKind::RoadModel:
            return "road model";
        case names::NameKind::SceneModel:
            return "scenery model";
        case names::NameKind::ItemTemplate:
            return "item template";
        case names::NameKind::Sprite:
            return "sprite";
        case names::NameKind::HeroSound:
            return "hero sound";
    }
    return "name";
}

}  // namespace

// The line starts with the table's file name and the row, so callers pass only what is wrong,
// usually beginning with the column.
void ContentReport::Fail(const IData& table, const std::string& row, const std::string& what) {
    problems_.push_back(table.GetFileName() + " row " + row + ": " + what);
}

void ContentReport::Fail(const std::string& what) {
    problems_.push_back(what);
}

// Only a missing cell is a problem here. An empty one is returned as empty text, and the callers
// decide whether that is allowed.
std::optional<std::string> ContentReport::Cell(const IData& table, const std::string& column,
                                               const std::string& row) {
    if (!table.HasProperty(column, row)) {
        Fail(table, row, "column " + column + " is missing");
        return std::nullopt;
    }
    return table.GetProperty(column, row);
}

// Both bounds are inclusive: with 1 … 3, the values 1 and 3 pass. A number out of range is
// withheld as well as reported, so later tests work only with values inside it.
std::optional<int> ContentReport::Int(const IData& table, const std::string& column, const std::string& row,
                                      int min, int max) {
    std::optional<std::string> text = Cell(table, column, row);
    if (!text) return std::nullopt;
    int v = 0;
    if (!ConvertTool::TryParseInt(*text, v)) {
        Fail(table, row, column + " '" + *text + "' is not a whole number");
        return std::nullopt;
    }
    if (v < min || v > max) {
        Fail(table, row,
             column + " " + *text + " is outside " + std::to_string(min) + " … " + std::to_string(max));
        return std::nullopt;
    }
    return v;
}

std::optional<float> ContentReport::Float(const IData& table, const std::string& column,
                                          const std::string& row, float min, float max) {
    std::optional<std::string> text = Cell(table, column, row);
    if (!text) return std::nullopt;
    float v = 0.f;
    if (!ConvertTool::TryParseFloat(*text, v)) {
        Fail(table, row, column + " '" + *text + "' is not a number");
        return std::nullopt;
    }
    if (v < min || v > max) {
        Fail(table, row,
             column + " " + *text + " is outside " + ConvertTool::ToText(min) + " … " +
                 ConvertTool::ToText(max));
        return std::nullopt;
    }
    return v;
}

std::optional<bool> ContentReport::Bool(const IData& table, const std::string& column,
                                        const std::string& row) {
    std::optional<std::string> text = Cell(table, column, row);
    if (!text) return std::nullopt;
    bool v = false;
    if (!ConvertTool::TryParseBool(*text, v)) {
        Fail(table, row, column + " '" + *text + "' is not True or False");
        return std::nullopt;
    }
    return v;
}

std::optional<std::vector<int>> ContentReport::IntList(const IData& table, const std::string& column,
                                                       const std::string& row, char split) {
    std::optional<std::string> text = Cell(table, column, row);
    if (!text) return std::nullopt;
    // An empty cell is a valid list of no numbers, so two parallel columns that are both empty
    // agree in length.
    if (text->empty()) return std::vector<int>{};
    std::vector<std::string> bad;
    std::optional<std::vector<int>> list = ConvertTool::StringToAnyTypeArray<int>(*text, split, &bad);
    // One bad piece rejects the whole list, since a shortened one would upset the length
    // comparisons made by callers. Only the first bad piece is quoted: "1|x|y" names x.
    if (!bad.empty()) {
        Fail(table, row, column + " '" + *text + "' holds '" + bad.front() + "', not a whole number");
        return std::nullopt;
    }
    // No list and no bad piece also counts as an empty list.
    return list ? *list : std::vector<int>{};
}

// The return value tells whether the name was found; callers that only want the problem recorded
// may ignore it.
bool ContentReport::Name(names::NameKind kind, const IData& table, const std::string& column,
                         const std::string& row) {
    std::optional<std::string> text = Cell(table, column, row);
    if (!text) return false;
    if (!names::Exists(kind, *text)) {
        Fail(table, row, column + " '" + *text + "' is not a " + KindText(kind) + " of game/models/Names.h");
        return false;
    }
    return true;
}

}  // namespace game
