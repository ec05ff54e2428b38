// Level and scene loading: the per-level reset, the rules of a level, the background
// loads held until the loading screen lets them in, and the stored results of a level.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/saturating.h"
#include "save/sql_query.h"
#include "shell/loading_game_controll.h"
#include "shell/scene_table.h"

namespace game {
// Conquer rules need that exact type string on the ordinary map. An event, a DLC map or any other
// string gives Defend.
GameControll::gamplayType GameControll::rulesFor(const std::string& type) const {
    if (specialEvent || dlcMap || type != "Conquer") return gamplayType::Defend;
    return gamplayType::Conquer;
}

// Clears the run's counters on this object, then refunds and disarms power-ups on the kept
// instance, which may be a different object.
void GameControll::resetForLevel() {
    winChars = 0;
    stop = false;
    runTime = 0.0f;
    coinsCount = 0;
    maxCombo = 0;
    stars = 0;
    if (GameControll* kept = instance()) {
        kept->recoverNotSpendedPowerUps();
        // An in-level booster costs nothing until it is used: one left armed at the end of a
        // level would otherwise hold every tap of the next.
        kept->executeBlockPU = kept->executeRowPU = kept->executeColPU = false;
        kept->executeAreaPU = kept->executeColorPU = false;
    }
}

void GameControll::loadLevelAsync(int levelNum, const std::string& type) {
    resetForLevel();
    // Rules and level number are set before the scene request, so the next scene can find them in
    // place.
    typeGameplay = rulesFor(type);
    level = levelNum;
    shell::loadScene("LoadingGame", shell::SceneLoader::LevelFromMap);
}

// This overload ignores its type argument and leaves typeGameplay as it was. It loads the level
// scene in the background, where the string overload goes to the loading scene.
void GameControll::loadLevelAsync(int levelNum, int /*type*/) {
    resetForLevel();
    // Cleared before the load starts, or a flag left from the previous load would let
    // activeAsyncLoadedScene hide the banner too early.
    sceneReady = false;
    level = levelNum;
    startRoutine(backgroundLoad(specialEvent ? "ConquerSpecialEvent" : "Conquer1", shell::SceneLoader::LevelScreen));
}

void GameControll::loadLevel(int levelNum, const std::string& type) {
    resetForLevel();
    typeGameplay = rulesFor(type);
    level = levelNum;
    shell::loadScene(specialEvent ? "ConquerSpecialEvent" : "Conquer1", shell::SceneLoader::Replay);
}

// Endless mode is level number 10000 under Defend rules, sent through the ordinary loading scene.
void GameControll::loadEndlessMode() { loadLevelAsync(10000, std::string("Defend")); }

void GameControll::loadMap() {
    // The event map wins when both flags are set.
    const char* scene = specialEvent ? "MapSpecialEvent" : (dlcMap ? "Map_SpecialLevels" : "Map");
    startRoutine(backgroundLoad(scene, shell::SceneLoader::LoadMap));
}

// The name is taken by value because the routine outlives the caller's temporary string; a
// reference would dangle after the first suspension.
engine::Routine GameControll::backgroundLoad(std::string sceneName, shell::SceneLoader loader) {
    // Held by the table's rule: the loading screen lets it in.
    auto load = shell::loadScene(sceneName, loader);
    // A refused load leaves operation and sceneReady untouched.
    if (!load) co_return;
    operation = load;
    while (!load->isDone() && load->progress() < 0.9f) co_await engine::nextFrame();
    // The banner goes away when the load is both ready and allowed, whichever comes last. If
    // permission came first it is hidden here; if the load was ready first, activeAsyncLoadedScene
    // hides it.
    if (currentLoaderSummoner && load->allowSceneActivation()) currentLoaderSummoner->HideBanner();
    sceneReady = true;
}

void GameControll::setLoaderSummoner(shell::LoadingGameControll* loader) { currentLoaderSummoner = loader; }

void GameControll::activeAsyncLoadedScene(shell::LoadingGameControll* loader) {
    // Stored even when no load is in flight, so a load started later can still reach this loader.
    currentLoaderSummoner = loader;
    if (!operation) {
        engine::Log::warning("activeAsyncLoadedScene: no background load in flight");
        return;
    }
    if (loader != nullptr && sceneReady) loader->HideBanner();
    operation->setAllowSceneActivation(true);
}

void GameControll::disableAsyncLoadedScene() {
    if (!operation) {
        engine::Log::warning("disableAsyncLoadedScene: no background load in flight");
        return;
    }
    operation->setAllowSceneActivation(false);
}

// Fills the level's limits and, outside Conquer, the stored results from the event, DLC or
// ordinary tables. typeGameplay, level and the map flags must be set before the call, since they
// choose what is read.
void GameControll::loadDataBase() {
    DataBase* db = dataBase.get();
    if (db == nullptr) return;
    if (typeGameplay != gamplayType::Conquer) {
        db->initAchivements();
        if (specialEvent) {
            lastActualPoints = save::SqlQuery::getScoreSE(level);
            lastPlayStars = save::SqlQuery::getStarsSE(level);
            totalStars = save::SqlQuery::getAllStarsSE();
        } else if (dlcMap) {
            lastActualPoints = save::SqlQuery::getScoreDLC(level);
            lastPlayStars = save::SqlQuery::getStarsDLC(level);
            totalStars = save::SqlQuery::getAllStarsDLC();
        } else {
            lastActualPoints = save::SqlQuery::getScore(level);
            lastPlayStars = save::SqlQuery::getStars(level);
            totalStars = save::SqlQuery::getAllStars();
        }
        // Comes after both initAchivements and the star query, whose total it passes on.
        db->achivementSincStars(totalStars);
        const int stored = specialEvent ? save::SqlQuery::getMaxLevelSE()
                                        : (dlcMap ? save::SqlQuery::getMaxLevelDLC() : save::SqlQuery::getMaxLevel());
        // The stored level plus one: 12 gives 13. The saturating add keeps the largest int from
        // wrapping to a negative level.
        maxLevel = saturatingAdd(stored, 1);
        numChars = db->getConditionForLevelDefend("numChars");
        waves = db->getConditionForLevelDefend("waves");
        ironclad = db->getConditionForLevelDefend("ironclad");
        leftWaves = waves;
        towerHealt = db->getConditionForLevelDefend("towerHealt");
    } else {
        numChars = engine::safeFloorToInt(db->getDataForLevelConquer("numChars"));
        waves = leftWaves = engine::safeFloorToInt(db->getDataForLevelConquer("waves"));
    }
    // Reopens the latch in checkConditions for the level just loaded.
    stop = false;
}

void GameControll::updateWaves(int spawnPoints) {
    // Guards the division below; zero or fewer points leave the waves as loaded.
    if (spawnPoints <= 0) {
        engine::Log::warning("updateWaves: no spawn point, waves unchanged");
        return;
    }
    // Integer division drops the remainder: 10 characters over 3 points give 3 waves.
    waves = leftWaves = numChars / spawnPoints;
}

// Gives back power-ups that were armed but not used. Each mark is cleared along with its refund,
// so calling this twice does not pay twice.
void GameControll::recoverNotSpendedPowerUps() {
    if (executeOneTile) {
        executeOneTile = false;
        oneTileCount = saturatingAdd(oneTileCount, 1);
    }
    // A pending push is refunded to the same stock as the single tile, so both marks together
    // return 2.
    if (allowOnePush) {
        allowOnePush = false;
        oneTileCount = saturatingAdd(oneTileCount, 1);
    }
    if (executeAllTiles) {
        executeAllTiles = false;
        allTilesCount = saturatingAdd(allTilesCount, 1);
    }
    // A started chain returns one selection whatever its length: a counter of 3 still adds 1.
    if (actualChainCounter >= 1) {
        actualChainCounter = 0;
        chainSelectionCounter = saturatingAdd(chainSelectionCounter, 1);
    }
}

// Stores the points together with their level and map, so that facebookPointsFor can answer 0 for
// any other pair instead of showing points from elsewhere.
void GameControll::setFacebookActualPoints(int points, int forLevel, board::MapMode forMap) {
    facebookActualPoints = points;
    facebookPointsLevel_ = forLevel;
    facebookPointsMap_ = forMap;
}

int GameControll::facebookPointsFor(int forLevel, board::MapMode forMap) const {
    if (facebookPointsLevel_ != forLevel || facebookPointsMap_ != forMap) return 0;
    return facebookActualPoints;
}

}  // namespace game
