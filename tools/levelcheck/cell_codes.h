#pragma once

namespace levelcheck {

// What a level grid cell code puts into its tower cell, as far as the checker needs to
// know: whether the game gives the code a meaning at all, and the colour of the pillow
// when the code names one.
struct CellMeaning {
    bool known = false;
    int colour = -1;  // colour index of a coloured pillow; -1 for random or static pillows
};

// Reads cell codes through the tower build's own decoding and adds what the obstacle
// placement knows. A code is unknown when the build has to mend it (negative, or 100 or
// more ending in 9 outside the obstacle ranges that take a parameter), or when it asks
// for an obstacle code the placement does not know, which includes obstacle code 9 with
// any digit but 1 (ice generator), 2 (falling block) and 9 (ice).
class CellCodes final {
public:
    static CellMeaning describe(int code, int sceneColours);
    // Obstacle codes the obstacle placement knows.
    static bool isObstacleCode(int obstacle);
    // The 1-based colour of the groups that hit the obstacle of this code, for the codes
    // whose digit forces one (colour legos 31-39, jails 41-48, colour pool balls 161-168);
    // 0 for every other code.
    static int forcedColour(int code);
};

}  // namespace levelcheck
