/*
 * Checks the pop-up window queue kept in the WindowStack table, where rows are ordered by group
 * and then by place within the group. One test reads the shipped rows through StackSQL and holds
 * them to the number, level-list and date formats. The others mostly swap in a tiny queue and
 * check due flags, the walk to the next window and the per-group queries. The walk keeps its
 * position in preferences, so those are checked along with the returned row.
 */
#include "save/stack_sql.h"

#include <charconv>
#include <set>

#include "engine/prefs/prefs.h"
#include "save/save_file.h"
#include "save/stack_sql_apps1.h"
#include "save/sql_connection.h"
#include "save_test_support.h"

namespace {

using save::SaveFile;
using save::SaveFileId;
using save::StackSQL;

class StackSQLTest : public testing_support::EngineTest {
protected:
    std::filesystem::path file() const { return SaveFile::savedPath(SaveFileId::WindowStack); }

    // Replaces the shipped rows by a small queue of (tag, group, place, available).
    void useQueue(const std::vector<std::tuple<std::string, int, int, int>>& rows) {
        // Has to come first: the raw SQL below needs the saved file and its WindowStack table to
        // exist already.
        StackSQL::openConnection();
        std::string sql = "DELETE FROM WindowStack;";
        for (const auto& [tag, prio, sub, available] : rows) {
            // The columns follow the order getValues returns: tag, group, place, two numbers,
            // levels, dates, available. A '0' in levels or dates means the row has no such gate.
            sql += "INSERT INTO WindowStack VALUES ('" + tag + "', " + std::to_string(prio) + ", " +
                   std::to_string(sub) + ", 0, 0, '0', '0', " + std::to_string(available) + ");";
        }
        save_test::exec(file(), sql);
    }
    // The default of -1 tells a key that was never stored from one that holds 0.
    int pref(const char* key) { return engine::prefs().getInt(key, -1); }
};

// Accepts a positive int written without sign, spaces or leading zeros. "07" fails on its leading
// zero, "12x" because parsing stops before the end, and a number too large for int through the
// error code. A lone "0" fails too, so callers that allow it test for it separately.
bool isDecimal(const std::string& text) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value > 0;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the final piece is stored too: "7,14" gives
    // "7" and "14". Empty text gives one empty piece, and a trailing separator adds one, which
    // isDecimal then rejects.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The pop-up manager's date form: two-digit month, day and year joined by commas.
bool isManagerDate(const std::string& text) {
    const auto parts = split(text, ',');
    if (parts.size() != 3) return false;
    for (const auto& part : parts) {
        // Checking for two digits first also keeps the std::stoi calls below from throwing.
        if (part.size() != 2 || part[0] < '0' || part[0] > '9' || part[1] < '0' || part[1] > '9') return false;
    }
    const int month = std::stoi(parts[0]);
    const int day = std::stoi(parts[1]);
    // Only the plain ranges are checked, not the length of the month, so "02,31,18" passes.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

TEST_F(StackSQLTest, EveryShippedRowReadsBackThroughTheManagersFormats) {
    const std::set<std::string> named = {"LevelWindow", "LifeWindow", "Daily_reward7", "Get_giftlvl", "Roulette",
                                         "SeasonSale",  "WindowOffer", "StarBottle",  "RateUs",      "Store",
                                         "Endless",     "SE_win",      "SE_win2",     "Deeplink"};
    // The tags come from the shipped template, while the values below are read through StackSQL
    // from the saved copy, so both must hold the same rows.
    const auto tags = save_test::rows(SaveFile::templatePath("stackwin.sqlite"), "SELECT Tag FROM WindowStack");
    std::set<std::string> shipped;
    std::map<int, std::set<int>> places;
    for (const auto& row : tags) {
        const std::string& tag = row[0];
        shipped.insert(tag);
        const std::vector<std::string> values = StackSQL::getValues(tag);
        // Fatal on purpose, since the checks below index up to position 7.
        ASSERT_EQ(values.size(), 8u) << tag;
        EXPECT_EQ(values[0], tag);
        // These are the numeric columns; positions 5 and 6 hold the level list and the date range,
        // which have their own formats.
        for (int position : {1, 2, 3, 4, 7}) {
            EXPECT_TRUE(values[position] == "0" || isDecimal(values[position])) << tag;
        }
        // Map and set both iterate in ascending order, which the gap check after the loop relies
        // on.
        places[std::stoi(values[1])].insert(std::stoi(values[2]));
        const std::string& lvl = values[5];
        if (lvl != "0") {
            for (const auto& item : split(lvl, ',')) {
                EXPECT_TRUE(isDecimal(item)) << tag << " level \"" << item << "\"";
            }
        }
        if (tag == "Roulette" || tag == "Endless") {
            // Tested as a whole text, so both "0" and a list such as "7,14" fail for these two
            // tags.
            EXPECT_TRUE(isDecimal(lvl)) << tag << " needs one level";
        }
        const std::string& time = values[6];
        if (time != "0") {
            const auto range = split(time, '-');
            ASSERT_EQ(range.size(), 2u) << tag;
            EXPECT_TRUE(isManagerDate(range[0]) && isManagerDate(range[1])) << tag << " dates " << time;
        }
        EXPECT_EQ(StackSQL::getLevels(tag), lvl);
        EXPECT_EQ(StackSQL::getDates(tag), time);
    }
    EXPECT_EQ(shipped, named);
    // Groups run from 1 and places inside each group run 1, 2, 3 ... without a gap.
    int expectedGroup = 1;
    for (const auto& [group, subs] : places) {
        EXPECT_EQ(group, expectedGroup++);
        int expected = 1;
        for (int sub : subs) {
            EXPECT_EQ(sub, expected++) << "group " << group;
        }
    }
    // The gates read back as maps and as the tag list.
    const auto lvls = StackSQL::newCheckLvls();
    const auto dates = StackSQL::newCheckDates();
    EXPECT_EQ(lvls.at("Store"), "7,14,21,48,62,109,160");
    EXPECT_EQ(dates.at("SE_win"), "08,30,18-09,03,18");
    EXPECT_EQ(StackSQL::getTagsWithLvlAndDates().size(), lvls.size() + dates.size());
    // Not every shipped tag is a key in these maps, so a lookup has to allow for a missing one.
    EXPECT_FALSE(lvls.contains("LevelWindow"));
    EXPECT_FALSE(dates.contains("LevelWindow"));
}

TEST_F(StackSQLTest, DueFlagsAndTheNextDueWindow) {
    useQueue({{"A", 1, 1, 0}, {"B", 1, 2, 0}, {"C", 2, 1, 0}});
    EXPECT_TRUE(StackSQL::getWindowInfo().empty());
    StackSQL::YesAvailable("C");
    StackSQL::YesAvailable("B");
    // C was flagged first, but B wins because group 1 comes before group 2; the order of the calls
    // does not matter. The last field is the flag, now 1.
    EXPECT_EQ(StackSQL::getWindowInfo(), (std::vector<std::string>{"B", "1", "2", "0", "0", "0", "0", "1"}));
    StackSQL::YesAvailable("A");
    // A and B are both due in group 1, and place 1 goes before place 2.
    EXPECT_EQ(StackSQL::getWindowInfo()[0], "A");
    StackSQL::NoAvailable("A");
    StackSQL::NoAvailable("B");
    EXPECT_EQ(StackSQL::getWindowInfo()[0], "C");
    // The invite-link twin writes the same table.
    save::StackSQLAPPS1::YesAvailable("A");
    EXPECT_EQ(StackSQL::getWindowInfo()[0], "A");
    EXPECT_FALSE(save::StackSQLAPPS1::conn_db().empty());
    // A tag without a row changes nothing and reads the defaults.
    StackSQL::YesAvailable("Nope");
    EXPECT_TRUE(StackSQL::getValues("Nope").empty());
    EXPECT_EQ(StackSQL::getLevels("Nope"), "");
    EXPECT_EQ(StackSQL::getPrioridad("Nope"), 0);
    EXPECT_EQ(StackSQL::getPrioridad("C"), 2);
}

// One walk: the queue, the stored position it starts from, and the row and position expected
// afterwards. A start of -1 leaves the position preferences unset.
struct WalkCase {
    const char* name;
    std::vector<std::tuple<std::string, int, int, int>> queue;
    int startPrio;
    int startSub;
    std::string tag;  // "" = end of the queue
    int prio;
    int sub;
};

TEST_F(StackSQLTest, NextWinWalksTheGroups) {
    const std::vector<WalkCase> cases = {
        {"first row due", {{"A", 1, 1, 1}, {"B", 1, 2, 1}}, -1, -1, "A", 1, 1},
        {"skips a row not due", {{"A", 1, 1, 0}, {"B", 1, 2, 1}}, -1, -1, "B", 1, 2},
        {"moves to the next group", {{"A", 1, 1, 0}, {"B", 1, 2, 0}, {"C", 2, 1, 1}}, -1, -1, "C", 2, 1},
        {"continues after the stored place", {{"A", 1, 1, 1}, {"B", 1, 2, 1}}, 1, 1, "B", 1, 2},
        {"end of the queue", {{"A", 1, 1, 0}, {"B", 2, 1, 0}}, -1, -1, "", 0, 0},
    };
    for (const auto& c : cases) {
        // The walk stores its position in preferences, so without this a case would begin where
        // the one before it ended.
        engine::prefs().deleteAll();
        if (c.startPrio >= 0) {
            engine::prefs().setInt("PrioridadWin", c.startPrio);
            engine::prefs().setInt("SubPrioridadWin", c.startSub);
        }
        // A marker value: it must survive when a window is found and become 0 only when the walk
        // runs off the end of the queue.
        engine::prefs().setInt("OldPrioridadWin", 7);
        useQueue(c.queue);
        // With position 1,1 stored the walk goes on to B at 1,2 although A is still due. With
        // nothing stored and only C due, it passes A and B and stops at 2,1.
        const std::vector<std::string> row = StackSQL::getNextWin();
        if (c.tag.empty()) {
            EXPECT_TRUE(row.empty()) << c.name;
            EXPECT_EQ(pref("OldPrioridadWin"), 0) << c.name;
        } else {
            ASSERT_EQ(row.size(), 8u) << c.name;
            EXPECT_EQ(row[0], c.tag) << c.name;
            EXPECT_EQ(pref("OldPrioridadWin"), 7) << c.name;
        }
        EXPECT_EQ(pref("PrioridadWin"), c.prio) << c.name;
        EXPECT_EQ(pref("SubPrioridadWin"), c.sub) << c.name;
        // The walk must leave no database connection open, whether or not it found a row.
        EXPECT_EQ(save::SqlConnection::openCount(), 0);
    }
}

TEST_F(StackSQLTest, GroupQueries) {
    useQueue({{"A", 1, 1, 0}, {"B", 1, 2, 0}, {"C", 2, 1, 0}});
    EXPECT_TRUE(StackSQL::confirmNext(1, 1));
    // Asks for a later place in the same group: after place 1 comes B, after place 2 there is
    // nothing, and C in group 2 does not count. Place 0 below therefore finds A.
    EXPECT_FALSE(StackSQL::confirmNext(1, 2));
    EXPECT_TRUE(save::StackSQLAPPS1::confirmNext(1, 0));
    EXPECT_EQ(StackSQL::checkDate(1, 1), (std::vector<std::string>{"A", "0"}));
    EXPECT_EQ(StackSQL::checkLvls(2, 1), (std::vector<std::string>{"C", "0"}));
    // Group 3 has no rows, so the result is empty rather than a tag with "0".
    EXPECT_TRUE(StackSQL::checkLvls(3, 1).empty());
    EXPECT_EQ(StackSQL::getMaxPrioridad(), 2);
    EXPECT_TRUE(StackSQL::getTagsWithLvlAndDates().empty());
    StackSQL::QuitLvlReq("A");
    EXPECT_EQ(StackSQL::getLevels("A"), "0");
}

TEST_F(StackSQLTest, RewriteWithoutASavedFileWritesNothing) {
    StackSQL::rewriteBD();
    EXPECT_FALSE(std::filesystem::exists(file()));
    // The file is created on demand by this call, with the shipped rows in it.
    StackSQL::YesAvailable("LifeWindow");
    EXPECT_EQ(StackSQL::getWindowInfo()[0], "LifeWindow");
}

TEST_F(StackSQLTest, RewritePutsTheTemplateBack) {
    StackSQL::YesAvailable("LifeWindow");
    // Changes a second column besides the due flag, so the checks below show that whole rows
    // return to their shipped state.
    StackSQL::QuitLvlReq("Store");
    StackSQL::rewriteBD();
    EXPECT_TRUE(StackSQL::getWindowInfo().empty());
    EXPECT_EQ(StackSQL::getLevels("Store"), "7,14,21,48,62,109,160");
}

}  // namespace
