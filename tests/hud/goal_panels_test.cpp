// The two goal panels on the level scene: which goal takes which slot, what a slot shows,
// how drops land, the panels' start-up check and broadcast, played by finger where a
// finger can make the drop.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/mascot_watch.h"
#include "effects/korva_d_tween.h"
#include "engine/core/time.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"
#include "hud_fixture.h"

namespace hud_tests {
namespace {

// Both panels are fed from the same win conditions, so many tests here repeat a check on each.
// Drops come either from a finger's group or straight from the db() calls, which allow exact
// counts and times.
class GoalPanels : public HudTest {
protected:
    // A level with exactly these goals (level-file keys: "c1" … "c7", "bubbles", "balls";
    // "chars" through the header's own cell).
    game::GameControll& startWithGoals(const std::map<std::string, int>& goals, LevelSetUp s = {}) {
        for (const auto& [key, value] : goals) {
            if (key == "chars") {
                s.charsGoal = value;
            } else {
                s.data[key] = value;
            }
        }
        return moves_tests::MovesTest::start(s);
    }
    hud::HintsManager& hudPanel() { return *huds().mainContionManager; }
    hud::HintsManager& introPanel() { return *huds().initialContionManager; }
    hud::Hint& slot(hud::HintsManager& panel, int i) { return *panel.m_hintsArray[static_cast<std::size_t>(i)]; }
    std::string amountText(hud::Hint& h) { return text(h.m_amountText); }
    std::string picture(hud::Hint& h) { return h.m_icon ? h.m_icon->sprite() : std::string(); }
    // A running total since the slot was made, so a test can tell one long punch from two.
    int punches(hud::Hint& h) { return h.gameObject().getComponent<effects::KorvaDTween>()->punchesPlayed(); }
    // The goal cheers heard so far (the goal's voice line).
    int cheers() { return game_tests::mascot::linesPlayed(8); }
    // runTo moves in whole frames and may stop up to a frame late, so the times asked for keep
    // some distance from the quarter second they test. Its small tolerance keeps rounding from
    // adding a frame.
    double now() { return engine::Time::time(); }
    // Runs until the game clock reaches `t`.
    void runTo(double t) {
        while (now() + 1e-9 < t) step(1);
    }
    // A group of three of colour kA (goal "color1") in the front column, tapped.
    void tapGroupOfThree() {
        paintCells({{2, 5}, {3, 5}, {4, 5}}, kA);
        tapPillow(3, 5);
    }
    // Takes the running level's name for a goal, such as "color1", not the level file's "c1". The
    // goal must exist in the level, because the search result is read without a check.
    int goal(const char* key) { return db().winConditions.find(key)->second; }
};

// --- Which goal takes which slot ---------------------------------------------------------

struct SlotsCase {
    const char* name;
    std::map<std::string, int> goals;
    // A value of 1 makes the run endless, where every slot stays hidden even if the level file has
    // a goal, as the last case shows with "c1".
    int arcade;
    // (icon id, count text, picture) of the shown slots, in order; the rest of four hidden.
    std::vector<std::tuple<int, const char*, const char*>> shown;
};

// The order follows neither the ids nor the counts: colour 2 with id 9 comes before the characters
// with id 4, while bubbles with id 17 come before colour 6 with id 108.
TEST_F(GoalPanels, GoalsTakeTheSlotsInTheTablesOrderInBothPanels) {
    const SlotsCase cases[] = {
        {"ColourTwoAndCharacters", {{"c2", 12}, {"chars", 3}}, 0,
         {{9, "12", "GUI_Hints/UI_gameblock_06"}, {4, "3", "GUI_Hints/UI_minion_01"}}},
        {"BubblesBeforeColourSix", {{"c6", 4}, {"bubbles", 5}}, 0,
         {{17, "5", "GUI_Hints/UI_rope_01"}, {108, "4", "GUI_Hints/UI_gameblock_01"}}},
        {"ColourSevenIsShown", {{"c7", 6}, {"balls", 2}}, 0,
         {{15, "2", "GUI_Hints/UI_ball_01"}, {109, "6", "GUI_Hints/UI_gameblock_07"}}},
        {"NoGoal", {}, 0, {}},
        {"Endless", {{"c1", 9}}, 1, {}},
    };
    for (const SlotsCase& c : cases) {
        freshRun();
        LevelSetUp s;
        s.arcade = c.arcade;
        startWithGoals(c.goals, s);
        for (hud::HintsManager* panel : {&hudPanel(), &introPanel()}) {
            const std::string where = std::string(c.name) + " in " + panel->gameObject().name();
            for (int i = 0; i < 4; ++i) {
                hud::Hint& h = slot(*panel, i);
                // Slots beyond the expected list must be inactive, so two goals leave slots 2 and
                // 3 hidden and an empty list hides all four.
                if (i < static_cast<int>(c.shown.size())) {
                    const auto& [id, count, path] = c.shown[static_cast<std::size_t>(i)];
                    EXPECT_TRUE(h.gameObject().activeSelf()) << where << " slot " << i;
                    EXPECT_EQ(h.m_id, id) << where << " slot " << i;
                    EXPECT_EQ(amountText(h), count) << where << " slot " << i;
                    EXPECT_EQ(picture(h), path) << where << " slot " << i;
                    EXPECT_FALSE(shown(h.m_achievedIcon)) << where << " slot " << i;
                } else {
                    EXPECT_FALSE(h.gameObject().activeSelf()) << where << " slot " << i << " is hidden";
                }
            }
        }
    }
}

TEST_F(GoalPanels, SixGoalsShowTheFirstFourWithOneLogLineForTheLevel) {
    startWithGoals({{"c1", 5}, {"c2", 5}, {"c3", 5}, {"c4", 5}, {"c5", 5}, {"bubbles", 5}});
    runFor(1.0);
    for (hud::HintsManager* panel : {&hudPanel(), &introPanel()}) {
        // Ids 8 to 11 are colours 1 to 4. Colour 5 and the bubbles find no slot, which gives the 2
        // in the log line.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(*panel, i).m_id, 8 + i) << panel->gameObject().name();
    }
    // One line in total, although two panels lack the slots and the mapping has run for a second
    // of frames.
    EXPECT_EQ(log_.count("The goal panels have no slot for 2 of the level's goals"), 1);
    EXPECT_FALSE(log_.contains("goals not shown"));
}

// --- What a slot shows when its count drops ------------------------------------------------

// One drop as the tower makes it (the counter lowered, the panels pushed at once).
struct DropCase {
    const char* name;
    int from, by;
    const char* landed;  // the count shown after the wait; none with the tick
};

TEST_F(GoalPanels, ADropLandsAQuarterSecondLaterWithOnePunch) {
    const DropCase cases[] = {{"TwelveToNine", 12, 3, "9"}, {"ThreeToZero", 3, 3, nullptr}};
    for (const DropCase& c : cases) {
        freshRun();
        // Colour 2 is never lowered. Its slot is the control that shows a drop reaches its own
        // goal's slot and no other.
        startWithGoals({{"c1", c.from}, {"c2", 20}});
        hud::Hint& h = slot(hudPanel(), 0);
        // With no slot waiting, the target falls back to the panel itself, so particles have
        // somewhere to fly at any time.
        EXPECT_EQ(rig().getHintTarget(), &hudPanel().gameObject()) << c.name << ": no slot waits yet";
        db().updateWinCondition("color1", c.by);
        const double seen = now();
        // No frame has passed since the counter was lowered: the push to the panels happens inside
        // updateWinCondition, not in the next update.
        EXPECT_TRUE(h.readyForParticle) << c.name;
        EXPECT_EQ(rig().getHintTarget(), &h.gameObject()) << c.name << ": particles aim at the waiting slot";
        // The checks at 0.2 s and 0.27 s enclose the landing: the old count must still stand at
        // the first and be gone by the second.
        runTo(seen + 0.2);
        EXPECT_EQ(amountText(h), std::to_string(c.from)) << c.name;
        EXPECT_TRUE(h.readyForParticle) << c.name;
        runTo(seen + 0.27);
        EXPECT_FALSE(h.readyForParticle) << c.name;
        for (hud::HintsManager* panel : {&hudPanel(), &introPanel()}) {
            hud::Hint& s = slot(*panel, 0);
            const std::string where = std::string(c.name) + " in " + panel->gameObject().name();
            EXPECT_EQ(punches(s), 1) << where;
            if (c.landed != nullptr) {
                EXPECT_EQ(amountText(s), c.landed) << where;
                EXPECT_FALSE(shown(s.m_achievedIcon)) << where;
            } else {
                EXPECT_TRUE(s.m_achieved) << where;
                EXPECT_TRUE(shown(s.m_achievedIcon)) << where;
                EXPECT_FALSE(shown(s.m_amountText)) << where;
            }
        }
        // A goal met: each panel's slot sounds for itself; the mascot cheers the first, the
        // second ask falling inside that cheer's lock.
        EXPECT_EQ(cheers(), c.landed != nullptr ? 0 : 1) << c.name;
        EXPECT_EQ(played("conditionAchived"), c.landed != nullptr ? 0 : 2) << c.name;
        EXPECT_EQ(punches(slot(hudPanel(), 1)), 0) << c.name << ": the other goal's slot is left alone";
        // A met goal stays at zero while the mapping runs on, so a slot that reacted to the value
        // instead of the change would punch and cheer again here.
        runFor(1.0);  // the mapping goes on every frame
        EXPECT_EQ(punches(h), 1) << c.name;
        EXPECT_EQ(cheers(), c.landed != nullptr ? 0 : 1) << c.name << ": later zeros do nothing";
        EXPECT_FLOAT_EQ(h.transform().localScale().x, 1.0f) << c.name << ": the punch ends where it began";
    }
}

// A finger's group of three counts one pillow after another: the slot shows the first
// drop after a quarter second and the rest a quarter second later.
TEST_F(GoalPanels, AFingersGroupLandsInTwoSteps) {
    startWithGoals({{"c1", 12}, {"c2", 20}});
    hud::Hint& h = slot(hudPanel(), 0);
    tapGroupOfThree();
    ASSERT_TRUE(runUntil([&] { return goal("color1") < 12; }, 2.0)) << "the group was not opened";
    const double first = now();
    EXPECT_TRUE(h.readyForParticle);
    runTo(first + 0.27);
    // The counter runs ahead of the slot. All three pillows are counted, 12 to 9, while the slot
    // has landed the first one alone and shows 11. The other two were counted during that wait and
    // land together, so three pillows make two punches.
    EXPECT_EQ(goal("color1"), 9);
    EXPECT_EQ(amountText(h), "11");
    runTo(first + 0.55);
    EXPECT_EQ(amountText(h), "9");
    EXPECT_EQ(amountText(slot(introPanel(), 0)), "9");
    EXPECT_EQ(punches(h), 2);
}

TEST_F(GoalPanels, ASecondDropDuringTheWaitLandsAQuarterSecondAfterTheFirst) {
    startWithGoals({{"c1", 12}, {"c2", 20}});
    hud::Hint& h = slot(hudPanel(), 0);
    db().updateWinCondition("color1", 1);
    const double first = now();
    runTo(first + 0.1);
    // If both waits ran side by side, this drop would land at 0.35 s. The check at 0.45 s rules
    // that out: its wait starts when the first drop has landed, at 0.25 s, and ends at about 0.5
    // s.
    db().updateWinCondition("color1", 2);
    runTo(first + 0.27);
    EXPECT_EQ(amountText(h), "11");
    runTo(first + 0.45);
    EXPECT_EQ(amountText(h), "11") << "the second drop waits its own quarter second";
    runTo(first + 0.55);
    EXPECT_EQ(amountText(h), "9");
}

TEST_F(GoalPanels, RisesAreNotShownAndOnlyACountBelowTheShownOneIs) {
    startWithGoals({{"c1", 3}, {"c2", 20}});
    hud::Hint& h = slot(hudPanel(), 0);
    // The slot compares with the count it shows, not with the last count it was told. Going from 5
    // to 4 is a fall, but 4 is still above the shown 3, so nothing moves until the count is 2.
    for (const auto& [count, shownText] : std::vector<std::pair<int, const char*>>{{5, "3"}, {4, "3"}, {2, "2"}}) {
        db().setWinCondition("color1", count);
        runFor(0.5);
        EXPECT_EQ(amountText(h), shownText) << "after a count of " << count;
    }
    EXPECT_EQ(punches(h), 1);
}

// The mapping runs every frame but tells the slots only what they do not show yet: a drop
// a hidden panel cannot take waits for it, and a slot showing the wrong count is set right.
TEST_F(GoalPanels, ADropWaitsForItsHiddenPanelAndAWrongCountIsSetRightNextFrame) {
    startWithGoals({{"c1", 12}, {"c2", 20}});
    hud::Hint& h = slot(hudPanel(), 0);
    hudPanel().gameObject().setActive(false);
    db().setWinCondition("color1", 10);
    runFor(0.5);
    EXPECT_EQ(amountText(h), "12");
    // Each panel is compared on its own, so the visible one takes the drop while the hidden one
    // still owes it.
    EXPECT_EQ(amountText(slot(introPanel(), 0)), "10");
    hudPanel().gameObject().setActive(true);
    runFor(0.5);
    EXPECT_EQ(amountText(h), "10");
    // Writes the slot directly and leaves the goal at 10. The mapping then finds a count below the
    // shown 15 and lands it like any other drop.
    h.setAmount(15);
    runFor(0.5);
    EXPECT_EQ(amountText(h), "10");
    EXPECT_EQ(amountText(slot(hudPanel(), 1)), "20");
}

TEST_F(GoalPanels, AGoalMetByAFingerKeepsItsSlotWithTheTick) {
    startWithGoals({{"c1", 3}, {"c2", 20}});
    hud::Hint& h = slot(hudPanel(), 0);
    tapGroupOfThree();
    ASSERT_TRUE(runUntil([&] { return goal("color1") == 0; }, 2.0));
    runFor(0.6);
    for (hud::HintsManager* panel : {&hudPanel(), &introPanel()}) {
        hud::Hint& s = slot(*panel, 0);
        EXPECT_TRUE(shown(s.m_achievedIcon)) << panel->gameObject().name();
        EXPECT_FALSE(shown(s.m_amountText)) << panel->gameObject().name();
    }
    // Both panels' slots ask for the cheer, and the second request falls inside the lock of the
    // first.
    EXPECT_EQ(cheers(), 1);
    runFor(2.0);
    EXPECT_EQ(cheers(), 1);
    EXPECT_EQ(played("conditionAchived"), 2);
    EXPECT_EQ(h.m_id, 8);
    EXPECT_EQ(slot(hudPanel(), 1).m_id, 9) << "the goal behind it does not move up";
    EXPECT_FALSE(hudPanel().allHintsAchieved()) << "colour 2 is still to do";
}

// --- The pictures -------------------------------------------------------------------------

TEST_F(GoalPanels, AFirstSettingPicksThePictureOrHidesTheSlot) {
    startWithGoals({{"c1", 5}, {"c2", 5}});
    // A null path means the id has no picture here and the slot must hide.
    const std::pair<int, const char*> cases[] = {
        {0, nullptr}, {5, nullptr}, {21, "GUI_Hints/UI_bomba_01"}, {23, "GUI_Hints/UI_quinque_01"},
        {109, "GUI_Hints/UI_gameblock_07"}, {580, "GUI_Hints/Drimsel_PowerupCandado_01"}};
    hud::Hint& h = slot(hudPanel(), 0);
    for (const auto& [id, path] : cases) {
        // An empty path makes the next setNewVal count as a first setting, which picks the picture
        // anew. Activating the object undoes the hiding left by the case before.
        h.m_path.clear();  // reused, as the map's level window does
        h.gameObject().setActive(true);
        // Taken before the call, so the comparison covers this id alone and not earlier messages.
        const int warnings = log_.count("Id is not a valid element");
        h.setNewVal(id, 7);
        EXPECT_EQ(h.gameObject().activeSelf(), path != nullptr) << "id " << id;
        if (path != nullptr) {
            EXPECT_EQ(picture(h), path) << "id " << id;
            EXPECT_EQ(amountText(h), "7") << "id " << id;
        }
        EXPECT_EQ(log_.count("Id is not a valid element"), warnings) << "hidden without a message";
    }
    h.m_path.clear();
    h.gameObject().setActive(true);
    // Setting an unknown id through setId hides the slot too, but logs a message that names the
    // slot, where setNewVal stays silent.
    h.setId(6);
    EXPECT_FALSE(h.gameObject().activeSelf());
    EXPECT_TRUE(log_.contains("Id is not a valid element for MainConditionsSlot0"));
}

// --- The scene's placeholders and the panel's start-up -------------------------------------

TEST_F(GoalPanels, APlaceholderIdOfZeroHidesTheSlotForTheWholeLevel) {
    startWithGoals({{"c1", 5}, {"c2", 5}});
    // A slot the scene gives the placeholder id 0, in place of the HUD panel's second one.
    engine::GameObject& object = engine::GameObject::create("ZeroSlot", &hudPanel().gameObject());
    // Kept inactive until the amount and the array entry are in place, so that the slot's start-up
    // check does not run on a half-built slot.
    object.setActive(false);
    hud::Hint& zero = object.addComponent<hud::Hint>();
    // A valid amount leaves the id as the one reason for the start-up check to hide the slot.
    zero.m_amount = 1;
    hudPanel().m_hintsArray[1]->gameObject().setActive(false);
    hudPanel().m_hintsArray[1] = &zero;
    // Activation lets the slot start, and its check then hides it again.
    object.setActive(true);
    runFor(0.5);
    EXPECT_TRUE(log_.contains("Id or amount in ZeroSlot is equal or less than zero"));
    EXPECT_FALSE(zero.gameObject().activeSelf()) << "the goal mapping does not show it again";
    EXPECT_TRUE(slot(introPanel(), 1).gameObject().activeSelf());
    EXPECT_EQ(amountText(slot(introPanel(), 1)), "5");
}

TEST_F(GoalPanels, RepeatedPlaceholderIdsAreAnErrorAndTheLevelPlaysOn) {
    // The change has to be in the scene before the panels start, as the search for repeated ids is
    // part of HintsManager's start. Setting the ids after startWithGoals would come too late.
    levelSceneExtras() = [] {
        for (const char* name : {"MainConditionsSlot0", "MainConditionsSlot2"}) {
            engine::GameObject::find(name)->getComponent<hud::Hint>()->m_id = 8;
        }
    };
    startWithGoals({{"c1", 12}, {"c2", 20}});
    EXPECT_TRUE(log_.contains("Existen IDs de Hints repetidos en la escena actual."));
    const auto error = std::find_if(log_.lines().begin(), log_.lines().end(), [](const std::string& line) {
        return line.find("Existen IDs de Hints repetidos") != std::string::npos;
    });
    ASSERT_NE(error, log_.lines().end());
    EXPECT_NE(error->find("exception in HintsManager.start"), std::string::npos) << *error;
    EXPECT_EQ(log_.count("Existen IDs de Hints repetidos"), 1) << "the intro panel's ids differ";
    // The exception ended the HUD panel's start early. A real group shows that goals, slots and
    // moves still work afterwards.
    tapGroupOfThree();
    ASSERT_TRUE(runUntil([&] { return goal("color1") == 9; }, 2.0));
    runFor(0.6);
    EXPECT_EQ(amountText(slot(hudPanel(), 0)), "9") << "the slots keep working";
    EXPECT_EQ(limit("moves"), 19);
}

// --- The broadcast ------------------------------------------------------------------------

TEST_F(GoalPanels, ABroadcastDecreaseLowersEverySlotShowingItsIdAtOnceWithoutTheCheer) {
    startWithGoals({{"bubbles", 3}, {"c1", 5}});  // colour 1 in slot 0, bubbles in slot 1
    hud::HintsManager& panel = hudPanel();
    // decreaseHints takes no arguments. It reads the id and amount from the panel it is called on,
    // yet reaches the matching slots of both panels.
    panel._id = 17;
    panel._amount = 2;
    panel.decreaseHints();
    for (hud::HintsManager* p : {&hudPanel(), &introPanel()}) {
        EXPECT_EQ(amountText(slot(*p, 1)), "1") << p->gameObject().name();
        EXPECT_EQ(amountText(slot(*p, 0)), "5") << "colour 1 is another id";
    }
    // The fields keep their values, so this takes 2 from the shown 1. A result below zero counts
    // as achieved, the same as an exact zero.
    panel.decreaseHints();
    for (hud::HintsManager* p : {&hudPanel(), &introPanel()}) {
        EXPECT_TRUE(slot(*p, 1).m_achieved) << p->gameObject().name();
        EXPECT_TRUE(shown(slot(*p, 1).m_achievedIcon)) << p->gameObject().name();
    }
    // The half second gives a delayed cheer or sound time to show up, since a normal drop lands a
    // quarter second late.
    runFor(0.5);
    EXPECT_EQ(cheers(), 0);
    EXPECT_EQ(played("conditionAchived"), 0);
    EXPECT_EQ(goal("bubbles"), 3) << "the broadcast shows, it does not count";
}

TEST_F(GoalPanels, AllAchievedLooksOnlyAtTheShownSlots) {
    startWithGoals({{"c1", 2}, {"c2", 2}});
    EXPECT_FALSE(hudPanel().allHintsAchieved());
    // Meets the first goal alone. One shown slot is still open, so the panel as a whole is not
    // done.
    db().updateWinCondition("color1", 2);
    runFor(0.3);
    EXPECT_FALSE(hudPanel().allHintsAchieved());
    db().updateWinCondition("color2", 2);
    runFor(0.3);
    EXPECT_TRUE(hudPanel().allHintsAchieved()) << "slots 2 and 3 are hidden";
}

// --- The intro and the win's main character --------------------------------------------------

TEST_F(GoalPanels, TheIntroDimsTheLevelShowsTheGoalsWindowAndTurnsTheTowerOnce) {
    LevelSetUp s;
    s.intro = true;
    game::GameControll& gc = startWithGoals({{"c1", 25}, {"c2", 25}}, s);
    // All times below count from the level's own initTime, so frames spent while loading do not
    // shift them.
    const double t0 = gc.initTime;
    engine::Transform& window = huds().initialWindowConditions->transform();
    engine::Transform& turn = rig().transform();
    EXPECT_TRUE(shown(huds().alphaBackground));
    EXPECT_EQ(window.siblingIndex(), huds().alphaBackground->transform().siblingIndex() + 1)
        << "the window is drawn over the dimming";
    float lastYaw = turn.eulerAngles().y;
    float turned = 0.0f;
    auto trackTurn = [&] {
        // Yaw jumps at the end of a circle, so each frame's difference is brought into the range
        // -180 to 180 before it is added. A step from 359 to 1 reads as -358 and becomes +2. This
        // holds while a frame turns less than half a circle.
        float d = turn.eulerAngles().y - lastYaw;
        while (d > 180.0f) d -= 360.0f;
        while (d < -180.0f) d += 360.0f;
        turned += d;
        lastYaw = turn.eulerAngles().y;
    };
    // From here on the clock must move through this helper. A plain runFor would skip the
    // per-frame tracking, and several frames of turning would be read as one step.
    auto runTrackingTo = [&](double t) {
        while (now() + 1e-9 < t) {
            step(1);
            trackTurn();
        }
    };
    runTrackingTo(t0 + 0.48);
    // The window starts with no size and has not begun to grow just before half a second.
    EXPECT_FLOAT_EQ(window.localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(window.localPosition().x, 0.0f) << "in the middle of the screen";
    runTrackingTo(t0 + 1.1);
    EXPECT_NEAR(window.localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(shown(huds().alphaBackground));
    runTrackingTo(t0 + 2.98);
    EXPECT_NEAR(window.localScale().x, 1.0f, 1e-4) << "still up just before it leaves";
    runTrackingTo(t0 + 3.05);
    EXPECT_NEAR(turned, 360.0f, 1.0f) << "one full turn over the intro's 3 s";
    runTrackingTo(t0 + 3.32);
    EXPECT_LT(window.localScale().x, 0.9f) << "leaving";
    runTrackingTo(t0 + 3.45);
    // The window is moved aside and gets its full size back, so its place and not its scale now
    // keeps it out of the middle.
    EXPECT_FLOAT_EQ(window.localPosition().x, -1901.0f);
    EXPECT_FLOAT_EQ(window.localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(window.localScale().x, 1.0f);
    EXPECT_TRUE(shown(huds().alphaBackground)) << "the dimming waits the goals' time";
    runTrackingTo(t0 + 3.8);
    EXPECT_FALSE(shown(huds().alphaBackground));
    // The sum has not grown since 3.05 s, so the tower stops after its one turn.
    EXPECT_NEAR(turned, 360.0f, 1.0f);
}

TEST_F(GoalPanels, TheWinsMainCharacterGrowsInWithTheMascotsAndShrinksAway) {
    startWithGoals({{"c1", 25}});
    engine::Transform& hero = huds().mainCharacterCelebration->transform();
    EXPECT_FLOAT_EQ(hero.localScale().x, 0.0f);
    // The second mascot is inactive until showMainCharacter turns it on, which makes the later
    // check on it meaningful.
    EXPECT_FALSE(huds().tigerHudControl->gameObject().activeSelf());
    huds().showMainCharacter();
    runFor(0.25);
    EXPECT_FLOAT_EQ(hero.localScale().x, 1.0f);
    EXPECT_TRUE(huds().tigerHudControl->gameObject().activeSelf());
    // Either of two animations may be picked, and likewise either of two cheers below, so the test
    // accepts both.
    EXPECT_TRUE(game_tests::mascot::plays(huds()) == "blanco" || game_tests::mascot::plays(huds()) == "blanco2");
    EXPECT_EQ(game_tests::mascot::linesPlayed(3), 1) << "the win voice";
    const std::string cheer = huds().tigerHudControl->skeletonTiger->state().currentName(0);
    EXPECT_TRUE(cheer == "Cheer" || cheer == "Cheer_v2") << cheer;
    huds().hideMainCharacter();
    runFor(0.1);
    // Near the middle of the shrinking the size should be about half. The wide bounds allow for
    // whole frames.
    EXPECT_GT(hero.localScale().x, 0.3f);
    EXPECT_LT(hero.localScale().x, 0.7f) << "linear";
    runFor(0.15);
    EXPECT_FLOAT_EQ(hero.localScale().x, 0.0f);
    EXPECT_TRUE(huds().tigerHudControl->gameObject().activeSelf()) << "the second mascot is not touched";
}

}  // namespace
}  // namespace hud_tests
