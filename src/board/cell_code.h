#pragma once

namespace board {

// What one level grid cell code asks of the build: which pillow goes into the cell and
// which obstacle call follows. The last decimal digit is the colour digit and the code
// divided by ten the obstacle code.
struct CellCode {
    enum class Pillow {
        Random,          // a pillow of any colour from the playable stock
        Coloured,        // a pillow of `colour`
        Static,          // a random pillow made static with the empty-block look
        StaticWithEater  // the same, and a block eater starts on it
    };

    Pillow pillow = Pillow::Random;
    int colour = 0;               // for Coloured: (digit - 1) mod the number of materials
    bool placesCondition = false;  // an obstacle call follows
    int condition = 0;            // obstacle code for that call
    int conditionColour = 0;      // colour digit passed with it
    bool mended = false;          // the code fit no rule (negative, or 100+ ending in 9)
};

// Decodes cell code `k` for a scene with `materialCount` colour materials. A negative
// code reads as 0; a code of 100 or more ending in 9 (other than 119, 149 and 329) gets a
// random pillow and keeps its obstacle call. Both set `mended` so the caller can log it.
CellCode decodeCellCode(int k, int materialCount);

}  // namespace board
