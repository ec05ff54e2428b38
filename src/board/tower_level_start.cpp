// The level start on the tower: counters cleared, the boosters chosen before the level
// armed, the level's parameters and object counts read, the tower built and the clock and
// intro started, in that order.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/data_base_tower_layout.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "powerups/items_by_time.h"
#include "save/developer_build.h"
#include "powerups/pre_level_boosters.h"
#include "save/sqlite_queries_class.h"
#include "tutorial/game_tutorial.h"

namespace board {
namespace {

using game::GameControll;

// Moves of a level that cannot be lost by moves (the first level ever, arcade mode 1).
constexpr int kUnlimitedMoves = 2147483547;

// Takes the value from the Conquer or the Defend data and rounds it to an int. It passes through
// float on the way, so whole numbers are exact only up to 16777216; larger ones may shift.
int headerInt(const game::DataBase& db, const char* key, bool conquer) {
    const double v = conquer ? db.getDataForLevelConquer(key) : db.getDataForLevelDefend(key);
    return engine::safeRoundToInt(static_cast<float>(v), 0);
}

// Ties a level data key to the name its count is stored under: "bubbles" is what the level is
// asked for, "bubbleCounter" is what objectCounter() finds. Where frequency is set, loadDataBase()
// also sets the key's frequency condition from the level before it reads the count.
struct ObjectKey {
    const char* key;
    const char* counter;
    bool frequency;
};

// The object kinds read at start, in their order; after "bbombs" and "pool8s" their lose
// counters start at 1.
constexpr ObjectKey kObjectKeys[] = {
    {"bubbles", "bubbleCounter", false},         {"curtains", "curtainCounter", false},
    {"balls", "ballCounter", true},              {"moles", "moleCounter", false},
    {"clams", "clamCounter", true},              {"targets", "targetCounter", true},
    {"jellys", "jellyCounter", false},           {"ufos", "ufoCounter", true},
    {"honeyCombs", "honeyCombCounter", false},   {"lightSeries", "lightSerieCounter", false},
    {"ices", "iceCounter", false},               {"jails", "jailCounter", false},
    {"legos", "legoCounter", false},             {"colorLegos", "colorLegoCounter", false},
    {"ballons", "ballonCounter", false},         {"voodieBallons", "voodieBallonCounter", false},
    {"laserManuals", "laserManualCounter", false}, {"prisoners", "prisonerCounter", true},
    {"moneyBoxs", "moneyBoxCounter", true},      {"bbombs", "bbombCounter", true},
    {"bchameleons", "bchameleonCounter", true},  {"randBlocks", "randBlockCounter", true},
    {"randObjects", "randObjectCounter", true},  {"toasters", "toasterCounter", false},
    {"voodieJails", "voodieJailCounter", true},  {"sewingMachines", "sewingMachineCounter", true},
    {"sandClocks", "sandClockCounter", true},    {"secuencers", "secuencerCounter", true},
    {"randomSecuencers", "randomSecuencerCounter", true}, {"magnets", "magnetCounter", true},
    {"matchers", "matcherCounter", true},        {"poolColors", "poolColorCounter", true},
    {"pool8s", "pool8Counter", true},
};

}  // namespace

// Runs the level start only when this tower is flagged for it, a controller with a ready level
// file exists and this tower is the running one. If a condition fails, nothing is cleared or built
// and this method does not try again.
void TowerControll::start() {
    GameControll* gc = game::runningController();
    if (!startsLevel || gc == nullptr || !gc->levelFileReady || game::runningTower() != this) return;
    levelStart();
}

// Searches by counter name, not by level data key, and the first match wins. An unknown name gives
// 0, the same answer as a kind the level has none of.
int TowerControll::objectCounter(const std::string& name) const {
    for (const auto& [n, v] : objectCounters) {
        if (n == name) return v;
    }
    return 0;
}

// The steps depend on one another: the booster flags must be set before loadDataBase() spends
// them, and ren and col must be read before the layout, the tower and the spawn columns use them.
// Controller and level data may each be missing; the steps that need them are then skipped.
void TowerControll::levelStart() {
    GameControll* gc = game::runningController();
    game::DataBase* db = game::runningLevelData();
    // 1. Counters of the level before.
    laserManualTimeLimit = 3;
    laserAutoTimeLimit = 3;
    achivementPUCounter = 0;
    if (gc != nullptr) {
        gc->actualPoints = 0;
        gc->maxCombo = 0;
        gc->midCombo = 0;
        gc->totalCombo = 0;
    }
    forceMatcher2 = false;
    forceMatcher = false;
    lastMatch = 0;
    extraMovePrisonerPatch = false;
    vuvuzadSpawnPointsList.clear();
    // 2 to 5.
    loadInitialPowerUps();
    loadInitialBuyPowerUps();
    loadInfinitePowerUps();
    loadDataBase();
    // 6, 7. The stock split and the tower build.
    totalBlocksDestroyed = 0;
    splitStock();
    if (initialBlockList.empty()) {
        engine::Log::warning("TowerControll: the scene holds no pillows for the tower, it is not built");
    } else {
        // The level file's cells, mapped onto the tower's rows (the spare row included).
        if (db != nullptr && layout_ == nullptr) {
            // Created only when no layout was given beforehand, so one supplied by a test or tool
            // stays in use. ownedLayout_ keeps the object alive while layout_ merely points to it.
            // A level with ren 10 gets a layout of 11 rows.
            ownedLayout_ = std::make_unique<game::DataBaseTowerLayout>(*db, ren + 1);
            layout_ = ownedLayout_.get();
        }
        CreateCilinder();
    }
    // 8. The power-up decals of the new tower.
    selectDecals();
    // 9. Spawn columns.
    if (db != nullptr && gc != nullptr) {
        // Uses col after loadDataBase() has corrected it, so with level data and a controller at
        // hand it is at least 1 here. The wave count is left as it was when the level has no
        // spawners.
        db->loadSpawners(col);
        if (db->hasSpawners()) gc->updateWaves(static_cast<int>(db->charSpawners.size()));
    }
    // 10. The first wave of invaders, or the climbers on the wall.
    int climbers = -1;
    if (gc != nullptr) {
        if (gameplayType() != Conquer) {
            spawnCharsFloor();
        } else {
            climbers = spawnCharsWall();
        }
    }
    if (gc != nullptr) {
        // 11, 12. The wall is placed once: a Conquer level counts the climbers it placed,
        // so it is lost once they are all gone.
        gc->initTime = static_cast<float>(engine::Time::time());
        gc->startTimer();
        gc->leftChars = climbers >= 0 ? climbers : gc->numChars;
        // A negative numChars is raised to 0 first, because its conversion to size_t would ask for
        // an enormous list.
        NpcWinners.assign(static_cast<std::size_t>(std::max(0, gc->numChars)), {});
    }
    // 13.
    startRoutine(initCoroutine());
    // 14. The developer's slow motion (a release build plays at full speed).
    float v = 1.0f;
    if (save::developerSwitch(save::keys::slow) != 0) {
        // The comparison is written as a negation so that NaN fails it as well as zero and
        // negative values; infinity is caught by the second test. Each of these gives half speed,
        // so the time scale set below is positive and finite.
        v = save::developerSwitch(save::keys::slowValue);
        if (!(v > 0.0f) || !std::isfinite(v)) v = 0.5f;
    }
    baseTimeValue = v;
    engine::Time::setTimeScale(v);
    // 15.
    if (gc != nullptr) gc->actualRunChallengeCounter = 0;
}

// Arms each booster whose preference is 1 and sets the preference back to 0, so one choice serves
// one level start. The flags set here are spent later in loadDataBase(): initialPU1 raises the
// pup1 and pup2 counters, initialPU2 adds five moves and initialPU3 raises pup3 and shows the
// shield.
void TowerControll::loadInitialPowerUps() {
    GameControll* gc = game::runningController();
    struct Booster {
        const char* pref;
        const char* stock;
        // A pointer to member lets one loop set a different controller field for each row of the
        // table.
        int GameControll::*flag;
        const char* name;
    };
    const Booster boosters[] = {{"ArrowPowerActive", "NumberArrowPowers", &GameControll::initialPU1, "ARROW"},
                                {"BombPowerActive", "NumberBombsPowers", &GameControll::initialPU2, "BOMB"},
                                {"BoxPowerActive", "NumberBoxesPowers", &GameControll::initialPU3, "FIREWORK"}};
    for (const Booster& b : boosters) {
        if (engine::prefs().getInt(b.pref, 0) != 1) continue;
        if (powerups::ItemsByTime::isItemAvailable(b.stock)) powerups::ItemsByTime::registerTimeForItem(b.stock, 0);
        if (gc != nullptr) gc->*b.flag = 1;
        engine::prefs().setInt(b.pref, 0);
        boostersUsed.emplace_back(b.name);
        if (gc != nullptr) gc->GA_boosterUsed(b.name);
    }
}

// Reads the counts of the five in-level power-ups. loadInfinitePowerUps() asks about the same five
// keys, so a key changed in one of the two methods has to change in the other.
void TowerControll::loadInitialBuyPowerUps() {
    GameControll* gc = game::runningController();
    if (gc == nullptr) return;
    gc->blockPUCounter = powerups::readBoosterCount("BlockPowerUp");
    gc->rowPUCounter = powerups::readBoosterCount("RowPowerUp");
    gc->colPUCounter = powerups::readBoosterCount("ColPowerUp");
    gc->areaPUCounter = powerups::readBoosterCount("AreaPowerUp");
    gc->colorPUCounter = powerups::readBoosterCount("ColorPowerUp");
}

// Notes which power-ups are available by time for this level. The flag names differ from the keys:
// Block is the wand, Row the plane, Col the hammer, Area the TNT and Color the unicorn.
void TowerControll::loadInfinitePowerUps() {
    GameControll* gc = game::runningController();
    if (gc == nullptr) return;
    gc->InfiniteWandOnLevel = powerups::ItemsByTime::isItemAvailable("BlockPowerUp");
    gc->InfinitePlaneOnLevel = powerups::ItemsByTime::isItemAvailable("RowPowerUp");
    gc->InfiniteHammerOnLevel = powerups::ItemsByTime::isItemAvailable("ColPowerUp");
    gc->InfiniteTNTOnLevel = powerups::ItemsByTime::isItemAvailable("AreaPowerUp");
    gc->InfiniteUnicornOnLevel = powerups::ItemsByTime::isItemAvailable("ColorPowerUp");
}

// Reads the header first, then splits by mode. A Conquer level sets its colour and bubble goals,
// switches its limits off and returns early; a Defend level goes on to conditions, object counts,
// moves and boosters. Without level data nothing is changed, so the tower's earlier values stay in
// force.
void TowerControll::loadDataBase() {
    GameControll* gc = game::runningController();
    game::DataBase* db = game::runningLevelData();
    if (gc == nullptr || db == nullptr) {
        engine::Log::warning("TowerControll: no level data, the tower keeps its scene values");
        return;
    }
    const bool conquer = gc->typeGameplay == GameControll::gamplayType::Conquer;
    avalibleMaterials = headerInt(*db, "avalibleMaterials", conquer);
    minimunNumBlockSelection = headerInt(*db, "minimunNumBlockSelection", conquer);
    if (minimunNumBlockSelection < 1) {
        engine::Log::warning("TowerControll: level asks a minimum group of " + std::to_string(minimunNumBlockSelection) +
                             ", a single pillow is a group");
        minimunNumBlockSelection = 1;
    }
    ornamentFrecuency = headerInt(*db, "ornamentFrecuency", conquer);
    ren = headerInt(*db, "ren", conquer);
    col = headerInt(*db, "col", conquer);
    // The tower is built from col and the spawners are loaded with it, so a count below 1 is
    // replaced here, before either reads it.
    if (col < 1) {
        engine::Log::warning("TowerControll: level without columns, the tower keeps 30");
        col = 30;
    }
    if (conquer) {
        // Colours are numbered from 1 in both tables: with three materials, c1, c2 and c3 become
        // the goals color1, color2 and color3.
        for (int i = 1; i <= avalibleMaterials; ++i) {
            db->setWinCondition("color" + std::to_string(i), headerInt(*db, ("c" + std::to_string(i)).c_str(), true));
        }
        db->setWinCondition("bubbles", headerInt(*db, "bubbles", true));
        // A climbing level has no limits of its own; what a level before it left in the
        // table (an exhausted "moves" after a loss) must not end this one at once.
        for (const char* key : {"moves", "bbombs", "pool8s", "voodieBallons"}) db->setLooseCondition(key, -1);
        return;
    }

    int arcade = headerInt(*db, "arcade", false);
    // Arcade values above 2 count as no arcade mode: a level that says 3 loads its win conditions
    // like an ordinary one.
    if (arcade > 2) arcade = 0;
    gc->arcadeMode = arcade;
    if (arcade != 0) {
        db->resetConditions();
        db->loadArcadeFrecuency();
    } else {
        db->loadWinConditions();
    }
    // Reading a count through this helper can also write: with frequency true it first sets the
    // key's frequency condition, then returns the initial count. Dropping a call whose result
    // seems unneeded would lose that condition too.
    auto counted = [&](const char* key, bool frequency) {
        if (frequency) db->setFrecuencyCondition(key, db->getFrecuencyConditionForLevelDefend(key));
        return db->getInitialConditionForLevelDefend(key);
    };
    // Entries are appended and objectCounter() returns the first match, so without this clear the
    // counts of the level before would hide the new ones.
    objectCounters.clear();
    for (const ObjectKey& k : kObjectKeys) {
        objectCounters.emplace_back(k.counter, counted(k.key, k.frequency));
        if (std::string(k.key) == "bbombs") db->setLooseCondition("bbombs", 1);
        if (std::string(k.key) == "pool8s") db->setLooseCondition("pool8s", 1);
    }

    hud::GameHuds* h = game::runningHuds();
    // Both parts are needed: a low maxLevel on another map still gets the level's own move limit.
    const bool firstLevelEver = gc->mapMode() == MapMode::Main && gc->maxLevel <= 1;
    if (arcade == 1 || firstLevelEver) {
        db->setLooseCondition("moves", kUnlimitedMoves);
        if (h != nullptr) h->disableMovesLabel();
    } else {
        db->setLooseCondition("moves", headerInt(*db, "moves", false));
    }
    // Looks the value up afresh on each call, so it reflects the latest setLooseCondition(). A
    // missing entry reads as 0.
    auto moves = [&]() {
        auto it = db->looseConditions.find("moves");
        return it != db->looseConditions.end() ? it->second : 0;
    };
    // 5. The goal panels and the moves counter, before a pre-level booster adds moves.
    if (h != nullptr) {
        h->setConditions();
        h->baseMoves = moves();
    }
    if (gc->initialPU2 > 0) {
        // The booster gives five moves: 20 become 25, while baseMoves above keeps 20. The
        // unlimited value 2147483547 becomes 2147483552 and still fits an int; a count within five
        // of the int limit is left alone instead of overflowing.
        const int m = moves();
        db->setLooseCondition("moves", m > std::numeric_limits<int>::max() - 5 ? m : m + 5);
        gc->initialBooster2 = true;
    }
    gc->initialPU2 = 0;
    db->setLooseCondition("voodieBallons", 1);
    randBObjectCounter = counted("randBObjects", true);

    flyingVuvuzaDpawnCondition.clear();
    flyingVoodieCounter = db->getInitialConditionForLevelDefend("flyingVuvuzad");
    // Only positive thresholds are kept, in order, so the list may be shorter than three: 5, 0 and
    // 12 give {5, 12}. An index into the list is therefore not the number in the key.
    for (const char* key : {"flyingVuvuzaDpawnCondition1", "flyingVuvuzaDpawnCondition2", "flyingVuvuzaDpawnCondition3"}) {
        const int v = headerInt(*db, key, false);
        if (v > 0) flyingVuvuzaDpawnCondition.push_back(v);
    }
    flyingVuvuzaDpawnRate = db->getInitialConditionForLevelDefend("flyingVuvuzaDpawnRate");

    // initialBooster1 remembers that the booster was used, because initialPU1 is zeroed once both
    // counters below have taken it.
    if (gc->initialPU1 > 0) gc->initialBooster1 = true;
    // One booster feeds both counters. With initialPU1 at 1, a level count of 2 gives 3. A level
    // count of -1 gives a sum of 0, which is below 1, so the counter becomes initialPU1 itself and
    // the booster is not cancelled out.
    for (int* counter : {&pup1Counter, &pup2Counter}) {
        const char* key = counter == &pup1Counter ? "pup1" : "pup2";
        const int sum = gc->initialPU1 + counted(key, true);
        *counter = sum < 1 ? gc->initialPU1 : sum;
    }
    gc->initialPU1 = 0;
    // Follows the rule of pup1 and pup2 for a single counter. initialPU3 is cleared only after the
    // shield and initialBooster3 have been set from it.
    const int pup3 = gc->initialPU3 + counted("pup3", true);
    pup3Counter = pup3 < 1 ? gc->initialPU3 : pup3;
    if (gc->initialPU3 > 0) {
        if (h != nullptr) hud::show(h->shield, true);
        gc->initialBooster3 = true;
    }
    gc->initialPU3 = 0;
    rewardCounter = counted("rewards", true);
}

// Plays the intro as a chain of waits. Controller and HUD are fetched again after waits rather
// than kept, since either may have changed or gone meanwhile. With a delay of 3 s and an exit of
// 0.75 s, introDone is set after about 4.25 s, or 6.25 s when boosters are presented.
engine::Routine TowerControll::initCoroutine() {
    GameControll* gc = game::runningController();
    const float intro = gc != nullptr ? gc->delayIntroGame : 3.0f;
    // 1. The level dims, the goals window grows in and the tower turns once round.
    if (hud::GameHuds* h = game::runningHuds()) {
        hud::show(h->alphaBackground, true);
        h->windowConditionEnter();
    }
    // The turn gets the same duration as the wait that follows, so it ends as the goals window
    // starts to leave.
    if (game::CameraControll* rig = game::runningCameraRig()) rig->autoRotateTower(360.0f, intro, 1);
    co_await engine::waitSeconds(intro);
    // 2. The goals window leaves.
    float leave = 0.75f;
    if (hud::GameHuds* h = game::runningHuds()) {
        h->windowConditionOut();
        leave = h->introConditionTime;
    }
    co_await engine::waitSeconds(leave);
    gc = game::runningController();
    // 3. The boosters free in this level and the pre-level boosters armed for it are
    // presented.
    if (gc != nullptr && (gc->infinitePUAvailable() || gc->tutorialPUAvailable() || gc->boosterAvailable())) {
        if (hud::GameHuds* h = game::runningHuds()) h->showInfinitePUs();
        // This wait hangs on the booster test alone, so the intro takes as long without a HUD as
        // with one.
        co_await engine::waitSeconds(2.0);
    }
    // 4. The tutorial's step for the level; the level is the player's; without a tutorial
    // the mascot greets.
    gc = game::runningController();
    tutorial::GameTutorial* tut = gc != nullptr ? gc->gameTutorial.get() : nullptr;
    if (tut != nullptr) tut->showTutorialDefend();
    hud::GameHuds* h = game::runningHuds();
    if (h != nullptr) hud::show(h->alphaBackground, false);
    // The mascot cheers only when a tutorial object exists and is disabled; with no tutorial
    // object at all nothing is played.
    if (tut != nullptr && tut->disableTutorial && h != nullptr) {
        if (characters::TigerControl* tiger = h->tigerControl.get()) tiger->playCheers();
    }
    if (gc != nullptr) gc->numCombo = 0;
    if (gc != nullptr && gameplayType() == Conquer) {
        findNpcsNextMoveCoroutine();
        // The older save's status of the level being reached for the first time.
        if (gc->maxLevel == gc->level) {
            const int level = gc->level;
            // The level number is copied into the lambda, so the call does not depend on the
            // controller.
            engine::Engine::guard("setStatusLevel", this, [level] { save::SQLiteQueriesClass::setStatusLevel(6, level); });
        }
    }
    co_await engine::waitSeconds(0.5);
    introDone = true;
}

}  // namespace board
