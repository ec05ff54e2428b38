/*
 * Drives the goal and limit tables of a running level and checks when they end it, what they log
 * and what the HUD shows. SetUp loads a defend level and leaves it undecided, because the
 * controller polls the end conditions while frames run and would otherwise stop the level before a
 * test acts. A test then changes the tables or the controller's fields directly and either asks a
 * method for its answer at once or steps time with runFor. The later tests use the same fixture
 * for the goal panel, the arcade frequencies and the status text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "game/mascot_watch.h"
#include "characters/tiger_control.h"
#include "controller_fixture.h"
#include "effects/pickup_star_animation.h"
#include "engine/ui/image.h"
#include "game/level_state.h"
#include "hud/game_huds.h"
#include "hud/hints_manager.h"

namespace game_tests {
namespace {

// A defend level 3 of the main map is on: its scene is bound and its file read.
class GoalCounters : public ControllerTest {
protected:
    // The order matters: the level file must exist, and level and typeGameplay must be set, before
    // the scene loads, because the tower's start reads the file they select. A failed ASSERT here
    // makes GoogleTest skip the test body, so no test goes on to dereference a tower or HUD that
    // was not bound.
    void SetUp() override {
        // The triples are header row, column and value: column 7 of row 0 holds the 20 moves,
        // column 6 the tower health of 3.
        writeLevel("td1 - 3", {{0, 7, 20}, {0, 6, 3}});
        boot();
        runFor(2.1);  // the controller's start-up: the game has started, goals are polled
        ASSERT_TRUE(controller().gameStarted);
        controller().level = 3;
        controller().typeGameplay = game::GameControll::gamplayType::Defend;
        load("Conquer1");
        ASSERT_TRUE(controller().levelOn());
        ASSERT_TRUE(controller().levelFileReady);
        // One goal pending, moves left: nothing decides the level yet.
        db().resetConditions();
        // In these tables -1 marks an unused entry, 0 a goal that is met or a limit that is used
        // up, and a positive number what is left.
        db().setWinCondition("color1", 4);
        db().setLooseCondition("moves", 20);
        EXPECT_EQ(controller().towerHealt, 3);  // from the file
    }
    // Goes through the controller's camera rig without a null test, so it can be used only once
    // the level scene is bound.
    hud::GameHuds& huds() { return *controller().cameraControll->gameHuds; }
};

// The goal color1 from SetUp stays at 4 throughout, so meeting the other goals here cannot win the
// level in the middle of the table.
TEST_F(GoalCounters, WinCountFloorsAtZeroAndReportsWhetherItCounted) {
    db().setWinCondition("balls", 3);
    db().setWinCondition("bubbles", 0);
    db().setWinCondition("jails", 2);
    struct Case {
        const char* key;
        int amount;
        bool counted;
        int after;
    };
    // The rows share one table and run in order: the second "balls" row finds the 0 left by the
    // first, where 3 - 5 was floored.
    const Case cases[] = {
        {"jails", 1, true, 1},    // counts down
        {"balls", 5, true, 0},    // floors at 0, not -2
        {"balls", 1, false, 0},   // already met
        {"bubbles", 1, false, 0}, // met before
        {"ices", 1, false, -1},   // not a goal of this level
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db().updateWinCondition(c.key, c.amount), c.counted) << c.key;
        // The lookup uses at(), which throws for an absent key, so the "ices" row also shows that
        // an unused goal is stored as -1 and not left out of the table.
        EXPECT_EQ(db().winConditions.at(c.key), c.after) << c.key;
    }
}

TEST_F(GoalCounters, UnknownGoalKeyIsLoggedAndAddsNothing) {
    // The whole table is compared with this copy, since a lookup by operator[] would quietly
    // insert the unknown key with a count of 0.
    const auto before = db().winConditions;
    EXPECT_FALSE(db().updateWinCondition("pool8s", 1));
    EXPECT_TRUE(log_.contains("MISING CONDITION KEY pool8s"));
    EXPECT_EQ(db().winConditions, before);
}

// A positive amount is taken off the limit and a negative one is added to it. Only a limit above 0
// moves; 0 stays exhausted even when raised, and -1 stays unused.
TEST_F(GoalCounters, LimitCountsDownRaisesAndStaysExhausted) {
    struct Case {
        int start;
        int amount;
        int after;
    };
    // Both ends are clamped: 1 less 3 gives 0, and INT_MAX - 2 raised by 5 gives INT_MAX where
    // plain int arithmetic would overflow.
    const Case cases[] = {{4, -1, 5}, {4, 1, 3}, {1, 3, 0}, {0, -1, 0}, {-1, 1, -1}, {INT_MAX - 2, -5, INT_MAX}};
    for (const Case& c : cases) {
        db().setLooseCondition("moves", c.start);
        db().updateLooseCondition("moves", c.amount);
        EXPECT_EQ(db().looseConditions.at("moves"), c.after) << c.start << " by " << c.amount;
    }
}

TEST_F(GoalCounters, UpdateOfAnAbsentLimitKeyAddsNothing) {
    // The key is removed first, so the update meets a table without it; an entry holding -1 would
    // be a different case.
    db().looseConditions.erase("bbombs");
    const auto before = db().looseConditions;
    db().updateLooseCondition("bbombs", 1);
    EXPECT_EQ(db().looseConditions, before);
    EXPECT_EQ(db().looseConditions.count("bbombs"), 0u);
}

// With color1 set to unused, color2 is the only goal left, and its step from 1 to 0 decides the
// level. No frame is run, so stop can only have been set by the call itself. The second call finds
// the goal met, returns false and must not refresh the panels again.
TEST_F(GoalCounters, MeetingTheLastGoalWinsAtOnceAndRefreshesBothPanels) {
    db().setWinCondition("color1", -1);
    db().setWinCondition("color2", 1);
    // Taken as a baseline, so refreshes made while the level was loading do not count.
    const int refreshes = controller().cameraControll->goalPanelRefreshes;
    EXPECT_TRUE(db().updateWinCondition("color2", 1));
    EXPECT_TRUE(controller().stop);  // decided inside the call
    EXPECT_EQ(controller().cameraControll->goalPanelRefreshes, refreshes + 1);
    EXPECT_FALSE(db().updateWinCondition("color2", 1));
    EXPECT_EQ(controller().cameraControll->goalPanelRefreshes, refreshes + 1);
}

// No goal is pending after the reset, so the win test holds with nothing to meet. The same table
// under arcadeMode 1 gives false, which shows that the mode overrides the goals; one pending goal
// is then enough to refuse the win in normal mode.
TEST_F(GoalCounters, AnAllUnusedGoalTableWinsAndAnArcadeLevelNever) {
    db().resetConditions();
    EXPECT_TRUE(db().winConditionsAchived());
    controller().arcadeMode = 1;
    EXPECT_FALSE(db().winConditionsAchived());
    controller().arcadeMode = 0;
    db().setWinCondition("moles", 1);
    EXPECT_FALSE(db().winConditionsAchived());
}

// The defend loss is winChars reaching towerHealt: 2 of 3 is not lost, 3 of 3 is. Zero health is
// lost with no character arrived, because 0 has already reached 0. The 20 moves from SetUp keep
// the move limit out of the answer.
TEST_F(GoalCounters, TowerHealthDecidesTheDefendLoss) {
    struct Case {
        int towerHealt;
        int winChars;
        bool lost;
    };
    const Case cases[] = {{3, 2, false}, {3, 3, true}, {0, 0, true}, {1, 0, false}};
    for (const Case& c : cases) {
        controller().towerHealt = c.towerHealt;
        controller().winChars = c.winChars;
        EXPECT_EQ(db().looseConditionsAchived(), c.lost) << c.towerHealt << "/" << c.winChars;
    }
}

TEST_F(GoalCounters, ZeroTowerHealthLosesAtTheFirstEndTest) {
    controller().towerHealt = 0;
    // The status passes are about half a second apart, so 0.6 s is enough for one of them.
    runFor(0.6);
    EXPECT_TRUE(controller().stop);
}

// In a conquer level the loss depends on leftChars: with winChars at 0, one character left keeps
// the level open and none left loses it.
TEST_F(GoalCounters, ConquerLevelsLoseWhenNoCharacterIsLeft) {
    controller().typeGameplay = game::GameControll::gamplayType::Conquer;
    controller().winChars = 0;
    controller().leftChars = 1;
    EXPECT_FALSE(db().looseConditionsAchived());
    controller().leftChars = 0;
    EXPECT_TRUE(db().looseConditionsAchived());
    // A conquer level needs a character at the top to win.
    db().setWinCondition("color1", -1);
    // Setting color1 to -1 leaves no goal pending, which would win a defend level; here the win
    // still waits for winChars to reach 1.
    EXPECT_FALSE(db().winConditionsAchived());
    controller().winChars = 1;
    EXPECT_TRUE(db().winConditionsAchived());
}

// Using up the last move starts a wait instead of deciding at once, so falling pillows can still
// finish a goal. The ordinary status passes go on meanwhile and must not call the loss early,
// which the first 2.9 s check.
TEST_F(GoalCounters, LastLimitWaitsForTheBoardThenHalfASecond) {
    db().setLooseCondition("moves", 1);
    board::TowerControll& tower = *controller().towerControll;
    tower.touchCoolDown = false;  // the last move is still falling
    db().updateLooseCondition("moves", 1);
    runFor(2.9);
    EXPECT_FALSE(controller().stop);
    tower.touchCoolDown = true;
    // The gate is polled once a second, then 0.5 s more.
    runFor(0.45);
    // The board is released at 2.9 s, the next poll comes at about 3.0 s and the decision at about
    // 3.5 s. This check at 3.35 s is therefore still too early, and the one at 4.55 s is past it.
    EXPECT_FALSE(controller().stop);
    runFor(1.2);
    EXPECT_TRUE(controller().stop);
}

TEST_F(GoalCounters, GoalsMetByTheLastMovesFallsStillWin) {
    db().setWinCondition("color1", 1);
    db().setLooseCondition("moves", 0);
    controller().towerControll->touchCoolDown = false;
    // Called directly, as no move is counted down here that would start the wait.
    controller().checkConditionsDelayed();
    // Written straight into the map, because updateWinCondition would decide the level inside its
    // own call and the wait would not be tested.
    db().winConditions["color1"] = 0;  // the falls finish the goal
    controller().towerControll->touchCoolDown = true;
    runFor(2.0);
    EXPECT_TRUE(controller().stop);
    // A loss sets stop as well, so the goals are asked again to tell that this end was a win.
    EXPECT_TRUE(db().winConditionsAchived());
}

// Moves are at 0 and the tower is destroyed while the wait is polling it. Three seconds cover
// several polls, so a wait that still reached for the tower, or took its absence as a board at
// rest, would show here.
TEST_F(GoalCounters, TheWaitEndsWhenTheTowerGoes) {
    db().setLooseCondition("moves", 0);
    controller().towerControll->touchCoolDown = false;
    controller().checkConditionsDelayed();
    engine::GameObject::destroy(&controller().towerControll->gameObject());
    runFor(3.0);
    EXPECT_FALSE(controller().stop);
}

TEST_F(GoalCounters, FiveMovesLeftAsksTheLastMovesReactionEveryTestButPlaysOnce) {
    db().setLooseCondition("moves", 5);
    // At about half a second each, the passes fall near 0.5, 1.0 and 1.5 s. The limit stays at 5
    // for all three, so a voice line count of 1 shows that the repeated requests do not replay it.
    runFor(1.6);  // three status passes
    characters::TigerControl& tiger = *huds().tigerControl;
    EXPECT_TRUE(tiger.lastMovesAchived);
    EXPECT_TRUE(tiger.lastMovesFlag);
    EXPECT_EQ(mascot::linesPlayed(12), 1) << "the warning's voice line, once";
}

// A threshold belongs to its own band: 999 points give no star and 1000 give one. The steps run in
// order on one controller, and the reaction comes only when the star count rises, so 1500 after
// 1000 is silent.
TEST_F(GoalCounters, StarBandsPlayTheirReactionOncePerBand) {
    db().star1 = 1000;
    db().star2 = 2000;
    db().star3 = 3000;
    struct Case {
        int points;
        int stars;
        bool cheers;  // the mascot cheers the new star
    };
    const Case steps[] = {{999, 0, false}, {1000, 1, true}, {1500, 1, false}, {2999, 2, true}, {3000, 3, true}, {3500, 3, false}};
    mascot::endTutorial(huds());
    runFor(5.5);  // the greeting at the intro's end, and its lock, are over
    for (const Case& c : steps) {
        // The mark comes before calcStars so that the check below judges this step's reaction and
        // not the one before it.
        mascot::mark(huds());
        controller().actualPoints = c.points;
        controller().calcStars();
        EXPECT_EQ(controller().stars, c.stars) << c.points;
        EXPECT_EQ(mascot::plays(huds()) == "Festejo (combo)", c.cheers) << c.points;
        runFor(1.6);  // the reaction's lock ends
        // The bar shows the points, up to its end (the star file's three-star score).
        EXPECT_EQ(huds().starSliderBar->value(), std::min(static_cast<float>(c.points), huds().starSliderBar->maxValue()));
    }
    // From three stars on, every call lights the star marks again.
    const std::string lit = huds().starFX->getComponent<effects::PickupStarAnimation>()->activatedStarMaterial;
    // The sprites are overwritten with a name of the test's own, so finding the lit sprite
    // afterwards proves that calcStars set it again although no star was added.
    for (const auto* mark : {&huds().starSlider1, &huds().starSlider2, &huds().starSlider3}) {
        (*mark)->getComponent<engine::Image>()->setSprite("unlit");
    }
    controller().calcStars();
    for (const auto* mark : {&huds().starSlider1, &huds().starSlider2, &huds().starSlider3}) {
        EXPECT_EQ((*mark)->getComponent<engine::Image>()->sprite(), lit) << (*mark)->name();
    }
}

// The points go from no star to the third band in one call, passing two thresholds on the way; the
// result is the full count at once with the same reaction as a single new star.
TEST_F(GoalCounters, JumpingToThreeStarsIsOneReaction) {
    db().star1 = 1000;
    db().star2 = 2000;
    db().star3 = 3000;
    mascot::endTutorial(huds());
    controller().actualPoints = 3000;
    controller().calcStars();
    EXPECT_EQ(controller().stars, 3);
    EXPECT_EQ(mascot::plays(huds()), "Festejo (combo)");
}

TEST_F(GoalCounters, SimpleStarsNeverFallWhileAboveTheFirstBand) {
    db().star1 = 1000;
    db().star2 = 2000;
    db().star3 = 3000;
    // The order matters, as the star count carries over: 1200 points alone would be one star but
    // keep the 2 earned at 2500. Dropping below star1, as 500 does, clears the count to 0.
    const std::pair<int, int> cases[] = {{2500, 2}, {1200, 2}, {3100, 3}, {500, 0}};
    for (const auto& [points, stars] : cases) {
        controller().actualPoints = points;
        controller().simpleCalcStars();
        EXPECT_EQ(controller().stars, stars) << points;
    }
}

// One star more than the last play (2 against 1) adds 15 coins to the 30. When the last play was
// better, nothing is paid and stars is raised to the stored 3.
TEST_F(GoalCounters, StarsBonusPaysForNewStarsOnly) {
    controller().coinsCount = 30;
    controller().stars = 2;
    controller().lastPlayStars = 1;
    controller().calcStarsBonus();
    EXPECT_EQ(controller().coinsCount, 45);
    EXPECT_EQ(db().achievementRequests.addedStars, 1);

    controller().coinsCount = 30;
    controller().stars = 2;
    controller().lastPlayStars = 3;
    controller().calcStarsBonus();
    EXPECT_EQ(controller().stars, 3);  // the level keeps its stored stars
    EXPECT_EQ(controller().coinsCount, 30);
}

TEST(RunTime, RoundsToTheTenthHalvesToEven) {
    // Halves go to the even tenth: 0.25 is 2.5 tenths and becomes 2, while 0.35 is 3.5 tenths and
    // becomes 4. Rounding halves upwards would show 0.3 for the first.
    const std::pair<double, float> cases[] = {{12.34, 12.3f}, {12.36, 12.4f}, {0.25, 0.2f}, {0.35, 0.4f}, {0.0, 0.0f}};
    for (const auto& [seconds, shown] : cases) EXPECT_FLOAT_EQ(game::GameControll::roundToTenth(seconds), shown) << seconds;
}

TEST_F(GoalCounters, LevelTimerFreezesWhenTheLevelStops) {
    // The engine's clock has already run through the start-up in SetUp, so the level's start is
    // set to the present for runTime to count from zero.
    controller().initTime = static_cast<float>(engine::Time::time());
    controller().startTimer();
    runFor(1.0);
    // The tolerance leaves room for one step of a tenth, the unit in which the time is shown.
    EXPECT_NEAR(controller().runTime, 1.0f, 0.11f);
    controller().stop = true;
    const float frozen = controller().runTime;
    runFor(1.0);
    EXPECT_EQ(controller().runTime, frozen);
    controller().stopTimer();
    EXPECT_FALSE(controller().timerOn);
}

// Both calls write their log line, but only kind 0, equal to typeOfChallenge, raises the counter;
// the call with 34 leaves it at 1.
TEST_F(GoalCounters, ChallengeCountsOnlyTheWeeksKind) {
    controller().typeOfChallenge = 0;  // bubble
    controller().actualRunChallengeCounter = 0;
    controller().challengeCounter(0);
    controller().challengeCounter(34);
    EXPECT_EQ(controller().actualRunChallengeCounter, 1);
    EXPECT_TRUE(log_.contains(" Add challenge bubble"));
    EXPECT_TRUE(log_.contains(" Add challenge star"));
}

// --- Goal panels ---------------------------------------------------------------------------

struct PanelCase {
    const char* name;
    // Keys in the order they are set, which need not be the order shown: the first case sets
    // bubbles before color2 and expects color2 in the first slot.
    std::vector<std::pair<const char*, int>> goals;
    std::vector<std::pair<int, int>> slots;  // (icon id, count) of the four slots
};

// A goal is shown when its count is 0 or more, so a met goal keeps its slot with a 0 and only
// unused ones are left out. The icon ids of color6 and color7 are 108 and 109 and do not follow on
// from those of the lower colours. A goal with no slot of its own, like voodieBallons, takes up no
// place, and moles moves to the first slot.
TEST_F(GoalCounters, GoalPanelShowsGoalsInTheirFixedOrder) {
    const PanelCase cases[] = {
        {"ColourAndBubbles", {{"bubbles", 5}, {"color2", 12}}, {{9, 12}, {17, 5}, {0, 0}, {0, 0}}},
        {"ColourSix", {{"color6", 4}}, {{108, 4}, {0, 0}, {0, 0}, {0, 0}}},
        {"ColourSeven", {{"color7", 4}}, {{109, 4}, {0, 0}, {0, 0}, {0, 0}}},
        {"MetGoalsStayShown", {{"lightSeries", 0}, {"chars", 2}}, {{4, 2}, {580, 0}, {0, 0}, {0, 0}}},
        {"VoodooBalloonsNotShown", {{"voodieBallons", 3}, {"moles", 1}}, {{510, 1}, {0, 0}, {0, 0}, {0, 0}}},
    };
    hud::HintsManager& panel = *huds().mainContionManager;
    for (const PanelCase& c : cases) {
        db().resetConditions();
        for (const auto& [key, value] : c.goals) db().setWinCondition(key, value);
        // The same four slots serve all the cases, so their paths are emptied before the next
        // mapping.
        for (auto& slot : panel.m_hintsArray) slot->m_path.clear();
        db().mapWinConditions(panel);
        for (std::size_t i = 0; i < 4; ++i) {
            const hud::Hint& slot = *panel.m_hintsArray[i];
            EXPECT_EQ(slot.m_id, c.slots[i].first) << c.name << " slot " << i;
            // A slot without a goal hides and keeps the count it had.
            if (c.slots[i].first == 0) {
                EXPECT_FALSE(slot.gameObject().activeSelf()) << c.name << " slot " << i;
            } else {
                EXPECT_EQ(slot.m_amount, c.slots[i].second) << c.name << " slot " << i;
            }
        }
    }
}

// Five goals meet four slots. The fixed order decides which are kept, so color4 (icon 11) fills
// the last slot and color5 goes to the log with its count.
TEST_F(GoalCounters, GoalsBeyondThePanelAreLogged) {
    for (const char* key : {"color1", "color2", "color3", "color4", "color5"}) db().setWinCondition(key, 3);
    hud::HintsManager& panel = *huds().mainContionManager;
    for (auto& slot : panel.m_hintsArray) slot->m_path.clear();  // reused, as the level window does
    db().mapWinConditions(panel);
    EXPECT_EQ(panel.m_hintsArray[3]->m_id, 11);
    EXPECT_TRUE(log_.contains("goals not shown: color5 3"));
}

// --- Arcade frequency drift -------------------------------------------------------------------

TEST_F(GoalCounters, ArcadeFrequencyStepsByItsInterval) {
    struct Case {
        int interval;
        int frequency;
        int destroyed;
        int after;
        const char* line;  // expected log fragment, or empty
    };
    // The count steps when destroyed is a non-zero multiple of the interval's size: 20 with
    // interval 10 steps, 25 and 0 do not. A positive interval lowers the number, which the log
    // calls an increase because the object is then due more often; a negative one raises it. The
    // number does not go below 1, and interval 0 means no drift, so it must not be used as a
    // divisor.
    const Case cases[] = {
        {10, 5, 20, 4, "ballsFrecuency Increased to: 4"},
        {10, 5, 25, 5, ""},
        {-10, 5, 30, 6, "ballsFrecuency Decreased to: 6"},
        {10, 1, 10, 1, ""},
        {0, 5, 10, 5, ""},
        {10, 5, 0, 5, ""},
    };
    for (const Case& c : cases) {
        db().setArcadeFrecuencyInterval("balls", c.interval);
        db().setFrecuencyCondition("balls", c.frequency);
        db().increaseDecreaseFrecuency("balls", c.destroyed);
        EXPECT_EQ(db().frecuencyConditions.at("balls"), c.after) << c.interval << "/" << c.destroyed;
        // An empty fragment only skips the log check for that row.
        if (*c.line != 0) {
            EXPECT_TRUE(log_.contains(c.line)) << c.line;
        }
    }
    // An interval of -1 is stored as 0; kept as it is, it would count as a negative interval and
    // drift at every step.
    db().setArcadeFrecuencyInterval("pool8s", -1);
    EXPECT_EQ(db().frecuencyInterval.at("pool8s"), 0);
}

// A frequency of 4 is due at 8 and not at 9. The unused -1 needs its own refusal, since 8 % -1 is
// 0 and would pass a plain remainder test.
TEST_F(GoalCounters, FrequencyDueOnlyOnExactMultiples) {
    db().setFrecuencyCondition("balls", 4);
    db().setFrecuencyCondition("clams", -1);
    EXPECT_TRUE(db().matchFrecuencyForCondition("balls", 8));
    EXPECT_FALSE(db().matchFrecuencyForCondition("balls", 9));
    EXPECT_FALSE(db().matchFrecuencyForCondition("clams", 8));
    EXPECT_FALSE(db().matchFrecuencyForCondition("unknown", 8));
}

}  // namespace
}  // namespace game_tests

namespace game_tests {
namespace {

TEST_F(GoalCounters, StateLineNamesTheCountersAndTheOutcome) {
    controller().actualPoints = 420;
    std::string line = game::levelStateJson();
    EXPECT_NE(line.find("\"level\":3,\"map\":\"main\",\"points\":420"), std::string::npos) << line;
    EXPECT_NE(line.find("\"moves\":20"), std::string::npos) << line;
    EXPECT_NE(line.find("\"color1\":4"), std::string::npos) << line;
    EXPECT_NE(line.find("\"status\":\"running\""), std::string::npos) << line;
    // With one left to collect, the next update wins inside the call, so the status reads "won"
    // without a frame being run.
    db().setWinCondition("color1", 1);
    db().updateWinCondition("color1", 1);
    line = game::levelStateJson();
    EXPECT_NE(line.find("\"status\":\"won\""), std::string::npos) << line;
}

}  // namespace
}  // namespace game_tests
