/*
 * Checks the path from level text to numbers: the CSV reader splits text into a grid of optional
 * strings, and the grid conversion turns those into integers. The line cases pin the quoting and
 * line-end rules, and the later tests pin grid sizes, blank lines, the row limit and which texts
 * count as integers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/csv_reader.h"
#include "board/grid_conversion.h"
#include "board/level_file.h"

namespace {

using board::CSVReader;

struct LineCase {
    const char* name;
    std::string line;
    std::vector<std::string> fields;  // as stored, quote pairs folded
};

class CsvLineTest : public ::testing::TestWithParam<LineCase> {};

// Collects only the cells that hold a value, because the grid is wider than the line. A cell that
// is present but empty still counts as a field, which is how a trailing comma differs from a
// carriage return.
TEST_P(CsvLineTest, SplitsFieldsAsTheGrammarSays) {
    const LineCase& c = GetParam();
    const board::StringGrid grid = CSVReader::readCSV(c.line);
    std::vector<std::string> fields;
    for (int x = 0; x < grid.fieldCount(); ++x) {
        if (const auto& cell = grid.at(x, 0)) fields.push_back(*cell);
    }
    EXPECT_EQ(fields, c.fields);
}

// The name of each case becomes part of its test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Grammar, CsvLineTest,
    ::testing::Values(
        LineCase{"CarriageReturnAddsEmptyField", "3,,7\r", {"3", "", "7", ""}},
        LineCase{"TrailingCommaAddsNothing", "1,2,", {"1", "2"}},
        LineCase{"LeadingCommaGivesEmptyFirst", ",5,6", {"", "5", "6"}},
        LineCase{"QuotedFieldFoldsPairs", "\"a\"\"b\",4", {"a\"b", "4"}},
        LineCase{"QuotedFieldKeepsCommas", "\"x,y\",2", {"x,y", "2"}},
        LineCase{"TwoQuotesAreAPlainField", "\"\",1", {"\"", "1"}},
        LineCase{"UnclosedQuoteIsPlain", "\"ab,c", {"\"ab", "c"}},
        LineCase{"SpacesStayInPlainFields", " 12 , -3", {" 12 ", " -3"}},
        LineCase{"EmptyLineHasNoField", "", {}},
        LineCase{"OnlyCarriageReturn", "\r", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, GridHasOneSpareFieldAndLine) {
    const board::StringGrid grid = CSVReader::readCSV("1,2,3\n4\n");
    // Three lines (the final line feed makes an empty last one), widest line 3 fields.
    EXPECT_EQ(grid.fieldCount(), 4);
    EXPECT_EQ(grid.lineCount(), 4);
    EXPECT_EQ(grid.at(0, 1).value_or("?"), "4");
    EXPECT_FALSE(grid.at(1, 1).has_value());
    // The empty last line has no field at all, not one empty field.
    EXPECT_FALSE(grid.at(0, 2).has_value());
}

// A blank line keeps its row, filled with zeros, so the rows after it do not shift up. The string
// grid's spare line does not become a row.
TEST(CsvReader, BlankLinesCountAsLines) {
    const board::IntGrid grid = board::GridConversion::levelGrid(CSVReader::readCSV("1,2\n\n3,4"), 16, "t");
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.at(1, 0), 0);
    EXPECT_EQ(grid.at(2, 1), 4);
}

// Every cell holds its line number, so a 15 in the last row shows that the first 16 of the 20
// lines were kept.
TEST(CsvReader, LevelGridKeepsSixteenLines) {
    std::string text;
    for (int line = 0; line < 20; ++line) {
        for (int f = 0; f < 30; ++f) text += std::to_string(line) + (f < 29 ? "," : "");
        text += "\r\n";
    }
    const board::LevelFile file = board::LevelFile::fromText(text, "TowerTemplates/td1 - 1");
    EXPECT_EQ(file.grid.rows(), 16);
    EXPECT_EQ(file.grid.columns(), 31);  // 30 fields and the carriage return's empty one
    EXPECT_EQ(file.grid.at(15, 29), 15);
    EXPECT_EQ(file.grid.at(15, 30), 0);
}

// An empty value means the text must be rejected.
struct IntCase {
    const char* text;
    std::optional<int> value;
};

// Spaces around the number and one leading sign are accepted, but not a space after the sign. A
// number too large for int is rejected, not wrapped or clamped.
TEST(GridConversion, ReadsDecimalIntegersOnly) {
    const IntCase cases[] = {{"12", 12},          {"  -7 ", -7},        {"+5", 5},          {"007", 7},
                             {"1.5", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}, {"99999999999", std::nullopt},
                             {"- 3", std::nullopt}, {"+-3", std::nullopt}};
    for (const IntCase& c : cases) EXPECT_EQ(board::GridConversion::parseInt(c.text), c.value) << c.text;
}

}  // namespace
