/*
 * Turns delimited text into a map of cells keyed by column name and row id, in one pass over the
 * header and one over the rows. The header pass decides which columns are kept, and the row pass
 * relies on that to store or skip each cell. Repeated names and ids are recorded as faults and
 * logged, but reading goes on.
 */
#include "game/data/TableReader.h"

#include <unordered_set>

#include "engine/Log.h"
#include "game/data/ConvertTool.h"

namespace game {

TableContent TableReader::Read(std::string_view text, const std::string& tableName) {
    TableContent table;
    std::vector<std::string_view> rows = ConvertTool::Split(text, '\r');
    std::vector<std::string_view> header = ConvertTool::Split(rows[0], ',');

    // Column j of the file, or empty when its name repeats an earlier one (its cells are dropped).
    std::vector<std::string> columnOf(header.size());
    std::unordered_set<std::string> seenColumns;
    for (size_t j = 1; j < header.size(); ++j) {
        std::string name(header[j]);
        if (!seenColumns.insert(name).second) {
            table.faults.push_back("column " + name + " appears twice; the first one is used");
            engine::Log::Warning(tableName + ": " + table.faults.back());
            // Leaves columnOf[j] empty, which is the mark the cell loop below checks to skip this
            // column.
            continue;
        }
        columnOf[j] = name;
        table.columns.push_back(name);
    }

    std::unordered_set<std::string> seenIds;
    for (size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string_view> cells = ConvertTool::Split(rows[i], ',');
        // A blank line (nothing but white space before the first comma) is no row.
        std::string id(ConvertTool::Trim(cells[0]));
        if (id.empty()) continue;
        if (!seenIds.insert(id).second) {
            table.faults.push_back("row " + id + " appears twice; the first one is used");
            engine::Log::Warning(tableName + ": " + table.faults.back());
            // Skipping before the id is recorded and counted keeps dataRow equal to the size of
            // rowIds.
            continue;
        }
        if (cells.size() < header.size()) {
            engine::Log::Warning(tableName + ": row " + id + " has " + std::to_string(cells.size()) +
                                 " cells but the header has " + std::to_string(header.size()) +
                                 "; the missing cells are absent");
        }
        table.rowIds.push_back(id);
        ++table.dataRow;
        // Bounds the loop for short and long rows alike. With 10 header cells, a row of 7 stores
        // columns 1 to 6, and a row of 12 has its last two cells ignored without a warning.
        size_t n = std::min(cells.size(), header.size());
        for (size_t j = 1; j < n; ++j) {
            if (columnOf[j].empty()) continue;
            table.cells.emplace(columnOf[j] + "_" + id, std::string(cells[j]));
        }
    }
    return table;
}

}  // namespace game
