#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace board {

// One piece of a block eater, head or body segment: its cell, its heading and the
// model that the heading turns. Headings: 0 left (column - 1), 1 up (row + 1),
// 2 right (column + 1), 3 down (row - 1).
class BlockEater final : public engine::Component {
public:
    int ren = 0;
    int col = 0;
    int dir = 0;
    engine::Handle<engine::GameObject> model;
    bool isHead = true;
    bool firstTime = true;

    int LastDir() const { return lastDir_; }
    void LastDir(int value) { lastDir_ = value; }

    // Turns the model to the heading and keeps it; other values change nothing.
    void changedirection(int newDir);
    // Remembers the heading before the head looks for its next cell.
    void backupDir() { lastDir_ = dir; }
    // The body segment (1 straight, 2 and 3 bends, 4 the first one) to leave behind.
    int chooseNextPiece();

    // Yaw of the model for a heading; -1 for an unknown heading.
    static float yawForHeading(int heading);

    bool wantsUpdate() const override { return false; }

private:
    int lastDir_ = 1;
};

}  // namespace board
