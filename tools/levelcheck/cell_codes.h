#pragma once

namespace levelcheck {

// What a level grid cell code puts into its tower cell, as far as the checker needs to
// know: whether the game gives the code a meaning at all, and the colour of the pillow
// when the code names one.
struct CellMeaning {
    bool known = false;
    int colour = -1;  // colour index of a coloured pillow; -1 for random or static pillows
};

// Decodes cell codes the way the tower build and the obstacle placement read them. The
// last digit is the colour digit (colour digit - 1, modulo the scene's colours); the code
// over ten names the obstacle. A code is unknown when it is negative, when it is 100 or
// more ending in 9 outside the obstacle ranges that take a parameter (no rule gives such
// a cell a pillow), or when its obstacle code is not one the placement knows, which
// includes obstacle code 9 with any digit but 1 (ice generator), 2 (falling block) and 9.
class CellCodes final {
public:
    static CellMeaning describe(int code, int sceneColours);
    // Obstacle codes the obstacle placement knows.
    static bool isObstacleCode(int obstacle);
};

}  // namespace levelcheck
