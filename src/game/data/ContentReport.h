#pragma once
// The content check's notebook: reads cells without disturbing the log and writes down every
// problem with the table, row and column it was found in.

#include <optional>
#include <string>
#include <vector>

#include "game/data/Names.h"

namespace game {

class IData;

class ContentReport {
  public:
    // Notes a problem of `table`'s row `row`.
    void Fail(const IData& table, const std::string& row, const std::string& what);
    // Notes a problem of the content as a whole.
    void Fail(const std::string& what);

    // The cell, or nothing (with a problem) when the row has no such cell.
    std::optional<std::string> Cell(const IData& table, const std::string& column, const std::string& row);
    // The cell as a whole number within [min, max]; nothing (with a problem) otherwise.
    std::optional<int> Int(const IData& table, const std::string& column, const std::string& row, int min,
                           int max);
    // The cell as a number within [min, max].
    std::optional<float> Float(const IData& table, const std::string& column, const std::string& row,
                               float min, float max);
    // The cell as "True"/"False" (any letter case).
    std::optional<bool> Bool(const IData& table, const std::string& column, const std::string& row);
    // The cell as a list of whole numbers split at `split` (an empty cell is an empty list).
    std::optional<std::vector<int>> IntList(const IData& table, const std::string& column,
                                            const std::string& row, char split);
    // True when the cell names a known name of that kind (a problem otherwise).
    bool Name(names::NameKind kind, const IData& table, const std::string& column, const std::string& row);

    // Every problem noted, in the order found.
    const std::vector<std::string>& Problems() const { return problems_; }

  private:
    std::vector<std::string> problems_;
};

}  // namespace game
