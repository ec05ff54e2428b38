#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace board {
class Block;
class BlockEater;
class TowerControll;
}  // namespace board

namespace game {
class DataBase;
}  // namespace game

namespace obstacles {

class WinCondition;

// The obstacle side of the tower, a component on the tower's object: it puts obstacles,
// goal objects and the level's power-up goals on the pillows (from the level file's cell
// codes as the tower is built, at random by the level's start counts, and on refill by
// their frequencies), keeps the lists of what it placed, answers the lookups and cell
// tests asked of placed objects, and is where the tower's per-move obstacle work goes.
//
// Each placement lowers its kind's counter on the tower (`TowerControll::objectCounters`
// by name, or the tower's own fields for the power-up goals, second random boxes, rewards
// and flying enemies); a counter may go below 0. An object template is looked up once per
// level scene; one missing from the shipped templates is logged once and places nothing.
class TowerObstacles final : public engine::Component {
public:
    using PillowList = std::vector<engine::Handle<board::Block>>;
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

    // --- What was placed ----------------------------------------------------------------
    // Pillows under an obstacle of the kind (ice lists ice generators too, clams targets).
    PillowList iceList;
    PillowList jellyList;
    PillowList secuencerList;
    PillowList randomSecuencerList;
    PillowList matcherList;  // matchers below the spare row; refill brings the others on landing
    PillowList moleList;
    PillowList clamList;
    PillowList laserManualList;
    PillowList laserAutoList;
    PillowList ballonGeneratorList;
    PillowList voodieBallonGeneratorList;
    // The objects themselves: overlays (bubbles, curtains) stand over a cell, apart from its
    // pillow; flying enemies hover over one.
    ObjectList bubbleList;
    ObjectList curtainList;
    ObjectList flyingVoodieList;
    ObjectList blockEaterList;
    ObjectList ringSwapperList;
    // Spreading is allowed again after each move; breaking an ice or jelly stops it for that move.
    bool allowIceExpansion = true;
    bool allowJellyExpansion = true;

    // --- Cell codes (tower_obstacles_cell_codes.cpp) --------------------------------------
    // Places what cell code cond * 10 + color names on the pillow already in (ro, co); the
    // pillow's scale is reset first, whatever the code.
    void addCondition(board::TowerControll& tower, int cond, int color, int ro, int co);
    // Without a head, a new block-eater head on the pillow of (ro, co), at its mesh's pose;
    // with one, the head moves there and leaves a body piece on the cell it left (a piece
    // already on (ro, co) goes). `oldDir` is unused.
    void addBlockEater(board::TowerControll& tower, int ro, int co, engine::GameObject* head, int oldDir);

    // --- One object on one pillow (tower_obstacles_placement.cpp) -------------------------
    // Each is true when it placed its object. `hits` 0 gives 1; colours are 1-based, 0 or
    // below standing for the pillow's own; `fx` plays the placement's sound and effects.
    bool addBall(int ro, int co, int hits);
    bool addPrisoner(int ro, int co);
    bool addMoneyBox(int ro, int co, int hits);
    bool addBbomb(int ro, int co, int color);  // timer base; 0 draws one
    bool addBchameleon(int ro, int co, int color);
    bool addRandBlock(int ro, int co, int color);
    bool addRandObject(int ro, int co, int color);  // the object it releases; 0 drawn at opening
    bool addVoodieJail(int ro, int co, int color);
    bool addSewingMachine(int ro, int co);
    bool addSandClock(int ro, int co);
    bool addSecuencer(int ro, int co, int color);  // order; 0 gives 8, no place in the sequence
    bool addRandomSecuencer(int ro, int co, int color);
    bool addMagnet(int ro, int co);
    bool addMatcher(int ro, int co, int color);  // 0 draws the colour it starts on
    bool addPoolColor(int ro, int co, int color);
    bool addPool8(int ro, int co);
    bool addRandBObject(int ro, int co, int color);  // releases object color + 10
    bool addReward(int ro, int co, int rewardType);
    bool addUfo(int ro, int co);
    bool addClam(int ro, int co, int hits);   // always 2 hits
    bool addTarget(int ro, int co, int hits);  // a clam counting the goal "targets"
    bool addLego(int ro, int co, int hits);
    bool addMole(int ro, int co, int hits);  // always 2 hits
    bool addColorLego(int ro, int co, int color);
    bool addJail(int ro, int co, int color);
    bool addToaster(int ro, int co);
    bool addHoneyComb(int ro, int co, int hits);
    bool addLightSerie(int ro, int co, int hits);
    bool addBlockGenerator(int ro, int co, int idBlock);
    bool addIce(int ro, int co, bool fx);
    bool addJelly(int ro, int co, bool fx);
    bool addIceGenerator(int ro, int co);
    bool addBallonGenerator(int ro, int co);
    bool addVoodieBallonGenerator(int ro, int co);
    bool addLaserManual(int ro, int co, bool dirH);
    bool addLaserAuto(int ro, int co, int chargeAmount, bool dirH);
    bool addBallon(int ro, int co, bool fx, bool spawnCoolDown);
    bool addVoodieBallon(int ro, int co, bool fx, bool spawnCoolDown);
    // Overlays: created at the pillow's body, left apart from it (the pillow stays in play).
    bool addBubble(int ro, int co);
    bool addCurtain(int ro, int co);
    // A flying enemy over the cell, at the pillow object's pose; the pillow is untouched.
    bool addFlyingVoodie(int ro, int co);
    // Empties the cell for a pillow falling in at the next refill.
    void addFallingBlock(int ro, int co);

    // --- Level start (tower_obstacles_random.cpp) -----------------------------------------
    // The build's random placements, in their order: each kind's remaining count on random
    // cells that pass its test. A kind that runs out of cells drops the rest with a log line.
    void placeRandomObstacles();
    // Makes one sequencer of the list green when none is: the lowest order below 8, else a
    // random one below the spare row.
    void checkGreen();
    void checkGreenRandomSecuencer();
    // A ring-swapper marker for a row, at the position of that row's column-0 pillow.
    void addRing(board::TowerControll& tower, bool right, int rowToSwapp);

    // --- Refill (tower_obstacles_refill.cpp) ----------------------------------------------
    // The obstacles whose frequency falls due at the tower's `totalBlocksDestroyed`, on the
    // pillow of row ren - displacement of the column and the spare pillows beside it.
    void spawnObstacleConditions(board::TowerControll& tower, int column, int displacement);
    void increaseTotalBlocksDestroyed(int column, int displacement);
    // While one lives, the refill reads the frequency table once instead of once per new
    // pillow: a column's refill holds one (nothing changes a frequency in the middle of it).
    class FrecuencyHold {
    public:
        explicit FrecuencyHold(TowerObstacles* obstacles);
        ~FrecuencyHold();
        FrecuencyHold(const FrecuencyHold&) = delete;
        FrecuencyHold& operator=(const FrecuencyHold&) = delete;

    private:
        engine::Handle<TowerObstacles> obstacles_;
    };
    // Endless mode: the frequencies step with their intervals, once per move.
    void increaseDecreaseFrecuency();

    // --- Lookups and cell tests (tower_obstacles_lookups.cpp) ------------------------------
    // The first bubble (curtain) of its list standing at (r, c), or none.
    engine::GameObject* getBubble(int r, int c) const;
    engine::GameObject* getCurtain(int r, int c) const;
    // The tutorial's enlarged bubble or curtain at (r, c).
    void scaleBubbleTutorial(int r, int c);
    void scaleCurtainTutorial(int r, int c);
    // Removes the bubble (curtain) standing at (r, c), when there is one: it pops, counts
    // its goal and sends the goal particle from the cell's pillow.
    void destroyBubble(int r, int c);
    void destroyCurtain(int r, int c);
    // The pillow leaves the ice (jelly) list; spreading stops for this move.
    void destroyIce(board::Block& p);
    void destroyJelly(board::Block& p);
    bool validForIcing(int r, int c) const;
    bool validForJelly(int r, int c) const;
    bool validForBalloon(int r, int c) const;
    bool ballonInThisColumn(int columnToLook) const;
    bool voodieBallonInThisColumn(int columnToLook) const;
    // Another flying enemy than `actualFlyingVoodie` hovers over (aux_ren, aux_col).
    bool flyingVoodieIn(int aux_ren, int aux_col, const engine::GameObject* actualFlyingVoodie) const;
    void removeFlyingVoodie(const engine::GameObject* actualFlyingVoodie);
    // The move's turn of the flying enemies: each listed one hops or drops, in list order.
    void flyingVuvuzadFly();
    // The counter's bubbles (curtains) one per cell from row 5 up, stopping at the top
    // playable row.
    void addBubblesRow();
    void addCurtainsRow();

    // --- A move's clean-up and reactions (tower_obstacles_reactions.cpp) -------------------
    // An opened pillow leaves the lists of its kind; each does nothing when the pillow is
    // not listed. Sequencers elect a new green one; moles, clams and targets leave only when
    // their obstacle has at most 1 hit left (the hit of this move comes after).
    void destroySecuencer(board::Block& p);
    void destroyRandomSecuencer(board::Block& p);
    void destroyMole(board::Block& p);
    void destroyClam(board::Block& p);
    void destroyTarget(board::Block& p);
    // The per-move reactions, in their fixed order (moveReactionOrder names them).
    void runMoveReactions();
    static const std::vector<std::string>& moveReactionOrder();
    // One ice (jelly) spreads next to a random listed source, unless this move broke one.
    void expandIce();
    void expandJelly();
    // Generators with a free column and a free pillow above put a balloon on it.
    void inflateBallon();
    void inflateVoodieBallon();
    // Every closed chameleon below the spare row moves onto a fresh pillow.
    void changeChameleonsColor();
    // Every closed bomb below the spare row counts down; alarm, warning or explosion.
    void reduceBBombsTimer();
    void hideMole();
    void hideClam();
    void switchTarget();

    // --- Between moves (tower_obstacles_between_moves.cpp) --------------------------------
    // Started by the tower's input gate when it reopens: rings turn, columns settle, then
    // the automatic lasers charge or fire a turn of their own. Its first step runs at once.
    engine::RoutineHandle middleTurnProcess();
    // Balloons a box made during the move become balloons.
    void releaseTrapBallons();
    void checkIfLaserReady();
    void fireAutoLasersFX();
    void fireAutoLasers();
    void safeFireManualLasers();
    void fireManualLasers();
    void ringSwappLeft(int row);
    void ringSwappRight(int row);
    // An opened random-object box puts its content on its pillow (code 0 and 10 draw one).
    void spawnRandObject(int row, int column, int code);
    void addMatchElement(board::Block& block);
    // At least two matchers and all show the same colour: the tower then forces matchers.
    bool checkMatch();
    PillowList trapBalloons;
    bool comeFromAutoLaserTurn = false;

    // --- Block eater and block generator (tower_obstacles_eaters.cpp) ---------------------
    ObjectList blockEaterBodyList;
    // Every head eats once, the last of the list first.
    void blockEaterEat();
    // The pillow the head eats (turning to it): food first, else a static neighbour; none.
    board::Block* blockToEat(board::BlockEater& head);
    bool isValidFood(const board::Block* b) const;
    // A generator's third hit: spawnMin to spawnMax pillows of its colour around it.
    void blockGeneratorStartSpawning(int ro, int co, int color);
    void spawnBlockGenerator(int ro, int co, int color, int spawnNumber);
    int blockGeneratorSpawnMin = 4;
    int blockGeneratorSpawnMax = 6;
    int blockGeneratorRadious = 3;
    int tryBlocks = 0;

    // The tower's count of objects of a kind still to place, by counter name
    // ("ballCounter", "pup1Counter" ...); a counter the level never set is created at 0.
    static int& counterOf(board::TowerControll& tower, std::string_view counter);

    bool wantsUpdate() const override { return false; }

private:
    struct KindSpec;
    using SetUp = std::function<void(WinCondition&, board::Block&)>;

    board::TowerControll* tower() const;
    // Whether "Conditions/<name>" ships; looked up once, and a missing one logged once.
    bool templateReady(const std::string& name);
    // The steps every attached placement shares: template, counter, the pillow's
    // preparation, the copy at the pillow's body, its cell and set-up, parent and list.
    WinCondition* place(int ro, int co, const KindSpec& kind, const SetUp& setUp);
    WinCondition* placeOverlay(int ro, int co, const char* templateName, const char* counter, ObjectList& list);
    // The cell's pillow, or nullptr (with a log line naming the caller) when the cell holds none.
    board::Block* pillowFor(int ro, int co, const char* what) const;

    void electGreen(PillowList& list, bool randomSecuencers);
    void fillRows(const char* what, const char* counter, bool (TowerObstacles::*addOne)(int, int));
    // One spread of ice or jelly from a random source of the list.
    void spread(PillowList& list, bool& allowed, bool (TowerObstacles::*add)(int, int, bool),
                void (TowerObstacles::*drop)(board::Block&));
    void inflateFrom(const PillowList& generators, bool voodie);
    engine::Routine middleTurnRoutine();
    void ringSwapp(int row, int step);
    // Ends a laser: its goal, its shot from the pillow, its reset; false below its limit.
    bool fireLaserAt(board::Block& b, int pType);

    std::map<std::string, bool, std::less<>> templates_;

    static constexpr std::size_t kRefillKeyCount = 24;
    using Frecuencies = std::array<int, kRefillKeyCount>;
    // The refill keys' frequencies, kept for `heldFor_` while a FrecuencyHold lives.
    const Frecuencies& frecuenciesOf(const game::DataBase& db);
    Frecuencies heldFrecuencies_{};
    const game::DataBase* heldFor_ = nullptr;
    int holdDepth_ = 0;
};

}  // namespace obstacles
