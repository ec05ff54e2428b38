#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/game_object.h"
#include "engine/input/gesture.h"
#include "game/level_fixture.h"
#include "hud/vanishing_label.h"
#include "obstacles/tower_obstacles.h"

namespace moves_tests {

using board::Block;

// A level scene with its tower, painted so that no two touching pillows share a colour
// except the groups a test paints, and fingers that touch pillows as the input layer's
// ray cast would pick them.
class MovesTest : public game_tests::LevelTest {
protected:
    static constexpr int kA = 0;  // the colours groups are painted in
    static constexpr int kB = 1;

    game::GameControll& start(LevelSetUp s = {}) {
        game::GameControll& gc = startLevel(s);
        label = &engine::GameObject::create("ComboLabel").addComponent<hud::VanishingLabel>();
        tower().comboLabel = label;
        tower().selectionAudioScale = {"n0", "n1", "n2", "n3", "n4"};
        paintBackground();
        return gc;
    }
    // Colours 2 and 3 alternate over the tower (30 columns: the seam alternates too).
    void paintBackground() {
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) paint(r, c, 2 + (r + c) % 2);
        }
    }
    void paint(int r, int c, int colour) {
        Block* b = tower().blockAt(r, c);
        ASSERT_NE(b, nullptr);
        b->color = colour;
        b->originalColor = colour;
    }
    void paintCells(const std::vector<std::pair<int, int>>& cells, int colour) {
        for (auto [r, c] : cells) paint(r, c, colour);
    }
    Block* at(int r, int c) { return tower().blockAt(r, c); }
    obstacles::TowerObstacles& obstaclesOf() { return *tower().obstacles(); }

    engine::Gesture fingerOn(Block* b) {
        engine::Gesture g;
        if (b != nullptr) g.setPickedObject(&b->gameObject());
        return g;
    }
    // A finger down on a pillow (or off the tower with none) for one touch-down event.
    void touchDown(Block* b) {
        engine::Gesture g = fingerOn(b);
        tower().On_TouchDown(g);
    }
    void touchUp(Block* b) {
        engine::Gesture g = fingerOn(b);
        tower().On_TouchUp(g);
    }
    void tap(int r, int c) {
        touchDown(at(r, c));
        touchUp(at(r, c));
    }
    int points() { return controller().actualPoints; }
    std::vector<Block*> selection() {
        std::vector<Block*> v;
        for (auto& h : tower().selectedBlocks) v.push_back(h.get());
        return v;
    }

    hud::VanishingLabel* label = nullptr;
};

}  // namespace moves_tests
