/*
 * Feeds script text to app::parseScript and checks the commands that come back, or the error and
 * its line when the text is malformed. Two tables drive most of the checks: one holds single lines
 * that must parse, the other holds scripts that must fail. Commands whose results need a list, a
 * date, stars or a screen size have tests of their own, as does the counting of lines. The tests
 * read nothing but the returned result, so no engine, scene or host is set up and they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/script/scenario_script.h"

namespace {

using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

// A line that must parse, with the fields expected from it. Fields the command does not use are
// expected at zero or empty, so a row also checks that the parser leaves them alone: "tap 640 360"
// expects x 640 and y 360, but seconds, row and column at 0. Rows are filled by position, so a new
// field has to go at the end or every row must change.
struct GoodCase {
    const char* line;
    Kind kind;
    double seconds;
    float x, y;
    // Commands that take a single column leave the row at 0: "turn-to 7" gives row 0, column 7,
    // while "tap-cell 3 29" gives row 3, column 29.
    int row, column;
    // The command's first word or free text: an object name, a pref key, a file name, a queue tag,
    // or a mode such as "offline".
    const char* name;
    // Kept as the text in the script, even for numbers: "set-pref speed float -1.5" expects
    // "-1.5". For queue it is the on or off after the tag.
    const char* value;
};

// Carries no state of its own; it ties the TEST_P body to its table, so each row runs and fails as
// a separate test.
class ScriptParserGoodLines : public ::testing::TestWithParam<GoodCase> {};

// The numbers are taken two at a time as row and column, so "4 20 4 21 5 21" becomes three cells,
// in the order written. The order matters because it is the path the swipe follows.
TEST(ScriptParser, SwipeCellsReadsItsCellsInOrder) {
    const app::ScriptParseResult result = app::parseScript("swipe-cells 4 20 4 21 5 21\nswipe-cells 0 3\n");
    ASSERT_TRUE(result.ok()) << result.error;
    // An ASSERT, because the lines below index the list and would read past its end if a command
    // were lost.
    ASSERT_EQ(result.commands.size(), 2u);
    EXPECT_EQ(result.commands[0].kind, Kind::SwipeCells);
    EXPECT_EQ(result.commands[0].cells, (std::vector<std::pair<int, int>>{{4, 20}, {4, 21}, {5, 21}}));
    // One pair is the shortest swipe accepted. No cells at all, or an odd count of numbers, is an
    // error in the table of bad lines.
    EXPECT_EQ(result.commands[1].cells, (std::vector<std::pair<int, int>>{{0, 3}}));
    // True for a command that needs the game running; the set-up commands wins and size are
    // checked for the opposite below.
    EXPECT_TRUE(result.commands[0].startsGame());
    EXPECT_STREQ(app::commandName(Kind::SwipeCells), "swipe-cells");
}

// Parses each row as a whole script and compares every field of the single command it must give.
TEST_P(ScriptParserGoodLines, ReadsTheCommandAndItsArguments) {
    const GoodCase& c = GetParam();
    const app::ScriptParseResult result = app::parseScript(c.line);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 1u);
    const ScriptCommand& cmd = result.commands[0];
    EXPECT_EQ(cmd.kind, c.kind);
    // The script is one line, so the number is 1 even for the row that starts with spaces;
    // counting starts at 1, not 0.
    EXPECT_EQ(cmd.line, 1);
    EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
    EXPECT_FLOAT_EQ(cmd.x, c.x);
    EXPECT_FLOAT_EQ(cmd.y, c.y);
    EXPECT_EQ(cmd.row, c.row);
    EXPECT_EQ(cmd.column, c.column);
    EXPECT_EQ(cmd.name, c.name);
    EXPECT_EQ(cmd.value, c.value);
}

// Several rows pin down edge cases. Free text keeps its inner spacing, so "OnGrid  COL3" and "Ann
// Lee" hold both spaces, and a file name may contain a space. A text pref may be empty. A # after
// a space starts a comment, as in "  wait 1   # a comment", but a # inside a word stays, as in
// "a#b". The clock row with a date checks just the kind, since the table has no date field;
// ClockSetKeepsTheDateAndTime reads the date itself.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ScriptParserGoodLines,
    ::testing::Values(GoodCase{"wait 2.5", Kind::Wait, 2.5, 0, 0, 0, 0, "", ""},
                      GoodCase{"wait 0", Kind::Wait, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"down 10 20", Kind::Down, 0, 10, 20, 0, 0, "", ""},
                      GoodCase{"move 10.5 -3", Kind::Move, 0, 10.5f, -3, 0, 0, "", ""},
                      GoodCase{"up 1 2", Kind::Up, 0, 1, 2, 0, 0, "", ""},
                      GoodCase{"tap 640 360", Kind::Tap, 0, 640, 360, 0, 0, "", ""},
                      GoodCase{"tap-object OnGrid  COL3", Kind::TapObject, 0, 0, 0, 0, 0, "OnGrid  COL3", ""},
                      GoodCase{"turn-to 7", Kind::TurnTo, 0, 0, 0, 0, 7, "", ""},
                      GoodCase{"tap-cell 3 29", Kind::TapCell, 0, 0, 0, 3, 29, "", ""},
                      GoodCase{"cell 0 0", Kind::Cell, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"state", Kind::State, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"back", Kind::Back, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"focus lost", Kind::FocusLost, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"focus gained", Kind::FocusGained, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"quit-app", Kind::QuitApp, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"clock +3600", Kind::ClockAdvance, 3600, 0, 0, 0, 0, "", ""},
                      GoodCase{"clock 2026-03-01T08:30:00", Kind::ClockSet, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"pref Lifes", Kind::Pref, 0, 0, 0, 0, 0, "Lifes", ""},
                      GoodCase{"set-pref Lifes int 3", Kind::SetPref, 0, 0, 0, 0, 0, "Lifes", "3"},
                      GoodCase{"set-pref speed float -1.5", Kind::SetPref, 0, 0, 0, 0, 0, "speed", "-1.5"},
                      GoodCase{"set-pref name text Ann  Lee", Kind::SetPref, 0, 0, 0, 0, 0, "name", "Ann  Lee"},
                      GoodCase{"set-pref empty text", Kind::SetPref, 0, 0, 0, 0, 0, "empty", ""},
                      GoodCase{"scene", Kind::Scene, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"find Main Camera", Kind::Find, 0, 0, 0, 0, 0, "Main Camera", ""},
                      GoodCase{"text timeText", Kind::Text, 0, 0, 0, 0, 0, "timeText", ""},
                      GoodCase{"rect Fill Area", Kind::Rect, 0, 0, 0, 0, 0, "Fill Area", ""},
                      GoodCase{"pose Drimsel_Button24", Kind::Pose, 0, 0, 0, 0, 0, "Drimsel_Button24", ""},
                      GoodCase{"screenshot out dir/shot 1.png", Kind::Screenshot, 0, 0, 0, 0, 0, "out dir/shot 1.png", ""},
                      GoodCase{"quit", Kind::Quit, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"network offline", Kind::Network, 0, 0, 0, 0, 0, "offline", ""},
                      GoodCase{"ad-next unready", Kind::AdNext, 0, 0, 0, 0, 0, "unready", ""},
                      GoodCase{"audio", Kind::Audio, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"queue", Kind::Queue, 0, 0, 0, 0, 0, "", ""},
                      GoodCase{"queue StarBottle off", Kind::Queue, 0, 0, 0, 0, 0, "StarBottle", "off"},
                      GoodCase{"queue-due LevelWindow", Kind::QueueDue, 0, 0, 0, 0, 0, "LevelWindow", ""},
                      GoodCase{"  wait 1   # a comment", Kind::Wait, 1, 0, 0, 0, 0, "", ""},
                      GoodCase{"find a#b", Kind::Find, 0, 0, 0, 0, 0, "a#b", ""}));

// The star count may be left out and is then 3, as "wins main 6" shows. When given it must be 1, 2
// or 3, and the table of bad lines tries 4.
TEST(ScriptParser, WinsReadsTheMapTheLastLevelAndTheStars) {
    struct Case {
        const char* line;
        const char* map;
        int count, stars;
    };
    // 10000 is the highest level accepted; 10001 is refused in the table of bad lines, so the two
    // rows together fix the limit.
    for (const Case& c : {Case{"wins main 6", "main", 6, 3}, Case{"wins se 2 1", "se", 2, 1},
                          Case{"wins dlc 10000 2", "dlc", 10000, 2}}) {
        const auto result = app::parseScript(c.line);
        ASSERT_TRUE(result.ok()) << c.line << ": " << result.error;
        const ScriptCommand& cmd = result.commands[0];
        EXPECT_EQ(cmd.kind, Kind::Wins) << c.line;
        EXPECT_EQ(cmd.name, c.map) << c.line;
        EXPECT_EQ(cmd.count, c.count) << c.line;
        EXPECT_EQ(cmd.stars, c.stars) << c.line;
        EXPECT_FALSE(cmd.startsGame()) << "a set-up command";
    }
}

// The second line sits on both limits, 320 for the smallest side and 16384 for the largest, and
// must still parse; 319 is refused in the table of bad lines. The script also ends without a
// newline, and its last line is read all the same.
TEST(ScriptParser, SizeReadsTheWidthAndHeight) {
    const auto result = app::parseScript("size 720x1600\nsize 320x16384");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.commands[0].kind, Kind::Size);
    EXPECT_EQ(result.commands[0].width, 720);
    EXPECT_EQ(result.commands[0].height, 1600);
    EXPECT_EQ(result.commands[1].width, 320);
    EXPECT_EQ(result.commands[1].height, 16384);
    EXPECT_FALSE(result.commands[0].startsGame()) << "before the first wait it sets the starting screen";
}

// All six parts have different values, so a parser that swapped two of them, such as month and
// day, would fail here.
TEST(ScriptParser, ClockSetKeepsTheDateAndTime) {
    const auto result = app::parseScript("clock 2026-03-01T08:30:05");
    ASSERT_TRUE(result.ok());
    const engine::DateTime& d = result.commands[0].when;
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hour, 8);
    EXPECT_EQ(d.minute, 30);
    EXPECT_EQ(d.second, 5);
}

TEST(ScriptParser, CommentsBlankLinesAndLineNumbers) {
    const auto result = app::parseScript("# setup\r\n\nset-pref a int 1\n   \nwait 1\r\n# end\nquit");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].line, 3);
    EXPECT_EQ(result.commands[1].line, 5);
    EXPECT_EQ(result.commands[2].line, 7);
    // The line ends in \r\n in the script, and the kept source must not carry the \r, as the
    // runner quotes this text in its errors.
    EXPECT_EQ(result.commands[1].source, "wait 1");
}

// A script that must fail, the line it fails on, and a piece of the message.
struct BadCase {
    const char* script;
    // Also gives the number of commands expected before the failure, line - 1. The lines ahead of
    // the bad one must therefore each be a command: with the bad line third, two commands are
    // expected, and a blank or comment line among them would break the count.
    int line;
    // Only part of the message is compared, so the wording around it may change without touching
    // the table.
    const char* fragment;
};

class ScriptParserBadLines : public ::testing::TestWithParam<BadCase> {};

// The line number has to appear twice, as a number in errorLine and inside the message, because
// the message is what a user of the script sees.
TEST_P(ScriptParserBadLines, StopsAtTheLineAndNamesIt) {
    const BadCase& c = GetParam();
    const app::ScriptParseResult result = app::parseScript(c.script);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errorLine, c.line);
    EXPECT_NE(result.error.find("line " + std::to_string(c.line)), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    // What came before the bad line is kept, so the run can go as far as it.
    EXPECT_EQ(result.commands.size(), static_cast<std::size_t>(c.line - 1));
}

// The rows cover unknown names, missing, extra and unreadable arguments, and values out of range.
// Command names are case-sensitive, so "WAIT 1" is unknown. "nan" and "inf" are refused as seconds
// although number-reading functions often accept them. 99999999999 is made of digits but does not
// fit a 32-bit int, so it fails like 1.5 does. A bare "queue" is valid, yet "queue Store" without
// on or off is not.
INSTANTIATE_TEST_SUITE_P(
    MalformedAndUnknown, ScriptParserBadLines,
    ::testing::Values(BadCase{"jump 3", 1, "unknown command \"jump\""},
                      BadCase{"wait 1\nWAIT 1", 2, "unknown command"},
                      BadCase{"wait", 1, "malformed \"wait\""},
                      BadCase{"wait soon", 1, "seconds"},
                      BadCase{"wait -1", 1, "seconds"},
                      BadCase{"wait 1 2", 1, "malformed"},
                      BadCase{"wait nan", 1, "seconds"},
                      BadCase{"wait inf", 1, "seconds"},
                      BadCase{"tap 10", 1, "X Y"},
                      BadCase{"down ten 20", 1, "X Y"},
                      BadCase{"move 1 2 3", 1, "X Y"},
                      BadCase{"tap-object", 1, "object name"},
                      BadCase{"text", 1, "object name"},
                      BadCase{"rect   ", 1, "object name"},
                      BadCase{"pose", 1, "object name"},
                      BadCase{"turn-to -1", 1, "column"},
                      BadCase{"tap-cell 1", 1, "row and a column"},
                      BadCase{"cell a b", 1, "row and a column"},
                      BadCase{"swipe-cells", 1, "R C R C"},
                      BadCase{"swipe-cells 4", 1, "R C R C"},
                      BadCase{"swipe-cells 4 5 6", 1, "R C R C"},
                      BadCase{"swipe-cells 4 -5", 1, "rows and columns"},
                      BadCase{"state now", 1, "no arguments"},
                      BadCase{"focus", 1, "lost or gained"},
                      BadCase{"focus away", 1, "lost or gained"},
                      BadCase{"clock", 1, "+SECONDS"},
                      BadCase{"clock +", 1, "seconds after the +"},
                      BadCase{"clock tomorrow", 1, "YYYY-MM-DD"},
                      BadCase{"pref", 1, "one key"},
                      BadCase{"set-pref a", 1, "int|float|text"},
                      BadCase{"set-pref a int", 1, "int|float|text"},
                      BadCase{"set-pref a int 1.5", 1, "whole number"},
                      BadCase{"set-pref a int 99999999999", 1, "whole number"},
                      BadCase{"set-pref a float x", 1, "number after float"},
                      BadCase{"set-pref a bool 1", 1, "int, float or text"},
                      BadCase{"scene 1", 1, "no arguments"},
                      BadCase{"screenshot", 1, "file name"},
                      BadCase{"wins", 1, "wins main|se|dlc N"},
                      BadCase{"wins moon 3", 1, "main, se or dlc"},
                      BadCase{"wins main 0", 1, "level from 1"},
                      BadCase{"wins main 10001", 1, "level from 1"},
                      BadCase{"wins main 3 4", 1, "1, 2 or 3 stars"},
                      BadCase{"wins main 3 2 1", 1, "wins main|se|dlc N"},
                      BadCase{"network", 1, "online or offline"},
                      BadCase{"network down", 1, "online or offline"},
                      BadCase{"ad-next skipped", 1, "rewarded, closed, failed or unready"},
                      BadCase{"audio clips", 1, "no arguments"},
                      BadCase{"queue Store", 1, "queue TAG on|off"},
                      BadCase{"queue Store yes", 1, "queue TAG on|off"},
                      BadCase{"queue Store on now", 1, "queue TAG on|off"},
                      BadCase{"queue-due", 1, "queue-due TAG"},
                      BadCase{"queue-due Store Deeplink", 1, "queue-due TAG"},
                      BadCase{"size", 1, "size WxH"},
                      BadCase{"size 720 1280", 1, "size WxH"},
                      BadCase{"size 720", 1, "WIDTHxHEIGHT"},
                      BadCase{"size 319x720", 1, "from 320 to 16384"},
                      BadCase{"size 720x99999", 1, "WIDTHxHEIGHT"},
                      BadCase{"size 720x1280x3", 1, "WIDTHxHEIGHT"},
                      BadCase{"wait 1\nset-pref a int 1\nquit now", 3, "no arguments"}));

}  // namespace
