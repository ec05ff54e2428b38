/*
 * Puts a level into a won or lost state by hand, ends it, and reads back what was kept. wonLevel()
 * and lostLevel() start a level and set the controller's end flags; the tests then call the rig's
 * saveData(), exitReferences() or onNext(), or the HUD's home, repeat and skip handlers. Results
 * are read from the level stores, preferences, life count, back end record and result text. Map
 * flags, limits and preferences are mostly set after the level has started, so they must be in
 * place before the saving call. Loops end in freshRun(), since each row counts from five lives and
 * unsaved results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/paths.h"
#include "game/in_game_text.h"
#include "hud/hud_texts.h"
#include "hero_pose.h"
#include "level_fixture.h"
#include "save/pending_writes.h"
#include "save/sqlite_queries_class.h"
#include "save/stack_sql.h"

namespace game_tests {
namespace {

class ResultSaving : public LevelTest {
protected:
    // The goal of 500 keeps the level from ending by itself, so the end comes only from the two
    // flags set here. Stars and points are written last, after the level start, so that nothing in
    // that start can replace them.
    game::GameControll& wonLevel(int level, int maxLevel, int stars, int points) {
        LevelSetUp s;
        s.level = level;
        s.maxLevel = maxLevel;
        s.goal = 500;
        game::GameControll& gc = startLevel(s);
        backEnd().loggedIn = true;
        gc.stop = true;
        gc.winSecuenceFire = true;
        gc.stars = stars;
        gc.actualPoints = points;
        return gc;
    }
    // Differs from a win only by winSecuenceFire staying false while stop is true; the tests that
    // need a cause for the loss add it afterwards.
    game::GameControll& lostLevel() {
        LevelSetUp s;
        s.goal = 500;
        game::GameControll& gc = startLevel(s);
        gc.stop = true;
        gc.winSecuenceFire = false;
        return gc;
    }
    // The size check comes first, so a missing or short row reads as "not due" instead of being
    // indexed past its end.
    bool levelWindowDue() {
        const auto row = save::StackSQL::getValues("LevelWindow");
        return row.size() >= 8 && row[7] == "1";
    }
    // Counts the rows instead of asking whether one exists: a result inserted twice gives 2 here,
    // while a score lookup would look the same.
    int rowsOfLevel(int level) {
        int n = 0;
        for (int l : save::SqlQuery::getAllLevels()) n += l == level ? 1 : 0;
        return n;
    }
    // Keeps the order of writing, so comparing with a Sent list also checks that the level's score
    // goes out before the "levels" statistic.
    std::vector<std::pair<std::string, int>> sent() {
        std::vector<std::pair<std::string, int>> v;
        for (const auto& s : backEnd().written) v.emplace_back(s.name, s.value);
        return v;
    }
    using Sent = std::vector<std::pair<std::string, int>>;
};

TEST_F(ResultSaving, FirstWinOfAMainLevelIsWrittenOnce) {
    wonLevel(7, 7, 2, 4200);
    rig().saveData();
    EXPECT_EQ(rowsOfLevel(7), 1);
    EXPECT_EQ(save::SqlQuery::getStars(7), 2);
    EXPECT_EQ(save::SqlQuery::getScore(7), 4200);
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("backWinLvl", 0), 1);
    EXPECT_TRUE(levelWindowDue());
    EXPECT_EQ(sent(), (Sent{{"lvl_0007", 4200}, {"levels", 7}}));
    EXPECT_EQ(hud::textOf(huds().messageText), game::inGameText("congratulationDef"));
    EXPECT_EQ(lifes(), 5);

    // Later callers of the level's end find it written.
    engine::prefs().setInt("backflvl", 0);
    engine::prefs().setInt("backWinLvl", 0);
    save::StackSQL::NoAvailable("LevelWindow");
    // The flags were put back to 0 and the window marked unavailable, so a second save by either
    // route would show as a 1, a due window or more than the two entries already sent.
    rig().saveData();
    rig().exitReferences();
    EXPECT_EQ(rowsOfLevel(7), 1);
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 0);
    EXPECT_EQ(engine::prefs().getInt("backWinLvl", 0), 0);
    EXPECT_FALSE(levelWindowDue());
    EXPECT_EQ(backEnd().written.size(), 2u);
}

TEST_F(ResultSaving, AReplayKeepsTheBestScoreAndSendsWhatTheBackEndLacks) {
    struct Case {
        int points;
        int backEndPoints;
        int storedScoreAfter;
        int storedStarsAfter;
        Sent sentToBackEnd;
    };
    // The stored score is 5000 each time. With 3000 played, the row stays at 5000 and one star,
    // even though three were earned; nothing is sent when the back end has 5000 too, but with 4000
    // there the stored 5000 goes out, not the 3000 just played. With 6000 played, score and stars
    // are both replaced and 6000 is sent.
    const Case cases[] = {
        {3000, 5000, 5000, 1, {}},
        {3000, 4000, 5000, 1, {{"lvl_0003", 5000}, {"levels", 7}}},
        {6000, 0, 6000, 3, {{"lvl_0003", 6000}, {"levels", 7}}},
    };
    for (const Case& c : cases) {
        // Must precede the level start, which reads the earlier result into lastActualPoints; the
        // assertion below makes sure it was found.
        save::SqlQuery::insertLevel(3, 1, 1, 1, 5000);
        game::GameControll& gc = wonLevel(3, 7, 3, c.points);
        ASSERT_EQ(gc.lastActualPoints, 5000);
        // The row with 0 sets no back end score at all, which stands for a level the back end
        // knows nothing about.
        if (c.backEndPoints > 0) gc.setFacebookActualPoints(c.backEndPoints, 3, board::MapMode::Main);
        gc.stars = 3;
        gc.actualPoints = c.points;
        rig().exitReferences();
        EXPECT_EQ(save::SqlQuery::getScore(3), c.storedScoreAfter) << c.points << "/" << c.backEndPoints;
        EXPECT_EQ(save::SqlQuery::getStars(3), c.storedStarsAfter) << c.points << "/" << c.backEndPoints;
        EXPECT_EQ(sent(), c.sentToBackEnd) << c.points << "/" << c.backEndPoints;
        // Level 3 lies below the highest level, 7, and already has a row, so the flag that a first
        // win raises stays down.
        EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 0);
        freshRun();
    }
}

TEST_F(ResultSaving, AHigherBackEndScoreIsTakenBeforeSaving) {
    game::GameControll& gc = wonLevel(7, 7, 1, 6000);
    // 8000 beats the 6000 just played, so the controller's own points are raised first and the row
    // then receives 8000.
    gc.setFacebookActualPoints(8000, 7, board::MapMode::Main);
    rig().exitReferences();
    EXPECT_EQ(gc.actualPoints, 8000);
    EXPECT_EQ(save::SqlQuery::getScore(7), 8000);
}

TEST_F(ResultSaving, TheBonusMapKeepsItsOwnStoreAndSendsNothing) {
    game::GameControll& gc = wonLevel(7, 7, 2, 4200);
    // Set after the level was started as a main map level, so the store is chosen by the flag's
    // value at the time of saving.
    gc.dlcMap = true;
    rig().exitReferences();
    EXPECT_EQ(save::SqlQuery::getScoreDLC(7), 4200);
    EXPECT_EQ(rowsOfLevel(7), 0);
    EXPECT_EQ(engine::prefs().getInt("backflvlDLC", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 0);
    EXPECT_FALSE(levelWindowDue());
    EXPECT_TRUE(sent().empty());  // the highest level is the main map's statistic
}

TEST_F(ResultSaving, TheSpecialEventMapUsesItsOwnStatistic) {
    game::GameControll& gc = wonLevel(7, 7, 2, 4200);
    gc.specialEvent = true;
    rig().exitReferences();
    EXPECT_EQ(save::SqlQuery::getScoreSE(7), 4200);
    EXPECT_EQ(engine::prefs().getInt("backflvlse", 0), 1);
    // The level number is not padded here, unlike "lvl_0007" on the main map, and no "levels"
    // entry follows.
    EXPECT_EQ(sent(), (Sent{{"lvl_se_7", 4200}}));
}

TEST_F(ResultSaving, AFailingLevelRowStillLeavesTheOtherWrites) {
    wonLevel(7, 7, 2, 4200);
    const auto file = engine::Paths::dataDir() / "drimsel.sqlite";
    std::filesystem::remove(file);
    // The directory is left empty because the plain remove() further down deletes an empty
    // directory but throws on one with content.
    std::filesystem::create_directories(file);  // the store cannot be opened
    rig().exitReferences();
    EXPECT_TRUE(log_.contains("the level result: the level row is kept in memory"));
    EXPECT_EQ(save::PendingWrites::count(), 1u) << "kept for a later try";
    EXPECT_EQ(engine::prefs().getInt("backflvl", 0), 1);
    EXPECT_EQ(engine::prefs().getInt("backWinLvl", 0), 1);
    EXPECT_TRUE(levelWindowDue());
    EXPECT_EQ(sent(), (Sent{{"lvl_0007", 4200}, {"levels", 7}}));
    // Once the file can be used again, a later frame's try stores the row.
    std::filesystem::remove(file);
    // Asserted, not just expected: if the waiting row could not be written, the two reads below
    // would say nothing about its content.
    ASSERT_TRUE(save::PendingWrites::flush());
    EXPECT_EQ(save::SqlQuery::getScore(7), 4200);
    EXPECT_EQ(save::SqlQuery::getStars(7), 2);
}

TEST_F(ResultSaving, ALossCostsALifeUnlessLivesAreUnlimited) {
    for (int unlimited : {0, 1}) {
        lostLevel();
        engine::prefs().setInt("Unlimited", unlimited);
        // Taken before the save and subtracted afterwards, so lines logged by an earlier round do
        // not count. With limited lives the difference is 1 and five lives become 4; with
        // unlimited lives it is 0 and five remain.
        const int kills = log_.count("KILL");
        rig().saveData();
        EXPECT_EQ(lifes(), unlimited == 1 ? 5 : 4);
        EXPECT_EQ(log_.count("KILL") - kills, unlimited == 0 ? 1 : 0);
        EXPECT_TRUE(log_.contains("SaveChallenge"));
        freshRun();
    }
}

// The hero of the result window takes the cause's pose: the bomb, the eight ball or the
// broken heart in its hand (its body's pose left as it was), or frightened beside the
// balloons or an invader.
TEST_F(ResultSaving, TheCauseOfALossIsNamedInItsOrderAndPosesTheHero) {
    struct Case {
        std::vector<std::pair<std::string, int>> limits;
        HeroPose pose;
        const char* key;
    };
    // The first two rows have two limits at 0 and show which is named: bombs before moves, the
    // eight ball before the balloons. The last row has none at 0, so the invasion is left as the
    // cause.
    const Case cases[] = {
        {{{"bbombs", 0}, {"moves", 0}}, {"prop_3", ""}, "BBomb"},
        {{{"pool8s", 0}, {"voodieBallons", 0}}, {"prop_1", ""}, "pool8"},
        {{{"voodieBallons", 0}}, {"prop_4", "Pose_asustado", true, false}, "voodieBallons"},
        {{{"moves", 0}}, {"prop_2", ""}, "NoMoves"},
        {{}, {"prop_4", "Pose_asustado", false, true}, "invasion"},
    };
    for (const Case& c : cases) {
        lostLevel();
        // Gives moves a value above 0 before the row's limits are applied; otherwise a row without
        // "moves" could be taken for a level that ran out of them.
        db().setLooseCondition("moves", 3);
        for (const auto& [key, value] : c.limits) db().setLooseCondition(key, value);
        rig().saveData();
        EXPECT_EQ(heroPose(huds().spriteSwitchStars), c.pose) << c.key;
        EXPECT_EQ(hud::textOf(huds().messageText), game::inGameText(c.key));
        EXPECT_FALSE(hud::isShown(huds().EndlessRewardImg)) << "no reward picture outside endless runs";
        freshRun();
    }
}

TEST_F(ResultSaving, SaveDataWaitsForTheEndOfTheLevel) {
    LevelSetUp s;
    s.goal = 500;
    game::GameControll& gc = startLevel(s);
    gc.stop = false;
    rig().saveData();
    // The flag must stay false here: it marks the result as handled, and the real end of the level
    // still has to be saved.
    EXPECT_FALSE(rig().execReferencesOnce);
    EXPECT_EQ(lifes(), 5);
}

TEST_F(ResultSaving, HomeDuringALevelCostsALifeAndGoesToTheIntro) {
    LevelSetUp s;
    s.goal = 500;
    startLevel(s);
    huds().onHome();
    // The life and the scene are checked after two frames, by which time the scene change asked
    // for by onHome() has happened.
    step(2);
    EXPECT_EQ(lifes(), 4);
    EXPECT_EQ(engine::prefs().getInt("levelEndsFine", 0), 2);
    EXPECT_EQ(activeScene(), "IntroGame");
}

TEST_F(ResultSaving, RepeatWithTheLastLifeLeadsToTheLivesWindow) {
    LevelSetUp s;
    s.goal = 500;
    startLevel(s);
    // Lowered after the level start, so the repeat takes 1 to 0. That empty count sets NeedLife
    // within the call itself; the scene follows in later frames.
    engine::prefs().setInt("Lifes", 1);
    huds().onRepeatLevel();
    EXPECT_EQ(lifes(), 0);
    EXPECT_EQ(engine::prefs().getInt("NeedLife", 0), 1);
    step(2);
    EXPECT_EQ(activeScene(), "IntroGame");
}

TEST_F(ResultSaving, RepeatWithLivesLeftReloadsTheLevel) {
    LevelSetUp s;
    s.goal = 500;
    startLevel(s);
    // Kept only to compare addresses. The reload replaces the rig, so this pointer must not be
    // dereferenced afterwards.
    const auto* oldRig = &rig();
    huds().onRepeatLevel();
    step(2);
    EXPECT_EQ(lifes(), 4);
    EXPECT_EQ(activeScene(), "Conquer1");
    EXPECT_NE(controller().cameraControll.get(), oldRig);
    EXPECT_EQ(engine::prefs().getInt("NeedLife", 0), 0);
}

TEST_F(ResultSaving, NextAfterALossReloadsTheSameLevelAtOnce) {
    game::GameControll& gc = lostLevel();
    // With no lives at all the level still reloads, which a lives check on this route would
    // prevent.
    engine::prefs().setInt("Lifes", 0);
    rig().onNext();
    step(2);
    EXPECT_EQ(gc.level, 7);
    EXPECT_EQ(activeScene(), "Conquer1");  // no loading screen, no lives check
}

TEST_F(ResultSaving, NextAfterAWinGoesOnThroughTheLoadingScreen) {
    game::GameControll& gc = wonLevel(7, 7, 2, 4200);
    rig().onNext();
    step(1);
    EXPECT_EQ(gc.level, 8);
    EXPECT_EQ(activeScene(), "LoadingGame");
    // No save was called by the test: onNext() stores the result of level 7 before the controller
    // moves on to level 8.
    EXPECT_EQ(save::SqlQuery::getScore(7), 4200);
}

}  // namespace
}  // namespace game_tests

namespace game_tests {
namespace {

class ConquerResult : public LevelTest {};

TEST_F(ConquerResult, AWonConquerLevelFillsTheLegacyRowsStarsAndCoins) {
    LevelSetUp s;
    s.level = 2;
    s.maxLevel = 1;
    s.goal = 500;
    s.rules = Rules::Conquer;
    game::GameControll& gc = startLevel(s);
    engine::prefs().setInt("coins", 100);
    gc.maxLevel = 2;
    gc.stop = true;
    gc.winSecuenceFire = true;
    gc.stars = 2;
    gc.coinsCount = 35;
    // From 100 coins and 35 collected, the save leaves 135. The stars go to a preference named
    // after the level, "stars2", while the opened level is the next one, 3.
    rig().saveData();
    EXPECT_EQ(save::SQLiteQueriesClass::getStatusLevel(3), 5);  // the next level opened
    EXPECT_EQ(engine::prefs().getInt("stars2", 0), 2);
    EXPECT_EQ(engine::prefs().getInt("coins", 0), 135);
    EXPECT_EQ(engine::prefs().getInt("tutorial4", 0), 0);
    EXPECT_EQ(hud::textOf(huds().messageText), game::inGameText("congratulationCon"));
    EXPECT_EQ(lifes(), 5);
}

TEST_F(ConquerResult, ALostConquerLevelWritesNothingAndNamesItsCause) {
    struct Case {
        float runTime;
        const char* key;
    };
    // Only runTime differs between the rows, so it alone picks the message: 200 counts as time
    // over, 90 as no troops left. Neither costs a life, unlike a loss by the Defend rules.
    for (const Case& c : {Case{200.0f, "timeOver"}, Case{90.0f, "noTroops"}}) {
        LevelSetUp s;
        s.goal = 500;
        s.rules = Rules::Conquer;
        game::GameControll& gc = startLevel(s);
        gc.stop = true;
        gc.winSecuenceFire = false;
        gc.runTime = c.runTime;
        rig().saveData();
        EXPECT_EQ(hud::textOf(huds().messageText), game::inGameText(c.key));
        EXPECT_EQ(lifes(), 5);
        freshRun();
    }
}

TEST_F(ConquerResult, SkipOnAConquerLevelOpensItsDefendLevel) {
    LevelSetUp s;
    s.goal = 500;
    s.rules = Rules::Conquer;
    startLevel(s);
    huds().onSkip();
    // One frame reaches the loading screen and no further; the defend level behind it is not
    // waited for.
    step(1);
    EXPECT_EQ(activeScene(), "LoadingGame");
}

TEST_F(ResultSaving, HomeDuringAnEndlessRunEndsItAsALoss) {
    LevelSetUp s;
    s.level = 10001;
    s.maxLevel = 1;
    s.goal = 500;
    game::GameControll& gc = startLevel(s);
    gc.arcadeMode = 1;  // an endless run
    huds().onHome();
    EXPECT_FALSE(gc.stop) << "the run is ended a quarter second after the pause window closes";
    // The waits add up: 0.3 s passes the quarter second, 0.75 s brings the single loss result, and
    // 1.25 s shows the claim options with the result saved. The life is taken once over the whole
    // run.
    runFor(0.3);
    EXPECT_TRUE(gc.stop);
    EXPECT_TRUE(tower().endSecuence);
    runFor(0.45);
    EXPECT_EQ(huds().lossResults, 1);
    EXPECT_FALSE(gc.winSecuenceFire);
    runFor(0.5);
    EXPECT_TRUE(hud::isShown(huds().claimDoubleOptions));
    EXPECT_TRUE(rig().execReferencesOnce);
    EXPECT_EQ(lifes(), 4);
    EXPECT_EQ(hud::textOf(huds().messageText), game::inGameText("keepEndless"));
}

}  // namespace
}  // namespace game_tests
