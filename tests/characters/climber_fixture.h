#pragma once

#include <string>
#include <utility>
#include <vector>

#include "invader_fixture.h"

namespace climber_tests {

using board::Block;
using characters::NPC;

// A Conquer level scene: the climbers the wall spawner places, routed after each move.
// Hand-made grids start from a clean wall (every pillow closed, no climber) with the
// ledges a test opens; characters are of the level scene's templates, which come in kind
// order (template index = NPC::npcType).
class ClimberTest : public invader_tests::InvaderTest {
protected:
    using Cells = std::vector<std::pair<int, int>>;

    // A Conquer level of 9 playable rows; a colour goal keeps it running.
    static LevelSetUp conquerLevel(int numChars = 1, int waves = 1) {
        LevelSetUp s;
        s.rules = Rules::Conquer;
        s.rows = 9;
        s.numChars = numChars;
        s.waves = waves;
        s.goal = 500;
        return s;
    }
    game::GameControll& startConquer(LevelSetUp s = conquerLevel()) {
        game::GameControll& gc = start(s);
        runFor(0.6);  // the climbers' colliders are on: they may walk
        // The tower's start recoloured the pillows without a neighbour of their colour (all of
        // them, on the painted tower) after the fixture painted it: paint it again.
        paintBackground();
        return gc;
    }
    // A wall with no ledge and no climber, and climbers left alone by the idle hint.
    void cleanWall() {
        for (auto& h : tower().NpcChars) {
            if (engine::GameObject* o = h.get()) engine::GameObject::destroy(o);
        }
        tower().NpcChars.clear();
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) {
                Block* b = at(r, c);
                b->open = false;
                b->staticBlock = false;
                b->visited = false;
                b->pathValue = 0;
                b->webReady = false;
            }
        }
        tower().suggestionFrecuency = 0.5f;  // a fraction never equals the count: no hints
        tower().lastSelectionHigerRenglon = -10;  // no move drew a climber's goal aside yet
        step(1);
    }
    // Opened pillows of a Conquer level: ledges that stay.
    void ledges(const Cells& cells) {
        for (auto [r, c] : cells) {
            at(r, c)->open = true;
            at(r, c)->staticBlock = true;
        }
    }
    // A climber of `kind` standing on (r, c) in slot `slot`, its collider on.
    NPC* climber(int slot, int r, int c, int kind, bool wait = true) {
        NPC* n = placeCharacter(slot, r, c, kind);
        EXPECT_NE(n, nullptr);
        if (wait) runFor(0.6);
        return n;
    }
    // The cell of the pillow under the last node of a climber's path.
    std::pair<int, int> destination(const NPC* n) {
        const Block* b = n->getFinalPathElementPos();
        return b != nullptr ? std::make_pair(b->ren, b->col) : std::make_pair(-1, -1);
    }
    std::vector<std::pair<int, int>> pathCells(const NPC* n) {
        std::vector<std::pair<int, int>> cells;
        for (const auto& h : n->walkPath) {
            const engine::GameObject* node = h.get();
            const auto* b = node != nullptr && node->transform().parent() != nullptr
                                ? node->transform().parent()->gameObject().getComponent<Block>()
                                : nullptr;
            cells.emplace_back(b != nullptr ? b->ren : -1, b != nullptr ? b->col : -1);
        }
        return cells;
    }
    std::vector<std::string> tags(const NPC* n) {
        std::vector<std::string> v;
        for (const auto& h : n->walkPath) v.push_back(h.get() != nullptr ? h->tag() : "?");
        return v;
    }
    // Runs until the climber's path mover stops (at most `seconds`).
    bool settleClimber(const NPC* n, double seconds = 4.0) {
        return runUntil([&] { return n->mover() == nullptr || !n->mover()->isMoving(); }, seconds);
    }
};

}  // namespace climber_tests
