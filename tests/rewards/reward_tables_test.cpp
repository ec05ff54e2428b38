// The shipped reward tables and queue template, and damaged copies of the tables refused.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "engine/resources/resources.h"
#include "rewards/reward_tables.h"
#include "save/stack_sql.h"
#include "support/engine_fixture.h"

namespace rewards_tests {
namespace {

using rewards::RewardEntry;
using rewards::TypeOfPresent;
namespace tables = rewards::reward_tables;

// All tests here run inside the engine fixture, because the tables and the queue template are read
// as engine resources and not built in the test.
class RewardTables : public testing_support::EngineTest {
protected:
    // A resource that cannot be loaded comes back as an empty string, so callers that need real
    // text must check for emptiness first.
    std::string shipped(const char* file) { return engine::Resources::loadText(file).value_or(""); }
};

TEST_F(RewardTables, TheShippedTablesGiveTheGamesPrizes) {
    using V = std::vector<RewardEntry>;
    // Whole vectors are compared, so kind, amount, number of entries and their order all have to
    // match.
    EXPECT_EQ(tables::firstWorldGift(), (V{{TypeOfPresent::VidasInfinitas, 1800}}));
    // World presents: 50 coins and the in-level boosters in turn (world 0 ends at 25).
    const TypeOfPresent turn[] = {TypeOfPresent::Varita, TypeOfPresent::Avion, TypeOfPresent::Taladro, TypeOfPresent::TNT,
                                  TypeOfPresent::Unicornio};
    // Seven worlds against five boosters make the turn wrap: world 4 gives Unicornio, world 5
    // starts again at Varita (5 % 5 = 0) and world 6 gives Avion.
    for (int world = 0; world < 7; ++world) {
        EXPECT_EQ(tables::worldPresent(world), (V{{TypeOfPresent::Monedas, 50}, {turn[world % 5], 1}})) << world;
        // Star jars are numbered one ahead of the worlds: jar 1 shares turn[0] with world 0. Jar 0
        // stands outside the turn and is checked by itself below.
        EXPECT_EQ(tables::starJarPrize(world + 1), (V{{TypeOfPresent::Monedas, 25}, {turn[world % 5], 1}})) << world;
    }
    EXPECT_EQ(tables::starJarPrize(0), (V{{TypeOfPresent::VidasInfinitas, 900}}));
    EXPECT_EQ(tables::bonusMapPresent(),
              (V{{TypeOfPresent::Monedas, 100}, {TypeOfPresent::Unicornio, 1}, {TypeOfPresent::TNT, 1}}));
    const auto contest = tables::contest();
    // Must be an ASSERT, since the next lines dereference the optional.
    ASSERT_TRUE(contest.has_value());
    EXPECT_EQ((*contest)[0], (V{{TypeOfPresent::Monedas, 100}, {TypeOfPresent::TNT, 1}, {TypeOfPresent::Unicornio, 1},
                                {TypeOfPresent::Taladro, 1}, {TypeOfPresent::VidasInfinitas, 3600}}));
    EXPECT_EQ((*contest)[4], (V{{TypeOfPresent::Monedas, 25}, {TypeOfPresent::Escudo, 1}, {TypeOfPresent::FlechasBombas, 1}}));
    // Holds ordered pairs of kinds, so two combos with the same content collapse into one element
    // and the size drops below 8.
    std::set<std::pair<int, int>> pairs;
    // The combo kinds are reached by casting 10 to 17, which ties this loop to the numeric values
    // of TypeOfPresent. Renumbering the enum means changing these bounds.
    for (int c = 10; c <= 17; ++c) {
        const V content = tables::comboContent(static_cast<TypeOfPresent>(c));
        // Stops the test before content[1] is read from a shorter vector.
        ASSERT_EQ(content.size(), 2u) << c;
        EXPECT_NE(content[0].kind, content[1].kind) << c;
        pairs.insert({static_cast<int>(content[0].kind), static_cast<int>(content[1].kind)});
    }
    EXPECT_EQ(pairs.size(), 8u);  // eight different combos
    // A kind that is not a combo has no content; the answer is an empty list and not an error.
    EXPECT_TRUE(tables::comboContent(TypeOfPresent::Monedas).empty());
}

TEST_F(RewardTables, ADamagedCopyOfEachTableIsRefusedWithItsLogLine) {
    using Reader = std::function<bool(const std::string& text, const std::string& file)>;
    // The three table readers return different optional types. Each wrapper reduces its result to
    // accepted or refused, so a single case list can drive them all.
    const Reader turnTable = [](const std::string& text, const std::string& file) {
        return tables::readTurnTable(text, file, 0).has_value();
    };
    const Reader contest = [](const std::string& text, const std::string& file) {
        return tables::readContestTable(text, file).has_value();
    };
    const Reader combos = [](const std::string& text, const std::string& file) {
        return tables::readComboTable(text, file).has_value();
    };
    struct Case {
        const char* file;
        Reader read;
        std::function<std::string(std::string)> damage;
        const char* logged;
    };
    // The new line stands on its own only when the shipped text ends with a newline; otherwise it
    // would run into the last entry. Capturing the bare pointer is enough because string literals
    // live for the whole program.
    const auto appended = [](const char* line) { return [line](std::string text) { return text + line + "\n"; }; };
    // Changes the first match only. If the shipped table no longer holds the searched text, the
    // copy comes back unchanged, and the ASSERT_NE in the loop reports that instead of letting the
    // case pass for the wrong reason.
    const auto replaced = [](const char* from, const char* to) {
        return [from, to](std::string text) {
            const auto at = text.find(from);
            return at == std::string::npos ? text : text.replace(at, std::string(from).size(), to);
        };
    };
    // Each row breaks one rule and names a piece of the message it must cause. Taking away "tier1
    // Avion 1" leaves 3 entries where 4 are required, and one more RuComboOne line makes 3 where 2
    // are required. A reworded log message or an edited table has to be matched here.
    const Case cases[] = {
        {tables::kFirstWorldGift, turnTable, replaced("VidasInfinitas 1800", "VidasInfinitas 0"), "is not a whole number of at least 1"},
        {tables::kWorldPresent, turnTable, appended("turn Dragon 1"), "unknown kind \"Dragon\""},
        {tables::kBonusMap, turnTable, replaced("Monedas 100", "Monedas lots"), "\"lots\" is not a whole number"},
        {tables::kStarJarFirst, turnTable, appended("bonus Monedas 5"), "unknown group \"bonus\""},
        {tables::kStarJar, turnTable, appended("grant Monedas"), "expected \"group Kind amount\""},
        {tables::kContest, contest, replaced("tier1 Avion 1\n", ""), "tier1 holds 3 entries, not 4"},
        {tables::kContest, contest, appended("tier4 Varita 1"), "tier4 holds 4 entries, not 3"},
        {tables::kCombos, combos, appended("RuComboOne TNT 1"), "RuComboOne holds 3 entries, not 2"},
        {tables::kCombos, combos, appended("RuComboNine TNT 1"), "is not a combo"},
        {tables::kCombos, combos, replaced("RuComboTwo Taladro 1", "RuComboTwo Monedas 1"), "in-level boosters only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.logged);
        const std::string text = shipped(c.file);
        ASSERT_FALSE(text.empty());
        // The untouched text must be accepted first, so that the later refusal can only come from
        // the damage.
        ASSERT_TRUE(c.read(text, c.file));
        const std::string damaged = c.damage(text);
        ASSERT_NE(damaged, text);
        // Capturing starts after the good read, so the count below covers the damaged read alone:
        // exactly one mention of the table.
        testing_support::LogCapture log;
        EXPECT_FALSE(c.read(damaged, c.file));
        EXPECT_EQ(log.count("reward table \"" + std::string(c.file) + "\""), 1);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("the table is refused and grants nothing"));
    }
    testing_support::LogCapture log;
    EXPECT_FALSE(turnTable("grant Monedas 5\nturn Dragon 1\n", "rewards/x"));
    EXPECT_TRUE(log.contains("reward table \"rewards/x\" line 2: unknown kind"));
}

TEST_F(RewardTables, TheShippedQueueHandsOutTheMapsPresentFirst) {
    const std::vector<std::vector<std::string>> rows = save::StackSQL::allRows();
    ASSERT_FALSE(rows.empty());
    // Every queued window is made available by the name in column 0, so the answer of
    // getWindowInfo depends on the queue's order alone.
    for (const auto& row : rows) save::StackSQL::YesAvailable(row[0]);
    const std::vector<std::string> first = save::StackSQL::getWindowInfo();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], "Get_giftlvl");
    const std::vector<std::string> gift = save::StackSQL::getValues("Get_giftlvl");
    // Guards the indexes 1, 2 and 5 used below.
    ASSERT_EQ(gift.size(), 8u);
    EXPECT_EQ(gift[1], "1");
    EXPECT_EQ(gift[2], "1");
    std::ostringstream levels;
    // Builds "12,25,50,...,1150": the 12, then the 46 multiples of 25 up to 1150.
    levels << "12";
    for (int level = 25; level <= 1150; level += 25) levels << "," << level;
    EXPECT_EQ(gift[5], levels.str());
    // Each priority group's sub-priorities run 1, 2, 3 … without a gap or a repeat.
    std::map<int, std::vector<int>> groups;
    // Column 1 is the priority and column 2 the sub-priority. std::stoi throws on text that is not
    // a number, which also fails the test.
    for (const auto& row : rows) groups[std::stoi(row[1])].push_back(std::stoi(row[2]));
    for (auto& [priority, subs] : groups) {
        // Sorting makes the check independent of row order. Afterwards position k must hold k + 1:
        // {1, 3} fails at k = 1 for the gap, {1, 2, 2} at k = 2 for the repeat.
        std::sort(subs.begin(), subs.end());
        for (std::size_t k = 0; k < subs.size(); ++k) EXPECT_EQ(subs[k], static_cast<int>(k) + 1) << "priority " << priority;
    }
}

}  // namespace
}  // namespace rewards_tests
