// The table text format: row and cell splitting, ids, blank rows and the missing-key line.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "game/data/IData.h"

namespace game {
namespace {

// A table loaded straight from text, with its protected typed reads opened up for the tests.
class TextTable : public IData {
  public:
    // Parses the given text under the given name without reading an asset. The name appears in the
    // log lines that the tests look for.
    explicit TextTable(std::string_view text, const std::string& name = "Data/TestData") {
        InitData(name, text);
    }
    using IData::ReadBool;
    using IData::ReadFloat;
    using IData::ReadInt;
    using IData::ReadIntList;
    using IData::ReadTextList;
};

struct RowsCase {
    const char* label;
    std::string text;
    int dataRow;
};

class TableRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(TableRows, CountsOnlyDataRows) {
    const RowsCase& c = GetParam();
    TextTable t(c.text);
    EXPECT_EQ(t.GetDataRow(), c.dataRow) << c.label;
}

// Rows are split at the carriage return. With CR LF, the line feed is left at the start of the
// next row, where trimming removes it. Text with line feeds alone is never split, so all of it
// becomes the header and no data row remains.
INSTANTIATE_TEST_SUITE_P(
    Files, TableRows,
    ::testing::Values(RowsCase{"crlf with final line end", "Id,A,B\r\n1,x,y\r\n2,z,w\r\n", 2},
                      RowsCase{"crlf without final line end", "Id,A,B\r\n1,x,y\r\n2,z,w", 2},
                      RowsCase{"cr only", "Id,A,B\r1,x,y\r2,z,w\r", 2},
                      RowsCase{"blank line between rows", "Id,A,B\r\n1,x,y\r\n\r\n2,z,w\r\n", 2},
                      RowsCase{"lf only reads as one header row", "Id,A,B\n1,x,y\n2,z,w\n", 0},
                      RowsCase{"header only", "Id,A,B\r\n", 0}, RowsCase{"empty text", "", 0},
                      RowsCase{"row of blanks is blank", "Id,A\r\n1,x\r\n  \r\n", 1}),
    [](const auto& param) {
        // Test names cannot contain blanks, so "cr only" becomes "cr_only". The labels must stay
        // different after this change.
        std::string n = param.param.label;
        for (char& ch : n) {
            // The cast is needed because isalnum is undefined for negative char values.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(TableLoader, FinalLineEndChangesNothing) {
    TextTable with("Id,A\r\n1,x\r\n2,y\r\n");
    TextTable without("Id,A\r\n1,x\r\n2,y");
    EXPECT_EQ(with.GetProperty("A", 2), without.GetProperty("A", 2));
    EXPECT_EQ(with.GetRowIds(), without.GetRowIds());
}

TEST(TableLoader, RowsAfterABlankLineStillLoad) {
    TextTable t("Id,A\r\n1,x\r\n\r\n2,y\r\n3,z\r\n");
    EXPECT_EQ(t.GetProperty("A", 3), "z");
    EXPECT_EQ(t.GetDataRow(), 3);
}

TEST(TableLoader, IdsAreTrimmedCellsAreNot) {
    // Rows are found by the trimmed id, as a number or as text, but cell values keep their blanks.
    TextTable t("Id,A,B\r\n 7, 7,x \r\n");
    EXPECT_EQ(t.GetProperty("A", 7), " 7");
    EXPECT_EQ(t.GetProperty("B", "7"), "x ");
    // The second row's id carries the line feed of the CR LF before it.
    TextTable u("Id,A\r\n1,a\r\n7,b\r\n");
    EXPECT_EQ(u.GetProperty("A", 7), "b");
}

TEST(TableLoader, ColumnNamesAreExactAndCaseSensitive) {
    // The header has two columns that differ by a leading blank, and neither hides the other.
    TextTable t("Id,Speed, Speed\r\n1,10,20\r\n");
    engine::LogCapture log;
    EXPECT_EQ(t.GetProperty("Speed", 1), "10");
    EXPECT_EQ(t.GetProperty(" Speed", 1), "20");
    EXPECT_EQ(t.GetProperty("speed", 1), "");
    EXPECT_TRUE(log.Contains("is missing!"));
}

TEST(TableLoader, MissingKeyLogsTheYellowLine) {
    TextTable t("Id,Speed\r\n1,10\r\n", "Data/ModelData");
    engine::LogCapture log;
    EXPECT_EQ(t.GetProperty("Speed", 99), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    // Logged as plain information; the yellow comes from the markup in the text.
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text,
              "<color=yellow>This File : Data/ModelData key : 99 and Speed is missing! Please Check Data "
              "File.</color>");
}

TEST(TableLoader, LfOnlyFileMissesEveryKey) {
    // The text is one long header row, so there is no row 1 to find.
    TextTable t("Id,A\n1,x\n");
    engine::LogCapture log;
    EXPECT_EQ(t.GetProperty("A", 1), "");
    EXPECT_TRUE(log.Contains("is missing!"));
}

TEST(TableLoader, ExtraCellsAreIgnoredShortRowsAreLogged) {
    engine::LogCapture log;
    // Row lengths are checked while loading, so the capture has to exist before the table does.
    TextTable t("Id,A,B\r\n1,x,y,z\r\n2,only\r\n");
    EXPECT_EQ(t.GetProperty("B", 1), "y");
    EXPECT_EQ(t.GetProperty("A", 2), "only");
    EXPECT_TRUE(log.Contains("Data/TestData: row 2 has 2 cells but the header has 3"));
    // The cell that the short row lacks reads as empty text.
    EXPECT_EQ(t.GetProperty("B", 2), "");
}

TEST(TableLoader, RepeatedIdKeepsTheFirstRow) {
    engine::LogCapture log;
    // The second row with id 1 is dropped and logged, and does not count as a data row.
    TextTable t("Id,A\r\n1,first\r\n1,second\r\n");
    EXPECT_EQ(t.GetProperty("A", 1), "first");
    EXPECT_EQ(t.GetDataRow(), 1);
    EXPECT_TRUE(log.Contains("row 1 appears twice"));
}

TEST(TableLoader, MissingAssetGivesAnEmptyTable) {
    engine::LogCapture log;
    IData t;
    // Without text, InitData loads the named asset. If that fails, the table is empty but can
    // still be asked for its row count.
    t.InitData("Data/NoSuchTable");
    EXPECT_EQ(t.GetDataRow(), 0);
    EXPECT_TRUE(log.Contains("Data/NoSuchTable cannot be read"));
}

// One cell text with the results of reading it as int and as float, and whether each read should
// log a bad cell.
struct CellCase {
    const char* cell;
    int asInt;
    float asFloat;
    bool intBad;
    bool floatBad;
};

class TypedCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(TypedCells, ParseOrFallBackWithALine) {
    const CellCase& c = GetParam();
    TextTable t(std::string("Id,V\r\n1,") + c.cell + "\r\n");
    engine::LogCapture log;
    // The fallback is -1, which none of the readable cells holds, so a result of -1 always means
    // that parsing failed.
    EXPECT_EQ(t.ReadInt("V", 1, -1), c.asInt) << c.cell;
    EXPECT_EQ(log.Contains("Data/TestData: column V, row 1 holds"), c.intBad) << c.cell;
    // Cleared so that a line from the int read cannot pass for one from the float read.
    log.Clear();
    EXPECT_FLOAT_EQ(t.ReadFloat("V", 1, -1.f), c.asFloat) << c.cell;
    EXPECT_EQ(log.Contains("Data/TestData: column V, row 1 holds"), c.floatBad) << c.cell;
}

// An int read needs a whole number in full: 2.5 is not cut to 2, and 3000000000 is above
// 2147483647, so it falls back and does not wrap. "nan" is refused even as a float, and "1.5.2" is
// not read as far as 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cells, TypedCells,
    ::testing::Values(CellCase{"42", 42, 42.f, false, false}, CellCase{" -7 ", -7, -7.f, false, false},
                      CellCase{"+3", 3, 3.f, false, false}, CellCase{"2.5", -1, 2.5f, true, false},
                      CellCase{"1e2", -1, 100.f, true, false}, CellCase{"", -1, -1.f, true, true},
                      CellCase{"fast", -1, -1.f, true, true}, CellCase{"3000000000", -1, 3e9f, true, false},
                      CellCase{"nan", -1, -1.f, true, true}, CellCase{"1.5.2", -1, -1.f, true, true}));

TEST(TableLoader, MissingCellFallsBackWithOnlyTheMissingLine) {
    TextTable t("Id,V\r\n1,5\r\n");
    engine::LogCapture log;
    // With no row 2 there is no cell to parse, so the fallback comes with the missing-key line and
    // no second line about a bad number.
    EXPECT_EQ(t.ReadInt("V", 2, 150), 150);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("is missing!"));
}

TEST(TableLoader, BoolCellsUseTheLenientParse) {
    TextTable t("Id,V\r\n1,True\r\n2, false \r\n3,TRUE\r\n4,yes\r\n");
    EXPECT_TRUE(t.ReadBool("V", 1));
    // The fallback is true here, so a false result proves that the cell was parsed, blanks
    // included.
    EXPECT_FALSE(t.ReadBool("V", 2, true));
    EXPECT_TRUE(t.ReadBool("V", 3));
    engine::LogCapture log;
    EXPECT_FALSE(t.ReadBool("V", 4));
    EXPECT_TRUE(log.Contains("not True or False"));
}

TEST(TableLoader, ListCellsKeepPositionsOfBadPieces) {
    TextTable t("Id,L,E\r\n1,1|x|3,\r\n");
    engine::LogCapture log;
    // The bad piece becomes 0 and is not removed, so 3 keeps index 2. Lists that are paired by
    // position depend on this.
    EXPECT_EQ(t.ReadIntList("L", 1, '|'), (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(log.Contains("column L, row 1 holds '1|x|3'"));
    // An empty cell is an empty list, not a list with one 0.
    EXPECT_TRUE(t.ReadIntList("E", 1, '|').empty());
    EXPECT_EQ(t.ReadTextList("L", 1, '|'), (std::vector<std::string>{"1", "x", "3"}));
}

}  // namespace
}  // namespace game
