// One hit, or a few, on each kind of obstacle, the way a player or a power-up deals them:
// a tapped group beside the obstacle, the chain of a power-up, or the board taking an
// overlay away. Each row checks what is left, what was heard and seen, the goal, the
// weekly challenge and how the object leaves the tower.
#include <gtest/gtest.h>

#include <set>

#include "obstacle_fixture.h"

namespace {

using obstacle_tests::ObstacleTest;
using obstacle_tests::Placement;
using obstacle_tests::WC;
using board::Block;

enum class Via { Group, Chain, Overlay };
enum class Punch { None, Own, Pillow };
enum class Removal { Stays, Later, AtOnce };

struct HitRow {
    const char* label;
    const char* templ;
    std::optional<int> hits;
    std::optional<int> forceColorHit;
    int groupColour;  // the tapped group's colour (Group rows)
    Via via;
    int times;
    int hitsLeft;
    std::vector<int> pinsShown;
    std::vector<std::string> clips;  // obstacle clips, in order, over all the hits
    const char* particle;
    Punch punch;
    const char* goal;  // the key that goes from 5 to 5 - times lowered (nullptr: none moves)
    int goalLowered;
    Removal removal;
    std::string goalKey = {};  // stored by placement
    bool obstaclePillowInGroup = false;
};

void PrintTo(const HitRow& row, std::ostream* os) { *os << row.label; }

const std::set<std::string>& obstacleClips() {
    static const std::set<std::string> clips = {
        "yarnNeddleExpeled", "glassBoxHit", "pinBurst", "lasheBurst", "openRandBlock", "openRandObject",
        "jailBreak",         "clockOpen",   "yarnOpen", "turtleInOut", "eggHatch",     "bubblePop",
        "sewing",            "cupCake",     "matcherChange", "pool8"};
    return clips;
}

constexpr int kA = 0;
constexpr int kC = 2;
constexpr int kRow = 4;
constexpr int kCol = 22;

const std::vector<HitRow>& rows() {
    static const std::vector<HitRow> table = {
        // A ball of 3 hits shows 2 needles: needle 1 flies, then needle 0, then no sound.
        {"ball, first hit", "Ball", 3, {}, kA, Via::Group, 1, 2, {0}, {"yarnNeddleExpeled"}, "particleOpenBall",
         Punch::Own, nullptr, 0, Removal::Stays},
        {"ball, second hit", "Ball", 3, {}, kA, Via::Group, 2, 1, {}, {"yarnNeddleExpeled", "yarnNeddleExpeled"},
         "particleOpenBall", Punch::Own, nullptr, 0, Removal::Stays},
        {"ball, last hit", "Ball", 3, {}, kA, Via::Group, 3, 0, {}, {"yarnNeddleExpeled", "yarnNeddleExpeled"},
         "particleOpenBall", Punch::Own, "balls", 1, Removal::Later},
        // A money box of 1 hit shows no coin, and its hit is silent and sparkles nothing.
        {"money box of 1", "MoneyBoxes", 1, {}, kA, Via::Chain, 1, 0, {}, {}, nullptr, Punch::None, "moneyBoxs", 1,
         Removal::Later},
        {"money box of 2", "MoneyBoxes", 2, {}, kA, Via::Chain, 1, 1, {}, {"glassBoxHit"}, "particleOnDestroyBar",
         Punch::None, nullptr, 0, Removal::Stays},
        // A lego of 3 hits on 6 bricks loses bricks 2, 1 and 0.
        {"lego, first hit", "Lego", 3, {}, kA, Via::Group, 1, 2, {0, 1}, {"pinBurst"}, "particleBlockHit", Punch::Own,
         nullptr, 0, Removal::Stays},
        {"lego, second hit", "Lego", 3, {}, kA, Via::Group, 2, 1, {0}, {"pinBurst", "pinBurst"}, "particleBlockHit",
         Punch::Own, nullptr, 0, Removal::Stays},
        {"lego, last hit", "Lego", 3, {}, kA, Via::Group, 3, 0, {}, {"pinBurst", "pinBurst", "pinBurst"},
         "particleBlockHit", Punch::Own, "legos", 1, Removal::Later},
        {"colour lego", "ColorLego", {}, 1, kA, Via::Group, 1, 0, {}, {"pinBurst"}, "particleBlockHit", Punch::Own,
         "colorLegos", 1, Removal::Later},
        // A jail of forced colour 3 takes a group of colour 2 (0-based), not one of colour 0.
        {"jail, its colour", "Jail", {}, 3, kC, Via::Group, 1, 0, {2}, {"lasheBurst"}, "particleLasheHit",
         Punch::Pillow, "jails", 1, Removal::Later},
        {"jail, another colour", "Jail", {}, 3, kA, Via::Group, 1, 1, {2}, {}, nullptr, Punch::None, nullptr, 0,
         Removal::Stays},
        {"ice", "Ice", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "ices", 1, Removal::Later},
        {"jelly", "Jelly", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "jellys", 1, Removal::Later},
        {"box", "RandBlock", {}, {}, kA, Via::Group, 1, 0, {}, {"openRandBlock"}, "particleOpenRandBlock",
         Punch::None, "randBlocks", 1, Removal::AtOnce},
        {"random object", "RandObject", {}, 1, kA, Via::Group, 1, 0, {0}, {"openRandObject"},
         "particleOpenRandObject", Punch::None, "randObjects", 1, Removal::AtOnce},
        {"second random object", "RandBObject", {}, 1, kA, Via::Group, 1, 0, {0}, {"openRandObject"},
         "particleOpenRandObject", Punch::None, "randBObjects", 1, Removal::AtOnce},
        {"voodoo jail", "VoodieJail", {}, {}, kA, Via::Group, 1, 0, {}, {"jailBreak"}, "particleOnDestroyBar",
         Punch::None, "voodieJails", 1, Removal::AtOnce},
        {"pool ball", "PoolColor", {}, 1, kA, Via::Group, 1, 0, {0}, {}, nullptr, Punch::None, "poolColors", 1,
         Removal::Later},
        {"sand clock", "SandClock", {}, {}, kA, Via::Group, 1, 0, {}, {"clockOpen"}, "particleOnSandClock",
         Punch::None, "sandClocks", 1, Removal::Later},
        {"matcher", "Matcher", {}, {}, kA, Via::Chain, 1, 0, {}, {"yarnOpen"}, nullptr, Punch::None, "matchers", 1,
         Removal::Later},
        // A turtle needs two hits; the first shows it, the second (silent) removes it.
        {"mole, first hit", "Mole", 2, {}, kA, Via::Group, 1, 1, {0}, {"turtleInOut"}, "particleTurtle", Punch::None,
         nullptr, 0, Removal::Stays},
        {"mole, second hit", "Mole", 2, {}, kA, Via::Group, 2, 0, {0}, {"turtleInOut"}, "particleTurtle",
         Punch::None, "moles", 1, Removal::Later},
        {"clam", "Clam", 2, {}, kA, Via::Group, 2, 0, {0}, {"eggHatch"}, "particleChiken", Punch::None, "clams", 1,
         Removal::Later},
        // Placed as a target, the clam counts "targets" (the row checks "clams" stays).
        {"target", "Clam", 2, {}, kA, Via::Group, 2, 0, {0}, {"eggHatch"}, "particleChiken", Punch::None, "targets", 1,
         Removal::Later, "targets"},
        {"sewing machine", "SewingMachine", {}, {}, kA, Via::Group, 2, 1, {}, {"sewing", "sewing"}, nullptr,
         Punch::None, "sewingMachines", 2, Removal::Stays},
        {"cupcake generator", "BlockGenerator", {}, {}, kA, Via::Group, 3, 1, {}, {"cupCake", "cupCake", "cupCake"},
         "particleBlockHit", Punch::None, nullptr, 0, Removal::Stays},
        {"toaster", "Toaster", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "toasters", 1,
         Removal::Later},
        {"magnet", "Magnet", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "magnets", 1, Removal::Later},
        {"reward", "Reward", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "rewards", 1, Removal::Later},
        {"ufo", "Ufo", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "ufos", 1, Removal::Later},
        {"honeycomb", "HoneyComb", 2, {}, kA, Via::Group, 2, 0, {}, {}, nullptr, Punch::None, "honeyCombs", 1,
         Removal::Later},
        {"light series", "LightSerie", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "lightSeries", 1,
         Removal::Later},
        // A count-down bomb and a chameleon keep their pillow in play: it is one of the group.
        {"count-down bomb", "BBomb", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "bbombs", 1,
         Removal::Later, {}, true},
        {"chameleon", "ChameleonBlock", {}, {}, kA, Via::Group, 1, 0, {}, {}, nullptr, Punch::None, "bchameleons", 1,
         Removal::Later, {}, true},
        {"eight ball, by a power-up", "Pool8", {}, {}, kA, Via::Chain, 1, 0, {0, 1, 2}, {"pool8"}, nullptr,
         Punch::None, nullptr, 0, Removal::Later},
        // Sequencers: a green one goes at its first touch without a hit, a red one is passed by.
        {"green sequencer", "Secuencer", {}, {}, kA, Via::Group, 1, 1, {1}, {}, nullptr, Punch::None, "secuencers", 1,
         Removal::Later},
        {"red sequencer", "Secuencer", {}, {}, kA, Via::Group, 1, 1, {0}, {}, nullptr, Punch::None, nullptr, 0,
         Removal::Stays},
        {"green random sequencer", "RandomSecuencer", {}, {}, kA, Via::Group, 1, 1, {1}, {}, nullptr, Punch::None,
         "randomSecuencers", 1, Removal::Later},
        {"bubble", "Bubble", {}, {}, kA, Via::Overlay, 1, 1, {}, {"bubblePop"}, "particleOnDestroyRope", Punch::None,
         "bubbles", 1, Removal::AtOnce},
        {"curtain", "Curtain", {}, {}, kA, Via::Overlay, 1, 1, {}, {"bubblePop"}, "particleOnDestroyRope",
         Punch::None, "curtains", 1, Removal::AtOnce},
    };
    return table;
}

class ObstacleHitsTest : public ObstacleTest, public testing::WithParamInterface<HitRow> {};

TEST_P(ObstacleHitsTest, HitsSoundsSparklesGoalChallengeAndRemoval) {
    const HitRow& row = GetParam();
    game::GameControll& gc = startObstacles();
    WC& w = place(kRow, kCol, row.templ, Placement{row.hits, row.forceColorHit, row.goalKey});
    const engine::Handle<engine::GameObject> object(&w.gameObject());
    Block* pillow = at(kRow, kCol);
    if (std::string(row.label).find("green") != std::string::npos) w.setSecuencerGreen();
    // An eight ball counts no goal: its key names a limit.
    const std::string ownKey = w.isPool8() ? std::string("balls") : w.goalKey();
    db().setWinCondition(ownKey, 5);
    db().setWinCondition("clams", 5);
    if (row.goal != nullptr) db().setWinCondition(row.goal, 5);
    db().setLooseCondition("pool8s", 3);
    gc.typeOfChallenge = static_cast<int>(w.typeCondition);
    gc.actualRunChallengeCounter = 0;
    step(2);  // the object starts
    sound().playedClips.clear();
    effects().spawnedEffects.clear();

    // What the hits themselves make heard and seen (the pillow's own opening comes later).
    std::vector<std::string> clips;
    std::vector<std::string> effectsSeen;
    bool punched = false;
    bool pillowPunched = false;
    for (int hit = 0; hit < row.times; ++hit) {
        // The tower settles and the obstacle-sound gate reopens between hits.
        runUntil([this] { return tower().touchCoolDown; }, 3.0);
        settle();
        runFor(0.2);
        if (row.via == Via::Group) {
            paintCells({{kRow, kCol - 3}, {kRow, kCol - 2}, {kRow, kCol - 1}}, row.groupColour);
            if (row.obstaclePillowInGroup) paint(kRow, kCol, row.groupColour);
            fingerDown(at(kRow, kCol - 2));
            holdOn(at(kRow, kCol - 2), 7);
        }
        const std::size_t clipsBefore = sound().playedClips.size();
        const std::size_t effectsBefore = effects().spawnedEffects.size();
        switch (row.via) {
            case Via::Group: fingerUp(); break;
            case Via::Chain: chainHit(pillow); break;
            case Via::Overlay: w.destroyCondition(pillow->jumpPoint->transform().position()); break;
        }
        const auto& played = sound().playedClips;
        for (std::size_t i = clipsBefore; i < played.size(); ++i) {
            if (obstacleClips().count(played[i]) != 0) clips.push_back(played[i]);
        }
        const auto& spawned = effects().spawnedEffects;
        effectsSeen.insert(effectsSeen.end(), spawned.begin() + static_cast<std::ptrdiff_t>(effectsBefore), spawned.end());
        if (object.get() != nullptr) {
            punched = punched || engine::Tween::isTweening(object->transform());
            pillowPunched = pillowPunched || engine::Tween::isTweening(pillow->transform());
        }
    }

    // How the object leaves: held until its pillow lets go, then gone 1 s later or at once.
    Removal removal = Removal::Stays;
    for (int i = 0; i < 240; ++i) {
        const bool gone = object.get() == nullptr;
        const bool held = !gone && (row.via == Via::Overlay || pillow->winConditionInstance.get() == object.get());
        if (!held) {
            removal = gone ? Removal::AtOnce : Removal::Later;
            break;
        }
        step(1);
    }
    EXPECT_EQ(removal, row.removal);
    if (removal == Removal::Later) {
        runFor(0.9);
        EXPECT_NE(object.get(), nullptr) << "it lingers for a second";
        runFor(0.2);
        EXPECT_EQ(object.get(), nullptr);
    }
    if (object.get() != nullptr) {
        runFor(1.4);  // pin flights end
        if (object.get() != nullptr) {
            EXPECT_EQ(w.hits, row.hitsLeft);
            EXPECT_EQ(shownPins(w), row.pinsShown);
        }
    }

    EXPECT_EQ(clips, row.clips);
    for (const char* p : {"particleOpenBall", "particleLasheHit", "particleBlockHit", "particleOnDestroyBar",
                          "particleOpenRandBlock", "particleOpenRandObject", "particleOnSandClock", "particleTurtle",
                          "particleChiken", "particleOnDestroyRope"}) {
        const bool expected = row.particle != nullptr && std::string(p) == row.particle;
        const auto seen = std::count(effectsSeen.begin(), effectsSeen.end(), p);
        if (expected) {
            EXPECT_GE(seen, 1) << p;
        } else {
            EXPECT_EQ(seen, 0) << p;
        }
    }
    EXPECT_EQ(punched, row.punch == Punch::Own);
    if (row.punch == Punch::Pillow) {
        EXPECT_TRUE(pillowPunched);
    }

    if (row.goal != nullptr) {
        EXPECT_EQ(db().winConditions.at(row.goal), 5 - row.goalLowered) << row.goal;
    }
    if (row.goal == nullptr || ownKey != row.goal) {
        EXPECT_EQ(db().winConditions.at(ownKey), 5) << ownKey;
    }
    if (row.goal == nullptr || std::string("clams") != row.goal) {
        EXPECT_EQ(db().winConditions.at("clams"), 5);
    }
    // Every way off the tower counts the kind once for the weekly challenge.
    EXPECT_EQ(gc.actualRunChallengeCounter, removal == Removal::Stays ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleHitsTest, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<HitRow>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.label)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) != 0 ? ch : '_';
                             }
                             return name;
                         });

}  // namespace
