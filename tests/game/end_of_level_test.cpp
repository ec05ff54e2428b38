/*
 * Plays levels to their end and checks what the tower, the HUD, the camera rig and the saved
 * progress do with a win or a loss. A win turns the moves left into power-ups, fires them for
 * points and then opens the result. A loss uses up a shield, or opens the offer of extra moves,
 * which is accepted or declined. The helpers bring a level to either end, and the tests step
 * frames until a state appears. Some tests restart the engine to see what was really stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/mascot_watch.h"
#include "characters/npc.h"
#include "engine/anim/animator.h"
#include "effects/crown_controll.h"
#include "effects/shield_behaviour.h"
#include "obstacles/win_box.h"
#include "engine/core/time.h"
#include "game/in_game_text.h"
#include "hud/hud_texts.h"
#include "level_fixture.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"
#include "save/stack_sql.h"
#include "shell/sound_control.h"

namespace game_tests {
namespace {

using Kind = powerups::blockPowerUp::Kind;

// Holds the record of power-ups seen on the tower and the helpers that start, win and lose a
// level. The record lives as long as one test, so a test that plays several levels and uses it
// must clear arrivals and seenCells between them.
class EndOfLevel : public LevelTest {
protected:
    // The power-ups seen arriving on the tower, row by row in the order they came.
    std::map<int, std::vector<int>> arrivals;
    // Cells already recorded. A cell stays here after its power-up has fired, which is how gone()
    // can tell that one has disappeared.
    std::set<std::pair<int, int>> seenCells;

    // Has to be called on every frame, from the runUntil condition, because a power-up that came
    // and fired between two calls would be missed. The loop stops at ren - 1, so the top row is
    // not watched.
    void watchPlacements() {
        for (int r = 0; r < tower().ren - 1; ++r) {
            for (int c = 0; c < tower().col; ++c) {
                const board::Block* b = tower().blockAt(r, c);
                // A negative type means that the pillow carries no power-up.
                if (b == nullptr || b->powerUpType() < 0 || seenCells.count({r, c}) != 0) continue;
                seenCells.insert({r, c});
                arrivals[r].push_back(b->powerUpType());
            }
        }
    }
    int placed() const { return static_cast<int>(seenCells.size()); }
    // Power-ups seen on the tower that have gone since: the show has begun firing.
    int gone() {
        int n = 0;
        // The pillow is looked up again by its cell and no pointer is kept, since a blast can put
        // a different pillow in the same place.
        for (auto [r, c] : seenCells) n += tower().blockAt(r, c)->powerUpType() < 0 ? 1 : 0;
        return n;
    }
    // Looks at the top row too, unlike watchPlacements(), so a true result covers power-ups
    // outside the watched rows.
    bool powerUpLeft() {
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) {
                if (tower().blockAt(r, c)->powerUpType() >= 0) return true;
            }
        }
        return false;
    }

    // A level that is won as soon as the controller looks (no goal), with `moves` left.
    game::GameControll& winningLevel(int moves, int maxLevel = 7) {
        LevelSetUp s;
        // level and maxLevel are equal, so the player is on the newest level. maxLevel also
        // matters to the show: a low value changes how many power-ups it places.
        s.level = maxLevel;
        s.maxLevel = maxLevel;
        s.moves = moves;
        game::GameControll& gc = startLevel(s);
        // Points start from zero so that the totals checked later hold only what the end of the
        // level adds.
        gc.actualPoints = 0;
        return gc;
    }
    // A running level the test then loses by setting its limits and stopping it.
    game::GameControll& runningLevel() {
        LevelSetUp s;
        s.goal = 500;
        return startLevel(s);
    }
    // The key names the limit that has run out. Setting stop does not end the level by itself: the
    // loss is handled on a following frame, so the caller must step the game afterwards.
    void lose(const char* key = "moves") {
        db().setLooseCondition(key, 0);
        controller().stop = true;
    }
};

TEST_F(EndOfLevel, AWinWithFourteenMovesLeftBecomesFourteenArrowsFiredForPoints) {
    game::GameControll& gc = winningLevel(14);
    ASSERT_TRUE(runUntil([&] { return tower().endSecuence; }, 2.0));
    // The end sequence has begun but its show has not; this flag turns true only once the
    // power-ups are arriving.
    EXPECT_FALSE(gc.winSecuenceFire);
    const auto& clips = controller().soundControll->playedClips;
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "doDrimsel"), 1) << "the celebration starts once";
    EXPECT_FALSE(hud::isShown(huds().PUWindowH));
    EXPECT_FALSE(hud::isShown(huds().PUWindowV));
    EXPECT_FALSE(hud::isShown(huds().blockPUButton));
    EXPECT_FALSE(huds().pauseButton->interactable());
    EXPECT_TRUE(huds().tigerControl->playWinFired);
    EXPECT_EQ(mascot::plays(huds()), huds().tigerControl->horizontal ? "Festejo (combo)" : "idle_6.0") << "the win";

    // Waits for the fourteenth placement, or for the first firing if that comes sooner. In the
    // second case the check of placed() below fails with the real number instead of a timeout.
    ASSERT_TRUE(runUntil([&] {
        watchPlacements();
        return placed() == 14 || gone() > 0;
    }, 10.0));
    // Read before the show opens its chains, so that the later difference counts just those.
    const int chainsBefore = tower().chainsFired;
    EXPECT_TRUE(gc.winSecuenceFire);
    EXPECT_TRUE(hud::isShown(huds().skipButton));
    EXPECT_EQ(hud::textOf(huds().tapToSkipTxt), game::inGameText("tapSkip"));
    // Each placed power-up spends one move, so 14 placements bring the limit to 0.
    EXPECT_EQ(limit("moves"), 0);
    ASSERT_EQ(placed(), 14);
    // Fourteen power-ups over seven rows make two in each, a horizontal arrow first and then a
    // vertical one.
    ASSERT_EQ(arrivals.size(), 7u);
    for (const auto& [row, kinds] : arrivals) {
        EXPECT_EQ(kinds, (std::vector<int>{powerups::code::HorizontalArrow, powerups::code::VerticalArrow}))
            << "row " << row;
    }
    // A placement earns 200 points, so 14 give 2800 before anything fires.
    EXPECT_EQ(gc.actualPoints, 14 * 200);

    // Each power-up the show fires earns 500 and opens its own chain; one that another's
    // blast reaches first fires with that blast and is not fired again.
    ASSERT_TRUE(runUntil([&] { return huds().winResults == 1; }, 30.0));
    EXPECT_FALSE(powerUpLeft());
    // The number fired depends on which power-ups earlier blasts reach, so only the range 1 to 14
    // is fixed. With 10 chains, for example, the total would be 2800 + 5000 = 7800.
    const int firedByTheShow = tower().chainsFired - chainsBefore;
    EXPECT_GE(firedByTheShow, 1);
    EXPECT_LE(firedByTheShow, 14);
    EXPECT_EQ(gc.actualPoints, 14 * 200 + firedByTheShow * 500);
    EXPECT_EQ(hud::textOf(huds().timeText), "0") << "the counter followed the moves spent";
    EXPECT_EQ(hud::textOf(huds().actualPoints), std::to_string(gc.actualPoints));
    // The game's speed must be back at the tower's base value when the show ends, or the result
    // would play at the wrong pace.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), tower().baseTimeValue);
    EXPECT_FALSE(huds().skipButton->interactable());  // disabled by the show's own end
    EXPECT_TRUE(hud::isShown(huds().skipButton));
    EXPECT_EQ(hud::textOf(huds().tapToSkipTxt), game::inGameText("CompletedLevelSub"));
    EXPECT_FALSE(tower().skipEndingCelebrationFlag);  // the full celebration plays
    EXPECT_FALSE(rig().execReferencesOnce);

    // Brackets the full celebration: the result window is not there 4.4 s after the win result and
    // is there by 4.6 s.
    runFor(4.4);
    EXPECT_FALSE(rig().execReferencesOnce);
    runFor(0.2);
    EXPECT_TRUE(rig().execReferencesOnce);
    EXPECT_TRUE(huds().paused);  // the result window
    EXPECT_EQ(save::SqlQuery::getScore(7), gc.actualPoints);
    EXPECT_EQ(save::SqlQuery::getStars(7), gc.stars);
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("backWinLvl", 0), 1);
    EXPECT_EQ(save::StackSQL::getValues("LevelWindow").at(7), "1");
    // A win costs no life.
    EXPECT_EQ(lifes(), 5);
}

TEST_F(EndOfLevel, SkippingTheShowFiresNothingAndStillGivesThePoints) {
    game::GameControll& gc = winningLevel(14);
    ASSERT_TRUE(runUntil([&] {
        watchPlacements();
        return placed() > 0;
    }, 5.0));
    // The skip comes after the first placement, with 13 moves still to turn into power-ups.
    huds().skipEnding();
    // Once the wait under way ends, the rest are placed in one frame.
    ASSERT_TRUE(runUntil([&] { return limit("moves") < 13; }, 1.0));
    EXPECT_EQ(limit("moves"), 0);
    const int chainsBefore = tower().chainsFired;
    ASSERT_TRUE(runUntil([&] { return huds().winResults == 1; }, 3.0));
    EXPECT_EQ(tower().chainsFired, chainsBefore) << "nothing fires";
    // A skipped show pays 500 for every placed power-up: 2800 + 7000 = 9800. A show that is
    // watched pays 500 only for those it fires itself, so skipping never gives less.
    EXPECT_EQ(gc.actualPoints, 14 * 200 + 14 * 500);
    for (int r = 0; r < tower().ren; ++r) {
        // The power-ups are taken off the pillows although no chain was opened for them.
        for (int c = 0; c < tower().col; ++c) EXPECT_LT(tower().blockAt(r, c)->powerUpType(), 0);
    }
    EXPECT_TRUE(tower().skipEndingCelebrationFlag);  // the celebration is cut short
    // The result comes within 0.3 s here, against more than 4.4 s after the full celebration.
    runFor(0.3);
    EXPECT_TRUE(rig().execReferencesOnce);
    EXPECT_EQ(save::SqlQuery::getScore(7), 9800);
}

TEST_F(EndOfLevel, FewMovesLeftBecomeTheSecondKindAndEarlyLevelsAlwaysGetTen) {
    struct Case {
        int moves;
        int maxLevel;
        int expected;
        int kind;
    };
    // Six moves at maxLevel 7 give six bombs. Two moves at maxLevel 3 give ten vertical arrows, so
    // at that early level the number placed does not follow the moves left.
    for (const Case& c : {Case{6, 7, 6, powerups::code::Bomb}, Case{2, 3, 10, powerups::code::VerticalArrow}}) {
        winningLevel(c.moves, c.maxLevel);
        ASSERT_TRUE(runUntil([&] {
            watchPlacements();
            // Firing starts after the last placement, so by then the record is complete.
            return gone() > 0;
        }, 20.0));
        EXPECT_EQ(placed(), c.expected) << c.moves;
        for (const auto& [row, kinds] : arrivals) {
            for (int k : kinds) EXPECT_EQ(k, c.kind) << c.moves << " row " << row;
        }
        // In the second case ten are placed with only two moves to spend, and the limit still ends
        // at 0 and not below.
        EXPECT_EQ(limit("moves"), 0);
        arrivals.clear();
        seenCells.clear();
        freshRun();
    }
}

TEST_F(EndOfLevel, NoMovesLeftFiresOnlyThePowerUpsAlreadyThere) {
    // With no moves left nothing is placed, so the 200 points per placement are absent from the
    // total.
    game::GameControll& gc = winningLevel(0);
    tower().blockAt(3, 4)->setPowerUp(Kind::Bomb, 1);
    // Kept only to compare addresses later; it is not read through after the blast.
    const board::Block* below = tower().blockAt(2, 4);  // in the bomb's blast
    const int chainsBefore = tower().chainsFired;
    ASSERT_TRUE(runUntil([&] { return huds().winResults == 1; }, 10.0));
    EXPECT_EQ(tower().chainsFired, chainsBefore + 1);
    EXPECT_FALSE(powerUpLeft());
    EXPECT_NE(tower().blockAt(2, 4), below) << "the blast opened the pillow under the bomb";
    // One power-up fired by the show earns 500, and the one that was already on the tower earned
    // nothing for being placed.
    EXPECT_EQ(gc.actualPoints, 500);
}

// Two arrows in one row: the show fires the first it comes to, whose row reaches the other.
// That one fires in two stages with the blast (its second stage when its pillow opens) and
// the show does not fire it again.
TEST_F(EndOfLevel, APowerUpAnotherBlastReachesFiresInTwoStagesAndOnlyOnce) {
    game::GameControll& gc = winningLevel(0);
    tower().blockAt(3, 4)->setPowerUp(Kind::HorizontalArrow, 1);
    // The same row as the first arrow, 13 columns away, so that the sweep along the row is what
    // reaches it.
    tower().blockAt(3, 17)->setPowerUp(Kind::HorizontalArrow, 2);
    board::Block* first = nullptr;
    board::Block* reached = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (board::Block* b : {tower().blockAt(3, 4), tower().blockAt(3, 17)}) {
            // The staged type is tested first, so that an arrow waiting for its second stage is
            // not mistaken for the one the show fired. Which of the two goes first is left open.
            if (b->stagedPowerUpType() == powerups::code::HorizontalArrow) reached = b;
            else if (b->powerUpType() < 0) first = b;
        }
        return reached != nullptr;
    }, 10.0));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, reached);
    EXPECT_EQ(reached->color, reached->originalColor) << "the first stage gives its colour back";
    shell::SoundControl& sound = *controller().soundControll;
    auto clips = [&](const std::string& name) { return std::count(sound.playedClips.begin(), sound.playedClips.end(), name); };
    // Long enough for the first arrow's clip and still before the reached pillow opens; the second
    // clip belongs to that opening.
    runFor(0.2);
    EXPECT_EQ(clips("arrowPU"), 1) << "only the first arrow's clip so far";
    ASSERT_TRUE(runUntil([&] { return huds().winResults == 1; }, 10.0));
    EXPECT_EQ(clips("arrowPU"), 2) << "the second stage plays the reached arrow's clip";
    EXPECT_FALSE(powerUpLeft());
    EXPECT_EQ(reached->stagedPowerUpType(), -1);
    EXPECT_EQ(gc.actualPoints, 500) << "the show fired one power-up";
}

TEST_F(EndOfLevel, APlacementWithNoUsablePillowStopsWithALogLine) {
    winningLevel(14);
    // A static pillow cannot carry a power-up, so making the whole tower static leaves the
    // placement nowhere to go. It has to give up and let the win result follow, not search without
    // end.
    for (int r = 0; r < tower().ren; ++r) {
        for (int c = 0; c < tower().col; ++c) tower().blockAt(r, c)->staticBlock = true;
    }
    ASSERT_TRUE(runUntil([&] { return huds().winResults == 1; }, 10.0));
    EXPECT_TRUE(log_.contains("no pillow left to carry one; 14 not placed"));
    // Moves are spent by placing, so with nothing placed all 14 remain.
    EXPECT_EQ(limit("moves"), 14);
}

TEST_F(EndOfLevel, RowsFullOfPowerUpsAreLeftForRowsStillFree) {
    winningLevel(14);
    // Every pillow but those of row 5 already carries a power-up.
    for (int r = 0; r < tower().ren - 1; ++r) {
        if (r == 5) continue;
        for (int c = 0; c < tower().col; ++c) tower().blockAt(r, c)->setPowerUp(Kind::HorizontalArrow, 0);
    }
    // The pillows filled by hand are marked as seen, so that arrivals records only what the show
    // itself adds.
    for (int r = 0; r < tower().ren - 1; ++r) {
        for (int c = 0; c < tower().col; ++c) {
            if (r != 5) seenCells.insert({r, c});
        }
    }
    ASSERT_TRUE(runUntil([&] {
        watchPlacements();
        // The cells marked by hand count here too, so the wait ends when any power-up fires,
        // whether the show placed it or not.
        return gone() > 0;
    }, 20.0));
    EXPECT_EQ(limit("moves"), 0);
    // The number of rows is checked before arrivals[5] is read, because operator[] would add an
    // empty row 5 and hide a missing one.
    EXPECT_EQ(arrivals.size(), 1u);
    // All fourteen end up in the one free row, although two per row is the usual spread.
    EXPECT_EQ(arrivals[5].size(), 14u);
}

TEST_F(EndOfLevel, TheShieldContinuesAtOnceAndTheNextLossOpensTheOffer) {
    game::GameControll& gc = runningLevel();
    hud::show(huds().shield, true);
    // One shield is held. It is spent by the first loss, which is why the second loss below takes
    // the other path.
    gc.initialPU3 = 1;
    lose();
    step(1);
    EXPECT_FALSE(gc.stop);
    // The limit was 0 at the loss, and the shield puts it at 5 within one frame, without an end
    // sequence or an offer.
    EXPECT_EQ(limit("moves"), 5);
    EXPECT_FALSE(hud::isShown(huds().shield));
    EXPECT_EQ(gc.initialPU3, 0);
    EXPECT_FALSE(tower().endSecuence);
    ASSERT_NE(rig().mainCam->gameObject().getComponent<effects::ShieldBehaviour>(), nullptr);
    EXPECT_FALSE(huds().extraMovesOfferOpen);

    lose();
    step(1);
    EXPECT_TRUE(tower().endSecuence);
    EXPECT_EQ(mascot::plays(huds()), huds().tigerControl->horizontal ? "Triste (derrota)2" : "Triste (derrota)");
    // The offer opens about one second after the end sequence starts: closed at 0.9 s, open at 1.1
    // s.
    runFor(0.9);
    EXPECT_FALSE(huds().extraMovesOfferOpen);
    runFor(0.2);
    EXPECT_TRUE(huds().extraMovesOfferOpen);
    EXPECT_TRUE(gc.stop);  // the level stays stopped while the offer is open
}

TEST_F(EndOfLevel, AContinueGivesFiveMovesResetsBombsAndMovesCharactersDown) {
    struct Case {
        int movesAtLoss;
        int movesAfter;
    };
    // A continue raises the moves to at least five and does not add five: 0 and 4 both become 5,
    // while 7 stays 7.
    for (const Case& c : {Case{0, 5}, Case{4, 5}, Case{7, 7}}) {
        game::GameControll& gc = runningLevel();
        engine::prefs().setInt("coins", 100);
        board::Block& bombPillow = *tower().blockAt(2, 6);
        engine::GameObject& bomb = engine::GameObject::create("BBomb", &bombPillow.gameObject());
        auto& condition = bomb.addComponent<obstacles::WinCondition>();
        condition.typeCondition = obstacles::WinCondition::bbomb;
        condition.timerCounter = 0;  // it went off
        // The bomb is built by hand, so the pillow's link to it has to be set by hand as well.
        bombPillow.winConditionInstance = &bomb;
        characters::NPC* npc = placeCharacter(0, 8, 6);
        ASSERT_NE(npc, nullptr);
        gc.towerHealt = 3;
        // Three characters have reached the top. The continue takes them back, so winChars goes to
        // 0 and leftChars to 3.
        gc.winChars = 3;
        gc.leftChars = 0;
        db().setLooseCondition("moves", c.movesAtLoss);
        // The level is lost through the bombs, which leaves the moves at the number given by the
        // case.
        lose("bbombs");
        runFor(1.1);
        ASSERT_TRUE(huds().extraMovesOfferOpen);
        huds().addExtraMoves();
        EXPECT_FALSE(gc.stop);
        EXPECT_FALSE(tower().endSecuence);
        EXPECT_EQ(limit("moves"), c.movesAfter);
        EXPECT_EQ(limit("bbombs"), 1);
        EXPECT_EQ(condition.timerCounter, 5);
        // Five rows down, put back on the pillow there.
        EXPECT_EQ(npc->ren, 3);
        EXPECT_NEAR(npc->modelHeight(), tower().blockAt(3, 6)->walkPoint->transform().position().y, 1e-4f);
        EXPECT_EQ(gc.towerHealt, 3);
        EXPECT_EQ(gc.winChars, 0);
        EXPECT_EQ(gc.leftChars, 3);
        EXPECT_EQ(engine::prefs().getInt("coins", 0), 100 - 40);
        // The three returning characters are not there after 1.2 s and are there after 1.8 s;
        // until then the list holds just the one placed above.
        runFor(1.2);
        EXPECT_EQ(tower().NpcChars.size(), 1u);
        runFor(0.6);
        // The overrun characters come back below the top five playable rows.
        ASSERT_EQ(tower().NpcChars.size(), 4u);
        // Index 0 is the character that was moved down, so the returning ones start at 1.
        for (std::size_t k = 1; k < 4; ++k) {
            const auto* back = tower().NpcChars[k].get();
            ASSERT_NE(back, nullptr);
            // With the top row left out, the five highest playable rows are ren - 2 to ren - 6,
            // which makes ren - 7 the highest row allowed.
            EXPECT_LE(back->getComponent<characters::NPC>()->ren, tower().ren - 7);
        }
        freshRun();
    }
}

TEST_F(EndOfLevel, LimitsAtZeroGetOneMoreChance) {
    runningLevel();
    // One limit is used up and one is not: 0 is raised to 1, while 2 is left alone.
    db().setLooseCondition("pool8s", 0);
    db().setLooseCondition("voodieBallons", 2);
    tower().addPool8Chance();
    tower().addVoodieBallonChance();
    EXPECT_EQ(limit("pool8s"), 1);
    EXPECT_EQ(limit("voodieBallons"), 2);
}

TEST_F(EndOfLevel, DecliningGivesTheLossResultAndCostsALifeUnlessUnlimited) {
    for (int unlimited : {0, 1}) {
        game::GameControll& gc = runningLevel();
        engine::prefs().setInt("Unlimited", unlimited);
        lose();
        runFor(1.1);
        ASSERT_TRUE(huds().extraMovesOfferOpen);
        huds().cancelExtraMoves();
        EXPECT_TRUE(gc.stop);
        EXPECT_FALSE(huds().extraMovesOfferOpen);
        // Brackets the wait before the loss result: none 0.35 s after declining, one at 0.45 s.
        runFor(0.35);
        EXPECT_EQ(huds().lossResults, 0);
        runFor(0.1);
        EXPECT_EQ(huds().lossResults, 1);
        EXPECT_FALSE(gc.winSecuenceFire);
        runFor(0.6);
        EXPECT_TRUE(rig().execReferencesOnce);
        // The life is taken only when Unlimited is 0, leaving 4 of 5.
        EXPECT_EQ(lifes(), unlimited == 1 ? 5 : 4);
        EXPECT_EQ(hud::textOf(huds().messageText), game::inGameText("NoMoves"));
        runFor(1.0);
        EXPECT_EQ(huds().lossResults, 1);  // the lose sequence ran once
        freshRun();
    }
}


TEST_F(EndOfLevel, CharactersReactToTheEndByTheRules) {
    // Two characters on the tower and two that reached the top: at a win of the defend
    // rules they all take the "loose" pose at once; at a loss they celebrate ("win"),
    // those at the top after 0 and 1 s, those on the tower after 2 and 3 s, counted from
    // the lose sequence's first 0.1 s.
    for (bool won : {true, false}) {
        runningLevel();
        std::vector<characters::NPC*> onTower, winners;
        tower().NpcWinners.resize(2);
        for (int k = 0; k < 2; ++k) {
            onTower.push_back(placeCharacter(k, 1, 3 + k));
            characters::NPC* top = placeCharacter(2 + k, 2, 10 + k);
            ASSERT_NE(onTower.back(), nullptr);
            ASSERT_NE(top, nullptr);
            // The slot is emptied because this character no longer counts as being on the tower.
            // The character itself must live on, as it is entered among the winners next and its
            // animator is read later.
            tower().NpcChars[static_cast<std::size_t>(2 + k)].reset();
            tower().NpcWinners[static_cast<std::size_t>(k)] = &top->gameObject();
            winners.push_back(top);
        }
        auto pose = [](characters::NPC* n, const char* name) { return n->animator()->getBool(name); };
        auto* box = tower().crownInstance->getComponent<effects::CrownControll>()->winBox->getComponent<obstacles::WinBox>();
        if (won) {
            // The sequence is called directly, so the poses can be checked without playing the
            // level to its end or waiting a frame.
            tower().winSecuence();
            for (characters::NPC* n : {onTower[0], onTower[1], winners[0], winners[1]}) {
                EXPECT_TRUE(pose(n, "loose"));
                EXPECT_FALSE(pose(n, "win"));
            }
            EXPECT_FALSE(box->executeOnce);  // the crown's win show is the HUD's to start
        } else {
            controller().stop = true;
            tower().looseSecuence();
            EXPECT_TRUE(box->executeOnce);
            // With the first 0.1 s added, the four celebrations start at 0.1, 1.1, 2.1 and 3.1 s.
            // The checks come at 0.15, 1.15, 2.15 and 3.15 s, just after each start, and also
            // confirm that the next character has not begun.
            runFor(0.15);
            EXPECT_TRUE(pose(winners[0], "win"));
            EXPECT_FALSE(pose(winners[1], "win"));
            runFor(1.0);
            EXPECT_TRUE(pose(winners[1], "win"));
            EXPECT_FALSE(pose(onTower[0], "win"));
            runFor(1.0);
            EXPECT_TRUE(pose(onTower[0], "win"));
            EXPECT_FALSE(pose(onTower[1], "win"));
            runFor(1.0);
            EXPECT_TRUE(pose(onTower[1], "win"));
            for (characters::NPC* n : {onTower[0], onTower[1], winners[0], winners[1]}) EXPECT_FALSE(pose(n, "loose"));
        }
        // The kill box is switched off after a win and after a loss alike.
        EXPECT_FALSE(rig().killBox->activeSelf());
        freshRun();
    }
}

TEST_F(EndOfLevel, AStopBeforeTheTowerIsBuiltStartsNoSequence) {
    writeLevel("td1 - 7", {{0, 3, 9}, {0, 7, 10}});
    game::GameControll& gc = boot();
    gc.level = 7;
    gc.typeGameplay = Rules::Defend;
    load("Conquer1");
    // Stopped straight after loading, before a single frame has run, so the tower has had no time
    // to be built.
    gc.stop = true;
    step(5);
    EXPECT_FALSE(tower().endSecuence);
    EXPECT_FALSE(huds().extraMovesOfferOpen);
    // Six more seconds show that the sequence is not merely late: no result arrives and nothing is
    // saved as finished.
    runFor(6.0);
    EXPECT_EQ(huds().winResults, 0);
    EXPECT_FALSE(rig().execReferencesOnce);
}

TEST_F(EndOfLevel, AContinueWithoutTheCoinsOpensTheStoreAndKeepsTheOffer) {
    game::GameControll& gc = runningLevel();
    // One coin short of the price of 40.
    engine::prefs().setInt("coins", 39);
    lose();
    runFor(1.1);
    ASSERT_TRUE(huds().extraMovesOfferOpen);
    EXPECT_EQ(huds().actualMovesCost, 40);
    huds().addExtraMoves();
    EXPECT_TRUE(hud::isShown(huds().shopWindow));
    EXPECT_TRUE(huds().extraMovesOfferOpen);
    // Nothing is charged and no moves are given, so the player can come back from the store to the
    // same offer.
    EXPECT_TRUE(gc.stop);
    EXPECT_EQ(engine::prefs().getInt("coins", 0), 39);
    EXPECT_EQ(limit("moves"), 0);
}

TEST_F(EndOfLevel, TheColumnFacingTheCamera) {
    runningLevel();
    // Without the stop, the view could turn during the step and replace the angles set below.
    controller().stop = true;  // the view stands still
    step(1);
    struct Case {
        float yaw;
        int column;
    };
    // 30 columns of 12 degrees; the yaw is counted from 90 degrees and the sign dropped.
    for (const Case& c : {Case{90.0f, 0}, Case{102.5f, 1}, Case{0.0f, 7}, Case{300.0f, 17}, Case{60.0f, 2}}) {
        rig().transform().setEulerAngles(engine::Vec3(0.0f, c.yaw, 0.0f));
        EXPECT_EQ(tower().calcActualCol(), c.column) << c.yaw;
    }
}

TEST_F(EndOfLevel, ClosingTheGameDuringTheCelebrationKeepsTheWin) {
    game::GameControll& gc = winningLevel(14);
    // More than 2800 points means that the placements are paid and the first power-up has fired,
    // so the show is under way.
    ASSERT_TRUE(runUntil([&] { return gc.actualPoints > 14 * 200; }, 10.0));
    EXPECT_TRUE(gc.winSecuenceFire);
    EXPECT_FALSE(rig().execReferencesOnce);
    const int points = gc.actualPoints;  // 14 placed and the first fired: 3300, three stars
    // The engine quits before the result window, which is where a finished win would have stored
    // its score. Reading through a new engine then proves that the win was written on the way out.
    engine().quit();
    restartEngine();
    EXPECT_EQ(save::SqlQuery::getScore(7), points);
    EXPECT_EQ(save::SqlQuery::getStars(7), 3);
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 1);
}

TEST_F(EndOfLevel, AKillRightAfterTheResultIsSavedKeepsTheWin) {
    // The block runs in a child process, so the kill does not end the test run. SIGKILL cannot be
    // caught and skips destructors and exit handlers, so only what was already written can be
    // found afterwards.
    EXPECT_EXIT(
        {
            winningLevel(3);
            runUntil([&] { return rig().execReferencesOnce; }, 60.0);
            step(1);  // the frame's preference commit
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    // This is the parent process, which never played the level: what it reads can only come from
    // the files the child left.
    restartEngine();
    EXPECT_GT(save::SqlQuery::getScore(7), 0);
    EXPECT_GE(save::SqlQuery::getStars(7), 1);
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("backWinLvl", 0), 1);
}

}  // namespace
}  // namespace game_tests
