#pragma once
// The common base of every data table: one text asset under "Data/" read into a flat map from
// column name + "_" + row id to the cell text, with typed reads that never fail.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

// Table text handed to a table's constructor instead of its asset (tests, tools, fuzzing).
struct TableText {
    std::string_view text;
};

class IData {
  public:
    virtual ~IData() = default;

    // Loads the text asset `fileName` ("Data/ModelData", stored as Data/ModelData.csv among the
    // assets). A missing or unreadable file gives an empty table and an error line.
    void InitData(const std::string& fileName);
    // Fills the table from `text` as if it were the asset `fileName`.
    void InitData(const std::string& fileName, std::string_view text);

    // The cell of column `name` in row `id`; "" and the yellow missing-key line when absent.
    virtual std::string GetProperty(const std::string& name, int id) const;
    virtual std::string GetProperty(const std::string& name, const std::string& id) const;

    // Number of data rows loaded.
    int GetDataRow() const { return DataRow; }
    // Does nothing; calling it makes sure the table singleton exists.
    void JustInit() const {}

    // The asset path the table was loaded from.
    const std::string& GetFileName() const { return FileName; }
    // True when the cell exists (no log line).
    bool HasProperty(const std::string& name, const std::string& id) const;
    // Row ids in file order.
    const std::vector<std::string>& GetRowIds() const { return rowIds_; }
    // True when a row of that id was loaded.
    bool HasRow(const std::string& id) const { return rowSet_.count(id) != 0; }
    // Column names in header order.
    const std::vector<std::string>& GetColumns() const { return columns_; }
    // What was wrong with the file itself (repeated row ids or column names), one sentence each.
    const std::vector<std::string>& GetFileFaults() const { return faults_; }

  protected:
    // Typed reads of one cell. A missing cell gives `fallback` (after the missing-key line); a
    // cell that does not parse gives `fallback` with a warning naming table, column and row.
    int ReadInt(const std::string& name, int id, int fallback = 0) const;
    float ReadFloat(const std::string& name, int id, float fallback = 0.f) const;
    // Boolean cells accept "True"/"False" in any letter case.
    bool ReadBool(const std::string& name, int id, bool fallback = false) const;
    // Lists split at `split`; an empty or missing cell gives an empty list, a bad piece reads
    // as 0 (keeping the positions of parallel lists) with a warning.
    std::vector<int> ReadIntList(const std::string& name, int id, char split) const;
    std::vector<float> ReadFloatList(const std::string& name, int id, char split) const;
    std::vector<std::string> ReadTextList(const std::string& name, int id, char split) const;
    // Logs a cell that does not hold the expected form.
    void WarnBadCell(const std::string& name, int id, const std::string& text, const char* expected,
                     const std::string& fallback) const;

    std::unordered_map<std::string, std::string> DataTable;
    std::string FileName;
    int DataRow = 0;

  private:
    // Whether the last GetProperty found nothing (so a typed read does not log twice).
    mutable bool lastLookupMissed_ = false;
    std::vector<std::string> rowIds_;
    std::unordered_set<std::string> rowSet_;
    std::vector<std::string> columns_;
    std::vector<std::string> faults_;
};

}  // namespace game
