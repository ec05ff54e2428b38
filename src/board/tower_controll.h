#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "board/tower_layout.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/block_feedback.h"
#include "board/pillow_material.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/input/gesture.h"
#include "powerups/power_up_areas.h"
#include "engine/tween/tween.h"

namespace obstacles {
class TowerObstacles;
}
namespace shell {
class SoundControl;
}
namespace effects {
class VFXControll;
}
namespace hud {
class VanishingLabel;
}

namespace board {

class Block;

// The tower's grid of pillow objects, [row, column], row 0 at the bottom. Every cell
// holds a pillow once the tower is built (the placeholder pillow while a cell is free).
class BlockGrid {
public:
    void resize(int rows, int cols);
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    Block* at(int r, int c) const;
    void set(int r, int c, Block* block);
    // Calls f(Block&) for every pillow of rows 0 to rows - 1 (all rows by default).
    template <class F>
    void forEachBelow(int rows, F&& f) const {
        const std::size_t end = static_cast<std::size_t>(std::clamp(rows, 0, rows_)) * static_cast<std::size_t>(cols_);
        for (std::size_t i = 0; i < end && i < cells_.size(); ++i) {
            if (Block* b = cells_[i].get()) f(*b);
        }
    }

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<engine::Handle<Block>> cells_;
};

// The level's tower: a cylinder of `col` columns and `ren` rows (the top one a hidden
// spare row once built) of pillows taken from the scene's two stocks.
class TowerControll final : public engine::Component {
public:
    // Game modes, as the controller numbers them.
    enum GameplayType { Conquer = 0, Defend = 1, Match = 2 };

    // --- Grid, geometry and stocks ------------------------------------------------------
    BlockGrid blockGrid;
    int ren = 20;
    int col = 30;
    float colHeight = 0.21f;
    bool avoidUndone = true;
    int avalibleMaterials = 4;
    std::vector<PillowMaterial> materials;
    std::vector<std::string> emptyBlocks;  // empty-block templates of static pillows
    std::vector<engine::Handle<Block>> initialBlockList;
    std::vector<engine::Handle<Block>> remanentBlockList;
    int colorCoolDown = -1;
    engine::Handle<engine::GameObject> crownInstance;
    int ornamentFrecuency = 0;
    int minimunNumBlockSelection = 3;
    // True while the tower accepts touches; a move closes it while it plays out.
    bool touchCoolDown = true;
    bool getTouchCoolDown() const { return touchCoolDown; }
    // The current selection, first selected pillow first.
    std::vector<engine::Handle<Block>> selectedBlocks;
    // The star effect on the first selected pillow; nothing with an empty selection.
    void playStar();

    // --- Gravity ------------------------------------------------------------------------
    int totalBlocksDestroyed = 0;
    int emptyBlocksCoolDownCounter = 0;

    // --- Selection sound scale: a walk over the sound player's `selectionAudioScale` ------
    int audioScaleIndex = 0;
    int audioScaleIncrement = 1;

    // --- Build --------------------------------------------------------------------------
    // Splits the tower's direct children tagged "Block" into the two stocks by colour.
    void splitStock();
    // Builds the grid from the layout (the level's database unless one was given).
    void CreateCilinder();
    void setLayout(const TowerLayout* layout) { layout_ = layout; }
    const TowerLayout* layout() const { return layout_; }
    bool built() const { return built_; }

    Block* spawnBlock(int nRen, int nCol);
    Block* spawnBlock(int nRen, int nCol, int color);
    Block* placeholder() const;

    int leftBlock(int c) const { return c < 1 ? col - 1 : c - 1; }
    int rightBlock(int c) const { return c >= col - 1 ? 0 : c + 1; }
    int upBlock(int r) const { return r < ren - 2 ? r + 1 : r; }
    int downBlock(int r) const { return r < 1 ? 0 : r - 1; }

    void reduceFragmentation();
    bool hasEqualNeighbor(int r, int c) const;
    int getRandNeighborColor(int r, int c) const;
    void CreateStaticOrnaments();

    // --- Column gravity and refill ------------------------------------------------------
    void detachColumn(int renD, int colD, int extraDisplacement);
    int getDisplacementForBlock(std::vector<int>& columnInfo, int indexBlock) const;
    int getDisplacementUpForBlock(std::vector<int>& columnInfo, int indexBlock) const;
    int getFirstEmptySpace(const std::vector<int>& columnInfo, int indexBlock) const;
    int getLastEmptySpace(const std::vector<int>& columnInfo, int indexBlock) const;
    int getEmptyCount(const std::vector<int>& columnInfo) const;
    Block* spawnBlockForcePosition(int nRen, int nCol, int iRen);
    void clearBlockPosition(int newRen, int newCol, Block* blockToClear);
    void updateBlockPosition(int newRen, int newCol, Block* blockToUpdate);
    int getRen() const { return ren; }
    int getCol() const { return col; }
    // Developer dump: a line of dashes, then each row, top row first, each cell's colour
    // number in a colour tag ("." where no pillow stands), to the log.
    void printMatrix() const;
    bool isPlayOnThisColumn(int r, int c) const;
    bool isDetachOnThisColumn(int c) const;

    // --- Services the pillows call --------------------------------------------------------
    Block* blockAt(int r, int c) const { return blockGrid.at(r, c); }
    std::string nextScaleClip();
    // Asks for a decal pass a short moment later; a burst of requests makes one pass
    // (tower_decals.cpp).
    void startDecalReplasement();
    int decalRequests = 0;
    bool decalReplasementOnTheGo = false;
    int decalPasses = 0;
    void selectDecals();
    int translatePowerUpDecal(int n) const;
    obstacles::TowerObstacles* obstacles() const;
    void addCondition(int cond, int color, int ro, int co);
    // The controller's play mode and row fall time (defaults while no controller runs).
    int gameplayType() const;
    float timeForBlockFall() const;
    int gameplayOverride = -1;  // a tool or test may fix the mode; -1 asks the controller

    // Sounds and effects of the pillows, through the level's sound player and effects.
    void playSound(const SoundCue& cue, float volume = 1.0f);
    void spawnEffect(const EffectCue& cue, Block& on);
    int colourEffectCount() const { return static_cast<int>(materials.size()); }

    // Every pillow the scene holds for this tower (stock, grid and in flight).
    std::vector<Block*> scenePillows() const;

    // --- End of level (tower_end_sequences.cpp) -------------------------------------------
    bool endSecuence = false;
    bool skipEndingSecuenceFlag = false;
    bool skipEndingCelebrationFlag = false;
    float endPUpSpawnRate = 0.3f;
    float endPUpFireRate = 1.5f;
    float baseTimeValue = 1.0f;
    int pup1Counter = 0;
    int pup2Counter = 0;
    int minCombinationForArrows = 5;
    int minCombinationForBombs = 8;
    int minCombinationForFireworks = 11;
    int hSelectSize = 0;
    int vSelectSize = 0;
    int targetColor = 0;
    // The part of the per-frame step that hands a stopped level to its end sequence.
    void endOfLevelStep();
    void winSecuence();
    void requestExtraMoves();
    void looseSecuence();
    void cancelExtraMoves();
    void addExtraMoves();
    void normalizeBombsBy(int minVal);
    void addPool8Chance();
    void addVoodieBallonChance();
    void getDownNpcsBy(int downBlocks);
    void addEndingPup();
    int calcActualCol() const;
    void addPup1Forced(int ro, int co, bool dir, bool fx);
    // The level's power-up goal objects on a pillow: an arrow of a random direction (one
    // time in three horizontal), a bomb, a colour power-up.
    void addPup1(int ro, int co, bool fx);
    void addPup2(int ro, int co, bool fx);
    void addPup3(int ro, int co, bool fx);
    void updateStarChallenge();
    void addExtraPUP() {}
    // The power-up template a group of n pillows leaves: 0 horizontal arrow, 1 vertical
    // arrow, 2 bomb, 3 colour power-up.
    int translatePowerUpType(int n) const;
    // After a power-up's kind of wait, the selection opens as one chain (code 8 first fires
    // the megaphone at the last tapped pillow).
    engine::RoutineHandle fireActualChainDelayed(int pType);
    int chainsFired = 0;
    int selectionResets = 0;

    // --- Characters (src/characters/tower_*.cpp) ------------------------------------------
    // The characters on the tower (slot = NPC.npcID; an empty slot once its character
    // died or reached the top) and those that reached the top, in order of arrival.
    std::vector<engine::Handle<engine::GameObject>> NpcChars;
    std::vector<engine::Handle<engine::GameObject>> NpcWinners;
    int actualWinner = 0;
    // The character templates of the level scene, one per kind, and the marker template
    // put on the first wave's spawn pillows.
    std::vector<std::string> NpcCharsPrefabs;
    std::string vuvuzaDpawnPoint;
    std::vector<engine::Handle<engine::GameObject>> vuvuzadSpawnPointsList;
    engine::Handle<engine::GameObject> npcChar;  // the character whose route is being found
    int charCounter = 0;                         // characters spawned in this level (ironclad rule)
    int findColumnCounter = 0;

    // Invader routes and the invader step (tower_invader_paths.cpp).
    int distanceToDetachedBlockOnThisColumn(int r, int c) const;
    int findNearestSafeColL(int r, int c);
    int findNearestSafeColR(int r, int c);
    std::vector<engine::Handle<engine::GameObject>> findInvaderPath(int r, int c);
    // The invader step after a move: once the tower accepts touches again, every
    // invader gets its route from where it stands and climbs one pillow.
    engine::RoutineHandle invaderPathCoroutine();
    // The step itself, without its waits.
    void stepInvaders();
    void recalculateNPCPaths();

    // Deaths, arrivals and waves (tower_waves.cpp).
    void aNpcDie(engine::GameObject& deadNpc);
    void aNpcReachTop(engine::GameObject& arrived);
    bool waveRemanent() const;
    engine::RoutineHandle newWave();
    void deleteVuvuzadSpawnPoints();
    engine::RoutineHandle otherPathsCoroutine();
    void killNPC(int r, int c);
    // The first character in play of NpcChars on cell (r, c).
    engine::GameObject* getAnyNPC(int r, int c) const;
    bool isThereAnyNPC(int r, int c) const { return getAnyNPC(r, c) != nullptr; }
    // The world height of the highest character's model, 0 with none above it.
    float maxCharHeight() const;
    // A character in row ren - 4 or higher is a danger: the mascot warns once; once none
    // is and six moves or more are left, a worried mascot calms down. Nothing during the
    // end sequence or without characters (danger then keeps its value).
    void checkDangerousNPC();
    bool danger = false;

    // Spawning (tower_spawning.cpp).
    engine::GameObject* spawnNewChar(int idChar, int renNC, int colNC, int typeChar, int hits);
    engine::RoutineHandle spawnNewCharCoroutine(int idChar, int renNC, int colNC, int tChar, bool spawnFlag);
    // Appends a slot and spawns into it through the timed routine (idChar is not used).
    void spawnNewChar(int idChar, int renNC, int colNC, int tChar);
    void spawnRandNPCs(int npcsNum, int heighLimit);
    engine::RoutineHandle spawnRandNPCsDelayedCoroutine(int npcsNum, int heighLimit, float delay);
    // An invader comes out of an opened voodoo jail.
    void forceSpawnCharOnBlock(Block& b);
    engine::RoutineHandle createNeddlesCoroutine();
    void sortCharsByReachHabilitys();
    // A wave of invaders on the bottom row: on the level's spawn columns, or spread round.
    void spawnCharsFloor();
    // The climbers of a Conquer level on the wall, each but the first on a ledge opened
    // for it; returns how many were placed.
    int spawnCharsWall();

    // Climbers' routes (tower_climber_routes.cpp): after each move every climber goes to
    // the highest place its kind's terrain rules let it reach. Kinds are NPC::npcType.
    char dir = 'c';       // the side a goal is drawn past: 'c', 'l' or 'r'
    int killBoxRow = -1;  // the camera rig's kill box row, read at the start of each route step
    // Waits for the touch gate, then routes every climber (npcRouteStep).
    engine::RoutineHandle npcPathCoroutine();
    void npcRouteStep();
    void readKillBoxRow();
    // The pillow at (r, c) as the route search reads it (nullptr outside the grid).
    Block* searchCell(int r, int c) const;
    void markNpcsPosition(int actual);
    // The next goal candidate, (row, column); (0, 0) when none is left.
    std::pair<int, int> npcLookForNonVisitHigerOpenBlock();
    bool lookPathGoalToNpc(int r, int c, int val, int npcT);
    bool isThereAnNPC(int r, int c, int npcT) const;
    bool isValidBlock(int r, int c, int npcT) const;
    bool isValidBlockSoldier(int r, int c) const;
    bool isValidBlockArcher(int r, int c) const;
    bool isValidBlockFauno(int r, int c) const;
    bool isValidBlockGoblin(int r, int c) const;
    bool isValidBlockSpider(int r, int c) const;
    bool isThereFloor(int r, int c) const;
    bool isThereEdge(int r, int c) const;
    bool isThereFloorDown(int r, int c) const;
    bool isThereTwoEdges(int r, int c) const;
    bool isThereFloorTwoDown(int r, int c) const;
    bool isThereEdgedWall(int r, int c) const;
    char directionForNpcOnTop(int npcCol) const;
    void patchPath(int x, int y);
    void npcFollowPath();
    engine::RoutineHandle npcFollowPathCoroutine(float timeToTriggerFollow);
    int mapColumn(int c) const { return c < 0 ? c + col : (c >= col ? c - col : c); }
    void printManhathan() const;

    // Climbers' path building (tower_climber_paths.cpp): the marks of the route search
    // followed uphill from (r, c), lettered, and turned into the pillows' waypoints.
    std::vector<engine::Handle<engine::GameObject>> npcGetShortestPath(int r, int c);
    static int bigger(int a, int b, int c);
    void markPath(std::vector<Block*>& pathList);
    engine::GameObject* correctPoint(Block& actualBlock, Block& nextBlock);
    static std::string directionBetweenBlock(const Block& origin, const Block& destiny);

    // Move suggestion (tower_move_suggestion.cpp): the idle hint of Conquer levels. The
    // hint list holds three pillows per climber with a suggested move, anchor first; they
    // pulse until the list is cleared.
    std::vector<engine::Handle<Block>> blinkingBlocks;
    float suggestionFrecuency = 10.0f;
    int noPlayCounterLimit = 2;
    using Suggestion = std::array<Block*, 3>;
    engine::RoutineHandle findNpcsNextMoveCoroutine();
    void clearLastBlinkingBlocks();
    bool findNpcsNextMove();
    std::optional<Suggestion> minimunBlockCombination(int r, int c, int npcT);
    std::optional<Suggestion> minimunBlockCombinationLeft(int r, int c, bool justJump);
    std::optional<Suggestion> minimunBlockCombinationRight(int r, int c, bool justJump);
    void reconfigureTower();
    void killRemainingNPCs();


    // --- Selection (tower_selection.cpp, tower_match.cpp) ----------------------------------
    engine::Handle<Block> lastSelectedBlock;
    std::vector<engine::Handle<Block>> conditionList;
    bool allowChains = true;
    int minSelectSize = 0;
    int maxSelectSize = 0;
    int minSelectCol = 0;
    int maxSelectCol = 0;
    // Templates made at the touched pillow, at a colour change of a path, and on each
    // selected pillow.
    std::string selectParticle = "selectParticle";
    std::string chainParticle = "chainParticle";
    std::string selectionPrefab = "selectionPrefab";
    std::vector<engine::Handle<Block>> originalPowSelection;
    std::vector<engine::Handle<Block>> fakePowSelection;
    bool firePowUp = true;
    engine::Handle<Block> firstMatch;
    int matchState = 0;
    // Set by a tool that wants touches to pick objects by themselves: selections stay off.
    bool pickAutomatically = false;

    void On_TouchDown(engine::Gesture& gesture);
    void oneTapSelection(engine::Gesture& gesture);
    void swipeSelection(engine::Gesture& gesture);
    void matchSelection(engine::Gesture& gesture);
    bool isDiagonal(const Block* b1, const Block* b2) const;
    bool isAdjacent(const Block* b1, const Block* b2) const;
    void selectContiguousBlocks(int r, int c, int colorB, int virtualCol);
    void selectContiguousConditions(int colorB);
    void showPowArea(int rAux, int cAux);
    bool isPlayableBlock(int ro, int co) const;
    void selectContiguousBlocksAuto(int r, int c, int colorB, int virtualCol);
    void selectContiguousPowerUpsAuto(int r, int c, int virtualCol);
    void resetSelection();
    void resetVisits(int toRen);
    bool isValidMatch(const Block* matchGO) const;
    void swapMatchBlocks();
    void cancelSwapMatchBlocks();
    void activateMatchOptions();
    void disableMatchOptions();
    void resetMatch();
    // Fire every manual laser charged to its limit; the safe form counts and resets them
    // without a shot (the plane's way). Both are the obstacles' own work.
    void fireManualLasers();
    void safeFireManualLasers();
    // Every pillow of the grid: path value 0 and no visit mark.
    void resetPath();

    // --- Power-ups (src/powerups/) ---------------------------------------------------------
    // The four pillow power-up templates, in code order (horizontal arrow, vertical arrow,
    // bomb, colour), and the two points the plane leaves the tower by.
    std::vector<std::string> blockPowerUps = {"PowerUps/HorizontalArrow", "PowerUps/VerticalArrow", "PowerUps/Bomb",
                                              "PowerUps/Colour"};
    std::string powerUpTemplate(int templateIndex) const;
    engine::Handle<engine::GameObject> estraPowPoint1;
    engine::Handle<engine::GameObject> estraPowPoint2;

    // Combination and areas (tower_power_up_areas.cpp).
    int calcPowerCombo(int re, int co);
    void resetContiguousPowerUps(int ro, int co);
    void addBlockPowerUp(Block* obj);
    void selectHorizontalBlockPowerUp(int pRen, int pCol);
    void selectVerticalBlockPowerUp(int pRen, int pCol);
    void selectAreaBlockPowerUp(int pRen, int pCol);
    void selectDoubleAreaBlockPowerUp(int pRen, int pCol);
    void selectTripleAreaBlockPowerUp(int pRen, int pCol);
    void selectCrossBlockPowerUp(int pRen, int pCol);
    void selectHorizontalTripleBlockPowerUp(int pRen, int pCol);
    void selectVerticalTripleBlockPowerUp(int pRen, int pCol);
    void selectTripleCrossBlockPowerUp(int pRen, int pCol);
    void selectColorBlockPowerUp(int pRen, int pCol, int sourceColor, bool executeColorCoolDown);
    void replaceColorOnSpawningRow(int sourceColor);
    void selectPowArea(int pRen, int pCol, int pType, int tColor);
    void resetFakePowSelection();
    void addConditionsToSelectedBlocks();

    // Firing (tower_power_up_firing.cpp).
    void fireBlockPowerUp(int pRen, int pCol, int pType, float delay);
    void forceFirePowerUp(int pRen, int pCol, int pType, int tColor);
    void forceFirePowerUpStage1(int pRen, int pCol, int pType, int tColor);
    void forceFirePowerUpStage2(int pRen, int pCol, int pType);
    engine::RoutineHandle comboMixCoroutine(int ro, int co, int t);
    // The colour part of combinations 41 to 44 (the caller starts it).
    engine::Routine waitForColorBlockPowerUp(float time_to_wait, int pRen, int pCol, int targetColor);

    // Particles (tower_power_up_particles.cpp).
    void shootHorizontalParticles(int re, int co, const std::string& particleToSpawn);
    void shootVerticalParticles(int re, int co, const std::string& particleToSpawn);
    void shootCrossParticles(int re, int co, const std::string& particleToSpawn);
    void shootFireWorkParticles(const engine::Vec3& pos, int color);
    void shootUnicornParticles(const engine::Vec3& pos);
    // The explosion routines of the pillow at (re, co); the caller starts them.
    engine::Routine shootBombParticles(int re, int co);
    engine::Routine shootBigBombParticles(int re, int co);
    engine::Routine shootTNTParticles(int re, int co);
    void destroyParticle(engine::GameObject* prt);
    void destroyPlane(engine::GameObject* plane);

    // --- In-level boosters (powerups/tower_controll_boosters.cpp) --------------------------
    // Uses the first armed booster (block, row, column, area, colour) on the tapped pillow
    // `b`. The release has closed the touch gate with the booster's cool-down; the gate
    // stays closed until the use has finished. A use costs no move and gains none.
    void executePowerUP(Block* b);
    // True from the tap that uses a booster until its use has finished: the camera rig
    // neither arms nor disarms meanwhile, and the touch gate stays closed.
    bool boosterInUse = false;
    // The end of a booster's use (booster 0 block to 4 colour): the HUD's armed look off,
    // the mascot idle, the flag cleared; a free use (its free level, or unlimited in this
    // level) ends the timed item, any other takes one unit of the stock; then the report
    // and the achievements.
    void finishPowerUp(int booster);
    // Static pillows the hammer passed in this use (each slows its later blows).
    int hammerAcumulator = 0;
    // The next chain plays no combo sound (cleared by that chain).
    bool silence = false;
    // Effect templates of the boosters at work.
    std::string shovel = "shovel";
    std::string plane = "plane";
    std::string hammer = "hammer";
    std::string particleBlockHit = "particleBlockHit";
    std::string powHitBlock = "powHitBlock";
    std::string powHitBlock2 = "powHitBlock2";

    // --- Level start (tower_level_start.cpp) -----------------------------------------------
    int laserManualTimeLimit = 3;
    int laserAutoTimeLimit = 3;
    int achivementPUCounter = 0;
    bool forceMatcher = false;
    bool forceMatcher2 = false;
    int lastMatch = 0;
    bool extraMovePrisonerPatch = false;
    int pup3Counter = 0;
    int randBObjectCounter = 0;
    int rewardCounter = 0;
    int flyingVoodieCounter = 0;
    std::vector<int> flyingVuvuzaDpawnCondition;
    int flyingVuvuzaDpawnRate = -1;
    // The initial count of each object kind to place, by counter name ("bubbleCounter" ...),
    // for the obstacle placement.
    std::vector<std::pair<std::string, int>> objectCounters;
    int objectCounter(const std::string& name) const;
    std::vector<std::string> boostersUsed;  // analytics names of the pre-level boosters armed
    bool introDone = false;
    // False for a tower a tool or test builds by hand: its start then leaves it alone.
    bool startsLevel = true;

    void start() override;
    // The level start in its order; the tower's start runs it once the level file is read.
    void levelStart();
    void loadInitialPowerUps();
    void loadInitialBuyPowerUps();
    void loadInfinitePowerUps();
    void loadDataBase();
    int getMinCombinationForArrows() const { return minCombinationForArrows; }

    // --- Firing a move (tower_fire_chain.cpp) ---------------------------------------------
    std::vector<engine::Handle<Block>> colateralVFXBlocks;
    int lastSelectionHigerColumn = 0;
    int lastSelectionHigerRenglon = 0;
    bool isLaserReady = false;
    int noPlayCounter = 0;
    int fireSuggestionCounter = 1;
    engine::Handle<hud::VanishingLabel> comboLabel;
    int movesFired = 0;  // calls of fireActualChain that spent a move

    void On_TouchUp(engine::Gesture& gesture);
    // Every pillow of the grid whose own colour is `color` takes another colour of the level.
    void swapMaterial(int color);
    // The older one-pillow and swap power-ups' effect at the tapped pillow.
    std::string swapParticle = "swapParticle";

    // --- Small services of a move (tower_move_services.cpp) --------------------------------
    // The combo sound of a move's value, unless `silence` asks to leave it out once.
    void triggerCombo(int value);
    // The idle hints' countdown: a drag end only keeps it at 9 or more, a move restarts it
    // at 20 and takes the next-move hint down.
    void resetHelpSystem(bool onlyDrag);
    int helpRequestIn = 20;
    // The pillows the next-move hint shows; the reset deselects and forgets them.
    std::vector<engine::Handle<Block>> nextMoveBlocks;
    void resetNextMoveBlocks();
    engine::RoutineHandle touchCoolDownCoroutine(int numBlocks);
    engine::RoutineHandle touchCoolDownBySecondsCoroutine(float timeInSeconds);
    void spawnPowerUp(Block* b, int powerUpType);
    void fireActualChain();
    void findColateralVFXBlocks();
    void executeColateralHit();
    void addMatchBlocks();
    engine::RoutineHandle colorCoolDownCoroutine(int targetColorToCool);
    // Touch events of the input layer, taken while the tower is active.
    void onEnable() override;
    void onDisable() override;

    bool wantsUpdate() const override { return false; }

private:
    shell::SoundControl* soundPlayer() const;
    effects::VFXControll* effectsPlayer() const;
    engine::Routine touchGateRoutine(float firstWait);
    // The boosters' routines and their one kind of chain (powerups/tower_controll_boosters.cpp).
    engine::Routine executeBlockPUCoroutine(engine::Handle<Block> b);
    engine::Routine executePlanePUCoroutine(int re, int co, int oriCo, engine::Handle<engine::GameObject> planePart);
    engine::Routine executeHammerPUCoroutine(int re, int co, engine::Handle<engine::GameObject> hammerPart);
    void fireBoosterChain();
    void hitInPass(Block& b, bool fireLasers);
    void useAreaBooster(Block& b);
    void useColourBooster(Block& b);
    engine::GameObject* spawnBoosterEffect(const std::string& effect, int re, int co);
    engine::Routine initCoroutine();
    engine::Routine resetDecalsIn();
    engine::Routine colorCoolDownRoutine(int targetColorToCool);
    void gatherGroup(int r, int c, int colorB, int virtualCol, bool withMarkers, bool tapMode);
    // A pillow a group may take in: no obstacle, or one that keeps its colour in play.
    static bool playable(const Block& b);
    std::vector<std::uint8_t> fillSeen_;  // cells a running fill has looked at
    void keepExtents(int r, int virtualCol);
    void resetExtents();
    void keepPathExtents();
    void makeMarker(Block& b);
    void fireGatedMove();
    void useLegacyPowerUps(Block& first);
    std::uint64_t touchDownListener_ = 0;
    std::uint64_t touchUpListener_ = 0;

    engine::Routine initTowerCoroutine();
    Block* takeFromStock(std::vector<engine::Handle<Block>>& stock, int index, int nRen, int nCol);
    void place(Block& pillow, int r, int c);
    int randomStockIndex(const std::vector<engine::Handle<Block>>& stock) const;

    const TowerLayout* layout_ = nullptr;
    std::unique_ptr<TowerLayout> ownedLayout_;  // the running level's file, bound at level start
    bool built_ = false;

    // End of level (tower_end_sequences.cpp).
    engine::Routine divideTimeForWinSecuence(int step);
    engine::Routine addEndingPupInOrderCoroutine2(int co, std::vector<int> ro, int displacement, int puCount);
    engine::Routine addEndingPupInOrderCoroutine3(int co, std::vector<int> ro, int displacement, int puCount);
    engine::Routine placementRoutine(bool arrows, int co, std::vector<int> ro, int displacement, int puCount);
    engine::Routine destroyPupInOrderCoroutine(int re, int co, int fcol, float speedMultiplier);
    void placeGoalPowerUp(int ro, int co, int groupSize, bool fx);
    engine::Routine requestExtraMovesCoroutine();
    engine::Routine looseSecuenceCoroutine();
    engine::Routine divideTimeForLooseSecuence(int step);
    engine::Routine fireActualChainDelayedRoutine(int pType);

    // Characters (src/characters/tower_*.cpp).
    int findNearestSafeCol(int r, int c, bool right);
    engine::Routine invaderStepRoutine();
    engine::Routine newWaveRoutine();
    engine::Routine otherPathsRoutine();
    engine::Routine spawnNewCharRoutine(int idChar, int renNC, int colNC, int tChar, bool spawnFlag);
    engine::Routine spawnRandNPCsDelayedRoutine(int npcsNum, int heighLimit, float delay);
    engine::Routine spawnNewCharOnBlockCoroutine(engine::Handle<Block> b, int life, int ren, int col);
    engine::Routine createNeddlesRoutine();
    engine::Routine npcPathRoutine();
    // The route search's own stack, kept between searches (it grows to the grid's cells).
    struct SearchFrame {
        int r, c, val;
        int tried;  // neighbours tried so far (0 up, 1 down, 2 right, 3 left)
    };
    std::vector<SearchFrame> searchStack_;
    // The grid's pillows while one climber's goal is searched (empty otherwise).
    std::vector<Block*> searchCells_;
    void fillSearchCells();
    engine::Routine npcFollowPathRoutine(engine::Handle<Block> pillow, float timeToTriggerFollow);
    engine::Routine findNpcsNextMoveRoutine();
    std::optional<Suggestion> shapeSearch(int r, int c, bool justJump, int s);
    void pulseHint(Block& b);
    // A hinted pillow's swell and glow, and the colour it goes back to.
    struct HintPulse {
        engine::Handle<Block> pillow;
        engine::Tween swell;
        engine::Tween glow;
        engine::Color colour;
    };
    std::vector<HintPulse> hintPulses_;
    // The slot of a spawn started for this array of NpcChars, or a slot appended when
    // the array was replaced meanwhile.
    int spawnSlot(int idChar, unsigned generation);
    unsigned npcArrayGeneration_ = 0;  // raised each time NpcChars is replaced
    bool newWavePending_ = false;      // one new wave at a time
    // Power-ups (src/powerups/).
    void collectArea(powerups::Area area, int pRen, int pCol);
    bool inSelection(const Block* b) const;
    // Marks an area being collected (areas nest: a reached power-up collects its own).
    struct Collecting {
        explicit Collecting(TowerControll& t);
        ~Collecting();
        Collecting(const Collecting&) = delete;
        Collecting& operator=(const Collecting&) = delete;
        TowerControll& tower;
    };
    int collecting_ = 0;
    std::size_t collectionBase_ = 0;
    engine::Routine comboMixRoutine(int ro, int co, int t);
    engine::Routine destroyParticleCoroutine(engine::Handle<engine::GameObject> prt);
    engine::Routine planeThenBurst(int re, int co, std::string plane, std::string burst);
    engine::GameObject* arrowPart(const std::string& particleToSpawn, const Block& from);
};

}  // namespace board
