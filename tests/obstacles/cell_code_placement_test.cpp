// Cell codes of a level file, read by the level start and placed as the tower is built: the
// object on each pillow, its kind and set-up, the kind's counter and list, and the colour
// the pillow is left with.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/block.h"
#include "characters/npc.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"
#include "powerups/power_up_codes.h"

namespace {

using board::Block;
using obstacle_tests::ObstacleTest;
using obstacle_tests::WC;

// conditionKind() gives the same value for a pillow without an object, so the two compare
// directly. The colour column also uses -1, there for a static pillow, which is why the
// random-colour marker is -2.
constexpr int kNone = -1;
constexpr int kAnyPlayable = -2;  // a pillow of random colour: 0 to 3 on these levels
constexpr int kSpare = 9;         // nine playable rows: the spare row is row 9

// Bubble has no pillow list: a bubble is looked up by its cell with getBubble, so the test checks
// that value apart from the other kinds.
enum class List { None, Ice, Secuencer, Clam, Mole, LaserAuto, Bubble };

// A code and what its pillow must look like once the tower stands. The table fills it by aggregate
// initialisation, so the field order is the order of the values in codeCases(), and the two fields
// with defaults must stay last for the entries that leave them out.
struct CodeCase {
    const char* what;
    int code;
    int kind;          // the obstacle on the pillow, kNone for none
    int colour;        // Block::color once built (98 under an obstacle, 99 a power-up, -1 static)
    int ownColour;     // Block::originalColor, kAnyPlayable for a random pillow
    List list;
    // Run last, with a null object for a pillow that holds none, so a check that reads the object
    // asserts it first. Left empty, it is skipped.
    std::function<void(const WC*, Block&)> more;
    int row = -1;  // given for the spare row; the others are spread over the tower
    int column = -1;
};

class CellCodePlacementTest : public ObstacleTest {
protected:
    // Null for None and Bubble, so the result may be dereferenced only for the five kinds named
    // here.
    const obstacles::TowerObstacles::PillowList* listOf(List l) {
        auto& o = obstaclesOf();
        switch (l) {
            case List::Ice: return &o.iceList;
            case List::Secuencer: return &o.secuencerList;
            case List::Clam: return &o.clamList;
            case List::Mole: return &o.moleList;
            case List::LaserAuto: return &o.laserAutoList;
            default: return nullptr;
        }
    }
    static bool listed(const obstacles::TowerObstacles::PillowList& list, const Block* b) {
        for (const auto& h : list) {
            if (h.get() == b) return true;
        }
        return false;
    }
    int counter(const std::string& name) { return obstacles::TowerObstacles::counterOf(tower(), name); }
    // Counts on the tower itself, so an object that was placed but missed by the lists and
    // counters still shows.
    int objectsOfKind(int kind) {
        int n = 0;
        for (int r = 0; r < tower().getRen(); ++r) {
            for (int c = 0; c < tower().getCol(); ++c) n += at(r, c)->conditionKind() == kind ? 1 : 0;
        }
        return n;
    }
};

// Where the own colour is fixed it follows the last digit, counted from one and wrapped at four
// colours: 93 gives 3 - 1 = 2, 97 gives 6 mod 4 = 2, 368 gives 7 mod 4 = 3. A last digit of 0
// expects a random pillow.
std::vector<CodeCase> codeCases() {
    // The helpers capture their number by value, because the functions they return are called
    // after codeCases() has ended.
    auto hits = [](int n) { return [n](const WC* w, Block&) { ASSERT_NE(w, nullptr); EXPECT_EQ(w->hits, n); }; };
    // forceColorHit counts from one and originalColor from zero, so a pillow of colour 2 wants 3.
    // The expected value is read from the pillow because the boxes that use this stand on random
    // colours.
    auto forced = [](const WC* w, Block& b) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->forceColorHit, b.originalColor + 1);
    };
    auto powerUp = [](int kind) {
        return [kind](const WC*, Block& b) { EXPECT_EQ(b.powerUpType(), kind); };
    };
    return {
        // The ice digit: ice whatever the condition, but for the kinds that keep their meaning.
        {"9: ice", 9, WC::ice, 98, 0, List::Ice, {}},
        {"49: ice, not a jail", 49, WC::ice, 98, 0, List::Ice, {}},
        {"19: a bubble", 19, kNone, 0, 0, List::Bubble, {}},
        {"119: ice on a random pillow", 119, WC::ice, 98, kAnyPlayable, List::Ice, {}},
        // 100 and above ending in 9 fit no pillow rule: a random pillow (logged), then the code.
        {"209: ice, not a sewing machine", 209, WC::ice, 98, kAnyPlayable, List::Ice, {}},
        {"519: a mole of two hits", 519, WC::mole, 98, kAnyPlayable, List::Mole, hits(2)},
        // Condition 9 and the fixed pillows.
        {"99: a fixed pillow", 99, kNone, -1, kAnyPlayable, List::None,
         [](const WC*, Block& b) { EXPECT_TRUE(b.staticBlock); }},
        {"98: a fixed pillow with a block eater", 98, kNone, -1, kAnyPlayable, List::None,
         [](const WC*, Block& b) { EXPECT_TRUE(b.staticBlock); }},
        {"91: an ice generator", 91, WC::iceGenerator, 98, 0, List::Ice, {}},
        {"90: a plain pillow", 90, kNone, kAnyPlayable, kAnyPlayable, List::None, {}},
        {"93: a plain pillow", 93, kNone, 2, 2, List::None, {}},
        {"94: a plain pillow", 94, kNone, 3, 3, List::None, {}},
        {"95: a plain pillow", 95, kNone, 0, 0, List::None, {}},
        {"96: a plain pillow", 96, kNone, 1, 1, List::None, {}},
        {"97: a plain pillow", 97, kNone, 2, 2, List::None, {}},
        // Count-down bombs keep a random pillow in play under them.
        {"110: a bomb of random time", 110, WC::bbomb, kAnyPlayable, kAnyPlayable, List::None,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             // The three checks together accept 14, 16, 18, 20, 22 and 24, and nothing else.
             EXPECT_EQ(w->timerCounter % 2, 0);
             EXPECT_GE(w->timerCounter, 14);
             EXPECT_LE(w->timerCounter, 24);
         }},
        {"115: a bomb of 22 moves", 115, WC::bbomb, kAnyPlayable, kAnyPlayable, List::None,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             EXPECT_EQ(w->timerCounter, 22);
         }},
        {"140: a box whose object is drawn as it opens", 140, WC::randObject, 98, kAnyPlayable, List::None,
         [forced](const WC* w, Block& b) {
             forced(w, b);
             EXPECT_EQ(w->spawnObject, 0);
         }},
        {"320: a second-table box", 320, WC::randBObject, 98, kAnyPlayable, List::None,
         [forced](const WC* w, Block& b) {
             forced(w, b);
             EXPECT_EQ(w->spawnObject, 10);
         }},
        {"220: a sequencer out of the sequence", 220, WC::secuencer, 98, kAnyPlayable, List::Secuencer,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             // The last digit is the order, as in 223 below; a 0 takes order 8 instead, which
             // keeps this one behind the numbered sequencer.
             EXPECT_EQ(w->order, 8);
             EXPECT_FALSE(w->isSecuencerGreen());
         }},
        {"223: the sequencer of order 3, the lowest, lit", 223, WC::secuencer, 98, 2, List::Secuencer,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             // The other sequencers in the table are both code 220, so 3 is the lowest order here.
             // A new entry of order 1 or 2 would take the light away and fail the next check.
             EXPECT_EQ(w->order, 3);
             EXPECT_TRUE(w->isSecuencerGreen());
         }},
        {"530: a target, the clam's object counting \"targets\"", 530, WC::clam, 98, kAnyPlayable, List::Clam,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             EXPECT_EQ(w->hits, 2);
             // The kind is the clam's, so the goal key is what tells a target apart.
             EXPECT_EQ(w->goalKey(), "targets");
         }},
        {"251: a balloon inflated at once", 251, WC::ballon, 98, 0, List::None,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(w->spawnCoolDown);
             EXPECT_FLOAT_EQ(w->model->transform().localScale().x, 0.85f);
         }},
        {"281: a horizontal automatic laser of charge 1", 281, WC::laserAuto, 98, 0, List::LaserAuto,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(w->directionIsH);
             EXPECT_EQ(w->timerCounter, 1);
             EXPECT_EQ(w->gameObject().name(), "Conditions/LaserAuto");
         }},
        {"481: a vertical automatic laser of charge 1", 481, WC::laserAuto, 98, 0, List::LaserAuto,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             EXPECT_FALSE(w->directionIsH);
             EXPECT_EQ(w->timerCounter, 1);
             EXPECT_EQ(w->gameObject().name(), "Conditions/LaserAutoV");
         }},
        // The level's power-up goals, on pillows of their digit's colour.
        {"340: an arrow", 340, kNone, 99, kAnyPlayable, List::None,
         [](const WC*, Block& b) {
             EXPECT_TRUE(b.powerUpType() == powerups::code::HorizontalArrow ||
                         b.powerUpType() == powerups::code::VerticalArrow);
         }},
        {"355: a bomb", 355, kNone, 99, 0, List::None, powerUp(powerups::code::Bomb)},
        {"368: a colour power-up", 368, kNone, 99, 3, List::None, powerUp(powerups::code::Colour)},
        {"82: a ball of two hits", 82, WC::ball, 98, 1, List::None, hits(2)},
        {"43: a jail of colour 3, its pillow in play", 43, WC::jail, 2, 2, List::None,
         [](const WC* w, Block&) {
             ASSERT_NE(w, nullptr);
             // Colour 3 of the code is Block colour 2. The jail, like the bombs, leaves that
             // colour on the pillow instead of 98.
             EXPECT_EQ(w->forceColorHit, 3);
         }},
        // The spare row holds the next pillow of its column: what stands on it is placed,
        // but a matcher is listed only when its pillow lands.
        {"170 in the spare row: an eight ball", 170, WC::pool8, 98, kAnyPlayable, List::None, {}, kSpare, 20},
        {"241 in the spare row: a matcher, not listed", 241, WC::matcher, 98, 0, List::None, {}, kSpare, 22},
        {"220 in the spare row: a sequencer", 220, WC::secuencer, 98, kAnyPlayable, List::Secuencer, {}, kSpare, 24},
    };
}

// All the codes share one level, so each is placed beside the others and the counters can be
// checked as totals at the end. A new entry in the table may therefore change those totals too.
TEST_F(CellCodePlacementTest, EachCodePlacesItsObjectOnItsPillow) {
    std::vector<CodeCase> cases = codeCases();
    LevelSetUp s;
    s.goal = 200;
    s.data = {{"targets", 3}};
    // The level's counts of ice and clams are met by the file's cells alone: no random ones.
    s.meta = {{"ices", 4}, {"clams", 1}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Taken by reference, since the cell chosen here is read again by the checking loop.
        CodeCase& k = cases[i];
        if (k.row < 0) {
            // Nine cases fill a column, then the next start two columns on: index 10 (code 93)
            // lands at row 1, column 2. The rows stop at 8, so these cells cannot meet the cases
            // in spare row 9.
            k.row = static_cast<int>(i % 9);
            k.column = 2 * static_cast<int>(i / 9);
        }
        s.grid.push_back({k.row, k.column, k.code});
    }
    startLevel(s);

    for (const CodeCase& k : cases) {
        SCOPED_TRACE(k.what);
        Block* b = at(k.row, k.column);
        ASSERT_NE(b, nullptr);
        // Fatal like the null check, because the placeholder stands for an empty cell: it is a
        // valid pointer but no pillow to compare.
        ASSERT_NE(b, tower().placeholder());
        EXPECT_EQ(b->conditionKind(), k.kind);
        const WC* w = b->winCondition();
        if (w != nullptr) {
            EXPECT_EQ(w->ren, k.row);
            EXPECT_EQ(w->col, k.column);
            EXPECT_EQ(w->transform().parent(), &b->transform()) << "the object rides on its pillow";
        }
        if (k.colour == kAnyPlayable) {
            EXPECT_GE(b->color, 0);
            EXPECT_LT(b->color, 4);
        } else {
            EXPECT_EQ(b->color, k.colour);
        }
        if (k.ownColour == kAnyPlayable) {
            EXPECT_GE(b->originalColor, 0);
            EXPECT_LT(b->originalColor, 4);
        } else {
            EXPECT_EQ(b->originalColor, k.ownColour);
        }
        for (List l : {List::Ice, List::Secuencer, List::Clam, List::Mole, List::LaserAuto}) {
            // The equality works both ways: the pillow must be in its own list and absent from the
            // other four. For None and Bubble no list matches, so it must be absent from all five.
            EXPECT_EQ(listed(*listOf(l), b), l == k.list) << "list " << static_cast<int>(l);
        }
        const bool bubble = obstaclesOf().getBubble(k.row, k.column) != nullptr;
        EXPECT_EQ(bubble, k.list == List::Bubble);
        // The one matcher of the table waits in the spare row, so not even its pillow may be
        // listed yet.
        EXPECT_FALSE(listed(obstaclesOf().matcherList, b));
        if (k.more) k.more(w, *b);
    }

    // Each placement lowered its kind's counter from the level's count (-1 where none is
    // given; the power-up goals start at 0).
    const std::map<std::string, int> counters = {
        {"iceCounter", 0},         {"clamCounter", 0},      {"bubbleCounter", -2},     {"moleCounter", -2},
        {"bbombCounter", -3},      {"randObjectCounter", -2}, {"randBObjectCounter", -2}, {"secuencerCounter", -4},
        {"ballonCounter", -2},     {"pool8Counter", -2},    {"matcherCounter", -2},    {"ballCounter", -2},
        {"jailCounter", -2},       {"pup1Counter", -1},     {"pup2Counter", -1},       {"pup3Counter", -1},
        {"targetCounter", -1}};
    // Worked through: the four ice codes 9, 49, 119 and 209 take 4 down to 0, while the generator
    // of code 91 is not counted although it is in iceList. Three sequencers take -1 to -4, the one
    // in the spare row included, and two bombs take -1 to -3. The matcher is counted even while
    // unlisted.
    for (const auto& [name, value] : counters) EXPECT_EQ(counter(name), value) << name;
    EXPECT_EQ(objectsOfKind(WC::ice), 4) << "no ice beyond the file's";
    EXPECT_EQ(objectsOfKind(WC::clam), 1) << "no clam beyond the file's";
    // The eater comes from code 98, whose pillow reports no kind, so the list is where it can be
    // seen.
    ASSERT_EQ(obstaclesOf().blockEaterList.size(), 1u);
    EXPECT_EQ(clipCount("spotLightOn"), 1) << "the lit sequencer's light";
    EXPECT_TRUE(log_.contains("cell code 209"));
    EXPECT_TRUE(log_.contains("cell code 519"));
}

// Code 92 empties its cell instead of filling it. The cell is followed from the placeholder to the
// pillow that a later settle brings, which carries no object.
TEST_F(CellCodePlacementTest, FallingBlockLeavesItsCellEmptyForTheRefill) {
    LevelSetUp s;
    s.goal = 200;
    s.grid = {{4, 6, 92}};
    startLevel(s);
    EXPECT_EQ(at(4, 6), tower().placeholder());
    EXPECT_TRUE(at(4, 6)->isBussyFalling);
    // The column's next settle fills it.
    tower().detachColumn(0, 6, 0);
    settle();
    runFor(0.5);
    EXPECT_NE(at(4, 6), tower().placeholder());
    EXPECT_EQ(at(4, 6)->conditionKind(), kNone);
}

// Both goals are set, to different numbers, so that lowering the wrong one shows: the object is of
// the clam kind, yet two hits take targets from 3 to 2 and leave clams at 4.
TEST_F(CellCodePlacementTest, TargetRemovedCountsTargets) {
    LevelSetUp s;
    s.goal = 200;
    s.data = {{"targets", 3}, {"clams", 4}};
    s.grid = {{4, 22, 531}};
    startLevel(s);
    paintAlternating(1, 3);
    Block* b = at(4, 22);
    ASSERT_EQ(b->conditionKind(), WC::clam);
    step(2);
    for (int hit = 0; hit < 2; ++hit) {
        runFor(0.3);
        chainHit(b);
    }
    EXPECT_EQ(db().winConditions.at("targets"), 2);
    EXPECT_EQ(db().winConditions.at("clams"), 4);
}

// The conditions 34, 35 and 36 are the codes 340, 355 and 368 without their last digit, here
// handed to the tower after it is built.
TEST_F(CellCodePlacementTest, PowerUpGoalsWaitOutTheWinShow) {
    LevelSetUp s;
    s.goal = 200;
    game::GameControll& gc = startLevel(s);
    gc.winSecuenceFire = true;
    tower().addCondition(34, 0, 3, 4);
    tower().addCondition(35, 0, 3, 5);
    tower().addCondition(36, 0, 3, 6);
    for (int c : {4, 5, 6}) EXPECT_EQ(at(3, c)->powerUpType(), -1) << c;
    // A call turned down during the win show must leave the counter alone as well as the pillow;
    // the repeated call below then ends at -1, one placement counted and not two.
    EXPECT_EQ(tower().pup1Counter, 0);
    gc.winSecuenceFire = false;
    tower().addCondition(34, 0, 3, 4);
    tower().addCondition(36, 0, 3, 6);
    EXPECT_NE(at(3, 4)->powerUpType(), -1);
    EXPECT_EQ(at(3, 6)->powerUpType(), powerups::code::Colour);
    EXPECT_EQ(tower().pup1Counter, -1);
    EXPECT_EQ(tower().pup3Counter, -1);
}

}  // namespace
