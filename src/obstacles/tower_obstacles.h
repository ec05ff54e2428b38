#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace board {
class Block;
class TowerControll;
}  // namespace board

namespace obstacles {

// The obstacle side of the tower: what the tower build and the column refill ask of the
// obstacle machinery. It keeps every request it gets (placements by cell code, random
// placements, refill placements, sequencer checks), places block eaters and ring markers,
// and is the place the obstacle kinds grow into.
class TowerObstacles final : public engine::Component {
public:
    struct ConditionCall {
        int cond = 0;
        int color = 0;
        int ro = 0;
        int co = 0;
    };
    struct RingCall {
        bool right = false;
        int row = 0;
    };
    struct GeneratorCall {
        int ro = 0;
        int co = 0;
        int color = 0;
    };
    struct RefillCall {
        int column = 0;
        int displacement = 0;
        int totalBlocksDestroyed = 0;
    };

    // The random placements, in the order the build runs them.
    static const std::vector<std::string>& randomPlacementOrder();

    std::vector<ConditionCall> conditionCalls;
    std::vector<std::string> randomPlacements;
    std::vector<RingCall> ringCalls;
    std::vector<RefillCall> refillCalls;
    std::vector<engine::Handle<engine::GameObject>> blockEaterList;
    std::vector<engine::Handle<engine::GameObject>> ringSwapperList;
    std::vector<engine::Handle<board::Block>> matcherList;
    std::vector<engine::Handle<engine::GameObject>> bubbleList;
    int checkGreenCalls = 0;
    int checkGreenRandomSecuencerCalls = 0;

    // Places the obstacle a cell code names on the pillow already in (ro, co); the pillow's
    // scale is reset first.
    void addCondition(board::TowerControll& tower, int cond, int color, int ro, int co);
    // A block-eater head on the pillow of (ro, co), at its mesh's pose; `oldDir` is unused.
    void addBlockEater(board::TowerControll& tower, int ro, int co, engine::GameObject* head, int oldDir);
    // A ring swapper marker for a row, at the position of that row's column-0 pillow.
    void addRing(board::TowerControll& tower, bool right, int rowToSwapp);
    // The 38 random placements, in order.
    void placeRandomObstacles();
    void checkGreen() { ++checkGreenCalls; }
    void checkGreenRandomSecuencer() { ++checkGreenRandomSecuencerCalls; }
    void spawnObstacleConditions(board::TowerControll& tower, int column, int displacement);
    // The bubble of the bubble list standing at (r, c), or none.
    engine::GameObject* getBubble(int r, int c) const;
    void addMatchElement(board::Block& block);
    // A cupcake generator's third hit: pillows of its colour around it. Kept until the
    // repaint is built.
    void blockGeneratorStartSpawning(int ro, int co, int color) { generatorSpawns.push_back({ro, co, color}); }
    std::vector<GeneratorCall> generatorSpawns;

    // --- What a move asks of the obstacles ---------------------------------------------
    // Removes the bubble standing at (r, c), when there is one.
    void destroyBubble(int r, int c);
    // The obstacle lists (ice, jelly, sequencers, moles, clams, targets) forget a pillow
    // that opens.
    void forgetPillow(board::Block& block);
    // All matchers show the same colour (and there are at least two).
    bool checkMatch() const;
    // The per-move reactions, in their fixed order; each is recorded by name.
    void runMoveReactions();
    static const std::vector<std::string>& moveReactionOrder();
    void triggerCombo(int c) { comboSounds.push_back(c); }
    // Between two moves, once the tower's input gate has reopened.
    void middleTurnProcess() { ++middleTurns; }
    void releaseTrapBallons() { ++trapBallonReleases; }
    void resetHelpSystem() { ++helpSystemResets; }

    std::vector<std::string> moveReactions;
    std::vector<int> comboSounds;
    std::vector<engine::Handle<board::Block>> forgottenPillows;
    int middleTurns = 0;
    int trapBallonReleases = 0;
    int helpSystemResets = 0;

    bool wantsUpdate() const override { return false; }
};

}  // namespace obstacles
