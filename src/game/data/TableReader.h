#pragma once
// Reads the game's table text: rows split at carriage returns, cells at commas, a header row of
// column names, the trimmed first cell of each later row as its id. Cells are kept untrimmed.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// One table read from text.
struct TableContent {
    // Cell text by column name + "_" + row id.
    std::unordered_map<std::string, std::string> cells;
    // Column names in header order (header cell 0, the id column, is not one of them).
    std::vector<std::string> columns;
    // Row ids in file order.
    std::vector<std::string> rowIds;
    // Number of data rows loaded (blank rows not counted).
    int dataRow = 0;
    // Faults of the file, one sentence each ("row 3 appears twice; the first one is used").
    std::vector<std::string> faults;
};

class TableReader {
  public:
    // Reads `text`; faults of the file (short rows, repeated ids or column names) are logged as
    // warnings naming `tableName` and the first occurrence wins.
    static TableContent Read(std::string_view text, const std::string& tableName);
};

}  // namespace game
