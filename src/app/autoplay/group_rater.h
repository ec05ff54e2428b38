#pragma once

#include <vector>

#include "game/data_base.h"

namespace board {
class TowerControll;
}

namespace app {

// One move the tower offers: a group of touching pillows of one colour a tap would fire
// (or a power-up pillow, which fires on its own), with every cell a tap could start it.
struct RatedGroup {
    struct Cell {
        int row = 0;
        int column = 0;
    };
    std::vector<Cell> cells;
    int colour = -1;
    bool powerUp = false;
    double rating = 0.0;
};

// Rates the moves of a settled tower as a player would weigh them: the bigger the group
// the better, pillows toward an open colour goal count double, and a power-up pillow is
// worth the pillows its blast reaches (with the touching power-ups it combines with).
// On top comes the goal progress a move makes: obstacles it hits whose kind has an open
// goal (the fewer hits left the more), prisoners and eight balls it lowers, an invader
// near the top it drops pillows on, a power-up goal it fires toward; a count-down bomb
// about to go off is hit before anything else. Reads the tower only; it never marks pillows.
class GroupRater final {
public:
    // `goals` is the level's goal table ("color1" … for the colour goals), or none.
    GroupRater(const board::TowerControll& tower, const game::CounterTable* goals);

    // Every move on the playable rows, best first (ties: lower row, then column).
    std::vector<RatedGroup> rate() const;

private:
    bool takes(int row, int column) const;
    double goalWeight(int colour, int size) const;
    // What a tap on the power-up at (row, column) is worth: the cells its blast (or the
    // combination of the power-ups touching it) reaches, with the colour it clears.
    double powerUpReach(int row, int column) const;
    int colourAreaSize(int colour) const;
    // What a group's blast does toward the level's other goals (see the class comment).
    double goalProgress(const std::vector<RatedGroup::Cell>& cells) const;
    double powerUpGoal(int row, int column) const;
    bool goalOpen(const std::string& key) const;

    const board::TowerControll& tower_;
    const game::CounterTable* goals_;
};

}  // namespace app
