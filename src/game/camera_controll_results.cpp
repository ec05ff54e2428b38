// The level's result, written once, and the level's exit buttons.
#include <functional>
#include "shell/scene_table.h"
#include <string>

#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/in_game_text.h"
#include "game/running_level.h"
#include "hud/hud_texts.h"
#include "map/contest_controller.h"
#include "save/pending_writes.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"
#include "save/sqlite_queries_class.h"
#include "save/stack_sql.h"
#include "services/back_end_score.h"
#include "store/take_time.h"
#include "store/wallet.h"

namespace game {
namespace {

using Rules = GameControll::gamplayType;

// Runs one write of the result; one that cannot be stored now (a busy or failing file) is
// kept and tried again later, and the other writes still run. Each write holds copies of
// its values (it may run after this frame).
void write(const char* what, const std::function<void()>& call) {
    // The label is joined onto a fixed prefix here, so callers pass only the part that tells one
    // write from another.
    save::PendingWrites::run(std::string("the level result: ") + what, call);
}

// The lookup goes by object name and gives null when either the object or its component is absent,
// so the result code tests the pointer before each submission and still stores the level without
// it.
services::BackEndScore* backEnd() {
    engine::GameObject* object = engine::GameObject::find("BackEndScore");
    return object != nullptr ? object->getComponent<services::BackEndScore>() : nullptr;
}

// Missing data and a missing key both give -1, which keeps them apart from a limit that has run
// down to 0.
int limit(const DataBase* db, const char* key) {
    if (db == nullptr) return -1;
    auto it = db->looseConditions.find(key);
    return it != db->looseConditions.end() ? it->second : -1;
}

bool unlimitedLives() { return save::keys::Unlimited.get() == 1; }

}  // namespace

// Several paths lead here (the end of the level, leaving, the next button, closing the game) and
// the first one to arrive does the work. The flag goes up before the controller is looked up, so a
// call that finds no controller also uses up the single run.
void CameraControll::exitReferences() {
    if (execReferencesOnce) return;
    execReferencesOnce = true;
    GameControll* gc = runningController();
    if (gc == nullptr) {
        engine::Log::error("Saving the level result: no game controller; nothing written");
        return;
    }
    const bool won = gc->winSecuenceFire;
    const bool conquer = gc->typeGameplay == Rules::Conquer;
    services::BackEndScore* scores = backEnd();
    const board::MapMode map = gc->mapMode();
    const int level = gc->level;

    if (won && !conquer) {
        const int backEndPoints = gc->facebookPointsFor(level, map);
        // The result never falls below the points facebookPointsFor gives: with 4000 played and
        // 9000 returned, 9000 is stored and sent. The stars must be worked out again before they
        // are copied below, or the row would pair the new points with the old stars.
        if (gc->actualPoints < backEndPoints) {
            gc->actualPoints = backEndPoints;
            gc->simpleCalcStars();
        }
        const int stars = gc->stars;
        const int points = gc->actualPoints;
        bool sendHighest = true;
        // A level below maxLevel has its row updated; from maxLevel on, a new row is inserted.
        // With maxLevel 8, level 5 is an update and level 8 an insert.
        if (level < gc->maxLevel) {
            // An equal or lower result leaves the row alone. The stored best is sent only when it
            // exceeds backEndPoints: a best of 8000 against 5000 is sent, while 8000 against 8000
            // sends nothing.
            if (gc->lastActualPoints >= points) {
                if (backEndPoints >= gc->lastActualPoints) {
                    // This also holds back the highest-level submission at the end of the branch.
                    sendHighest = false;
                } else if (scores != nullptr) {
                    // The stored best goes to this map's own statistic.
                    if (map == board::MapMode::SpecialEvent) {
                        scores->SubmitScoreTournament(level, gc->lastActualPoints);
                    } else if (map == board::MapMode::Main) {
                        scores->SubmitScore(level, gc->lastActualPoints);
                    }
                }
            } else if (map == board::MapMode::SpecialEvent) {
                write("the special-event level row", [=] { save::SqlQuery::updateLevelSE(stars, points, level); });
                if (scores != nullptr) scores->SubmitScoreTournament(level, points);
            } else if (map == board::MapMode::Bonus) {
                // Bonus levels are stored without any score submission, here and in the insert
                // branch.
                write("the bonus-map level row", [=] { save::SqlQuery::updateLevelDLC(stars, points, level); });
            } else {
                write("the level row", [=] { save::SqlQuery::updateLevel(stars, points, level); });
                if (scores != nullptr) scores->SubmitScore(level, points);
            }
        } else if (map == board::MapMode::SpecialEvent) {
            // The insert calls take the level first and the points last, while the update calls
            // take stars, points, level. All are integers, so a swapped order would still compile.
            write("the special-event level row", [=] { save::SqlQuery::insertLevelSE(level, stars, 1, 1, points); });
            write("\"backflvlse\"", [] { save::keys::backflvlse.set(1); });
            if (scores != nullptr) scores->SubmitScoreTournament(level, points);
        } else if (map == board::MapMode::Bonus) {
            write("the bonus-map level row", [=] { save::SqlQuery::insertLevelDLC(level, stars, 1, 1, points); });
            write("\"backflvlDLC\"", [] { save::keys::backflvlDLC.set(1); });
        } else {
            write("the level row", [=] { save::SqlQuery::insertLevel(level, stars, 1, 1, points); });
            write("\"backflvl\"", [] { save::keys::backflvl.set(1); });
            write("\"backWinLvl\"", [] { save::keys::backWinLvl.set(1); });
            write("the \"LevelWindow\" row", [] { save::StackSQL::YesAvailable("LevelWindow"); });
            if (scores != nullptr) scores->SubmitScore(level, points);
        }
        // The highest level is the main map's statistic only.
        if (sendHighest && map == board::MapMode::Main && scores != nullptr) scores->SubmitMaxLevel(gc->maxLevel);
        return;
    }

    if (won) {  // Conquer
        const int stars = gc->stars;
        write("the legacy level row", [=] { save::SQLiteQueriesClass::updateLevel(stars, 6, 1, level); });
        // The following level gets a row only if maxLevel has not reached it: winning level 5 with
        // maxLevel 5 adds level 6, with maxLevel 6 it adds nothing. The member user is copied into
        // owner because naming it in the lambda would capture this object, which a delayed write
        // may outlive.
        if (gc->maxLevel < level + 1) {
            write("the next legacy level row",
                  [level, owner = user] { save::SQLiteQueriesClass::insertConquerLevel(level + 1, 0, owner, 0, 5); });
        }
        if (gc->maxLevel == 3) write("\"tutorial4\"", [] { save::keys::tutorial4.set(1); });
        // Only a better result replaces the stored stars: 2 becomes 3, but 3 stays when 1 is
        // earned. The comparison sits inside the write, so a delayed run compares with what is
        // stored by then.
        write("the level's stars", [=] {
            if (save::keys::starsOfLevel.get(level) < stars) save::keys::starsOfLevel.set(level, stars);
        });
        write("the legacy level row", [=] { save::SQLiteQueriesClass::updateLevel(stars, 6, 1, level); });
        const int coins = gc->coinsCount;
        write("the level's coins", [coins] {
            if (coins > 0) store::Wallet::add(coins);
        });
        return;
    }

    // Both kinds of win have returned by now, so this is a loss or an abandoned level.
    if (!conquer && !unlimitedLives()) {
        engine::Log::info("KILL");
        takeLife();
    }
}

// Nothing happens until the controller's stop is set. Only the exitReferences part is protected
// against repeats; the reports and the contest score run on each call that passes this test.
void CameraControll::saveData() {
    GameControll* gc = runningController();
    if (gc == nullptr || !gc->stop) return;
    exitReferences();
    hud::GameHuds* huds = gameHuds.get();
    auto message = [huds](const char* key) {
        if (huds != nullptr) hud::setText(huds->messageText, hud::inGameText(key));
    };
    const bool won = gc->winSecuenceFire;
    if (gc->typeGameplay != Rules::Conquer) {
        gc->stopTimer();
        gc->GA_levelFinished();
        gc->GA_reportStats(won ? "WIN" : "LOSE");
        gc->recoverNotSpendedPowerUps();
        if (won) {
            message("congratulationDef");
        } else {
            const DataBase* db = runningLevelData();
            // The first limit found at 0 names the loss, so with both "bbombs" and "moves" at 0
            // the "BBomb" message is shown.
            if (limit(db, "bbombs") == 0) {
                if (huds != nullptr) huds->showBbomb();
                message("BBomb");
            } else if (limit(db, "pool8s") == 0) {
                if (huds != nullptr) huds->showPool8();
                message("pool8");
            } else if (limit(db, "voodieBallons") == 0) {
                if (huds != nullptr) huds->showVoodieBallon();
                // This test accepts any stored value of 0 or less, so the key's presence is
                // checked separately; otherwise the -1 for a missing key would read as having no
                // moves left.
                message("voodieBallons");
            } else if (db != nullptr && limit(db, "moves") <= 0 && db->looseConditions.count("moves") != 0) {
                if (huds != nullptr) huds->showBrokenHart();
                message("NoMoves");
            } else {
                if (huds != nullptr) huds->showVuvuzad();
                message("invasion");
            }
            if (gc->arcadeMode > 0 && huds != nullptr) huds->endlessWindowSetUp();
        }
    } else if (won) {
        message("congratulationCon");
        gc->stopTimer();
        gc->GA_levelFinished();
        gc->GA_reportStats("WIN");
    } else {
        // Exactly 180 still gives "noTroops"; only a longer run gives "timeOver".
        message(gc->runTime > 180.0f ? "timeOver" : "noTroops");
    }
    engine::Log::info("SaveChallenge");
    map::ContestController::UpdateContestScore(gc->actualRunChallengeCounter);
}

void CameraControll::leaveStep() {
    // The result has to be saved before the load below, because saving reads the running
    // controller of this scene.
    if (quitGame) {
        exitReferences();
        quitGame = false;
    }
    save::keys::levelEndsFine.set(2);
    // The load replaces this scene; one request is enough.
    if (leaveRequested_) return;
    leaveRequested_ = true;
    shell::loadScene("IntroGame", shell::SceneLoader::LevelHome);
}

// Skipping under the Conquer rules goes on to the same level under "Defend"; otherwise it asks to
// leave the scene.
void CameraControll::onSkip() {
    GameControll* gc = runningController();
    if (gc != nullptr && gc->typeGameplay == Rules::Conquer) {
        gc->loadLevelAsync(gc->level, "Defend");
        return;
    }
    quitScene = true;
}

void CameraControll::onRepeat() {
    GameControll* gc = runningController();
    const board::TowerControll* t = runningTower();
    // Once the tower's endSecuence is set, repeating takes no life here; a missing tower counts as
    // not ended. The life for a saved loss is taken in exitReferences.
    if (!unlimitedLives() && !(t != nullptr && t->endSecuence)) {
        engine::Log::info("KILL");
        takeLife();
    }
    // Lives are read after takeLife, so the choice rests on what it left. With none, NeedLife is
    // set and the scene is left instead of reloaded.
    if (save::keys::Lifes.get() > 0 || unlimitedLives()) {
        if (gc != nullptr) gc->loadLevel(gc->level, gc->typeGameplay == Rules::Conquer ? "Conquer" : "Defend");
        return;
    }
    save::keys::NeedLife.set(1);
    quitScene = true;
}

void CameraControll::onNext() {
    // Saving must come before the level number is raised: after winning level 7 the row for 7 is
    // written, then 8 is loaded. The other way round, the result would land on level 8.
    exitReferences();
    GameControll* gc = runningController();
    if (gc == nullptr) return;
    const bool conquer = gc->typeGameplay == Rules::Conquer;
    const char* rules = conquer ? "Conquer" : "Defend";
    if (!gc->winSecuenceFire) {
        gc->loadLevel(gc->level, rules);
        return;
    }
    if (!conquer) gc->recoverNotSpendedPowerUps();
    ++gc->level;
    gc->loadLevelAsync(gc->level, rules);
}

void CameraControll::onApplicationQuit() {
    // A win being celebrated is written before the game closes.
    GameControll* gc = runningController();
    // Only an unsaved win is written on closing; a level still undecided costs no life here.
    if (gc != nullptr && gc->winSecuenceFire && !execReferencesOnce) {
        engine::Log::info("Closing during the win: saving the level result first");
        gc->simpleCalcStars();  // the stars of the points the show has given so far
        exitReferences();
    }
    // The flush runs whether or not a win was saved, giving writes kept from earlier another try.
    if (!save::PendingWrites::flush()) {
        engine::Log::error("Closing with " + std::to_string(save::PendingWrites::count()) +
                           " result write(s) not stored: " + save::PendingWrites::lastError());
    }
}

}  // namespace game
