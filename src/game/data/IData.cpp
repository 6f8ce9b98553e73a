/*
 * Loads one CSV table into a flat map and answers typed reads on it. InitData fetches and parses
 * the text and replaces the table's state; after that GetProperty finds a cell by its joined
 * column and row key, and the Read methods convert the text it returns. The lookups and the number
 * and boolean reads share lastLookupMissed_, so a reader has to test it right after its own
 * lookup.
 */
#include "game/data/IData.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/ConvertTool.h"
#include "game/data/TableReader.h"

namespace game {

void IData::InitData(const std::string& fileName) {
    std::string path = engine::Files::AssetPath(fileName + ".csv");
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        engine::Log::Error("Data table " + fileName + " cannot be read from " + path +
                           "; the table is empty");
        // Filling from empty text still sets FileName and replaces whatever an earlier load left
        // behind.
        InitData(fileName, std::string_view{});
        return;
    }
    InitData(fileName, *text);
}

void IData::InitData(const std::string& fileName, std::string_view text) {
    FileName = fileName;
    TableContent content = TableReader::Read(text, fileName);
    DataTable = std::move(content.cells);
    DataRow = content.dataRow;
    rowIds_ = std::move(content.rowIds);
    // Built from rowIds_ because content.rowIds has just been moved from.
    rowSet_ = std::unordered_set<std::string>(rowIds_.begin(), rowIds_.end());
    columns_ = std::move(content.columns);
    faults_ = std::move(content.faults);
}

// The typed reads call this int form, so a subclass that overrides it also changes which row they
// read.
std::string IData::GetProperty(const std::string& name, int id) const {
    return GetProperty(name, std::to_string(id));
}

std::string IData::GetProperty(const std::string& name, const std::string& id) const {
    // Column RunSpeed and row 101 give the key RunSpeed_101.
    auto it = DataTable.find(name + "_" + id);
    if (it != DataTable.end()) {
        lastLookupMissed_ = false;
        return it->second;
    }
    // A cell that exists but is empty also returns "", so only this flag tells the two cases
    // apart.
    lastLookupMissed_ = true;
    engine::Log::Info("<color=yellow>This File : " + FileName + " key : " + id + " and " + name +
                      " is missing! Please Check Data File.</color>");
    return "";
}

bool IData::HasProperty(const std::string& name, const std::string& id) const {
    return DataTable.count(name + "_" + id) != 0;
}

void IData::WarnBadCell(const std::string& name, int id, const std::string& text, const char* expected,
                        const std::string& fallback) const {
    engine::Log::Warning(FileName + ": column " + name + ", row " + std::to_string(id) + " holds '" + text +
                         "', not " + expected + "; using " + fallback);
}

// An absent cell returns the fallback before any parsing; an existing one, even if empty, goes to
// the parser.
int IData::ReadInt(const std::string& name, int id, int fallback) const {
    std::string text = GetProperty(name, id);
    if (lastLookupMissed_) return fallback;
    int v = 0;
    if (ConvertTool::TryParseInt(text, v)) return v;
    WarnBadCell(name, id, text, "a whole number", std::to_string(fallback));
    return fallback;
}

float IData::ReadFloat(const std::string& name, int id, float fallback) const {
    std::string text = GetProperty(name, id);
    if (lastLookupMissed_) return fallback;
    float v = 0.f;
    if (ConvertTool::TryParseFloat(text, v)) return v;
    WarnBadCell(name, id, text, "a number", ConvertTool::ToText(fallback));
    return fallback;
}

bool IData::ReadBool(const std::string& name, int id, bool fallback) const {
    std::string text = GetProperty(name, id);
    if (lastLookupMissed_) return fallback;
    bool v = false;
    if (ConvertTool::TryParseBool(text, v)) return v;
    WarnBadCell(name, id, text, "True or False", fallback ? "True" : "False");
    return fallback;
}

namespace {

template <typename T>
std::vector<T> ReadList(const std::string& text, char split, std::vector<std::string>& bad) {
    // A split that yields no list becomes an empty vector, so the callers need not handle the
    // optional.
    std::optional<std::vector<T>> list = ConvertTool::StringToAnyTypeArray<T>(text, split, &bad);
    return list ? std::move(*list) : std::vector<T>{};
}

}  // namespace

std::vector<int> IData::ReadIntList(const std::string& name, int id, char split) const {
    std::string text = GetProperty(name, id);
    std::vector<std::string> bad;
    std::vector<int> list = ReadList<int>(text, split, bad);
    // One warning covers the cell and names only its first bad piece: "1|x|3|y" split at '|' reads
    // as 1, 0, 3, 0 and reports x.
    if (!bad.empty()) WarnBadCell(name, id, text, "a list of whole numbers", "0 for '" + bad.front() + "'");
    return list;
}

std::vector<float> IData::ReadFloatList(const std::string& name, int id, char split) const {
    std::string text = GetProperty(name, id);
    std::vector<std::string> bad;
    std::vector<float> list = ReadList<float>(text, split, bad);
    if (!bad.empty()) WarnBadCell(name, id, text, "a list of numbers", "0 for '" + bad.front() + "'");
    return list;
}

std::vector<std::string> IData::ReadTextList(const std::string& name, int id, char split) const {
    std::string text = GetProperty(name, id);
    std::vector<std::string> bad;
    // Pieces stay text, and whatever lands in bad is dropped without a warning.
    return ReadList<std::string>(text, split, bad);
}

}  // namespace game
