/*
 * Turns one grid number into a pillow choice and an obstacle call. The tests run from special to
 * general and the first that fits returns, so their order matters: 119 must meet the obstacle
 * ranges before the rule for codes ending in 9.
 */
#include "board/cell_code.h"

namespace board {

namespace {

int colourForDigit(int digit, int materialCount) {
    // Without materials this avoids a division by zero; with 4, digit 6 gives (6 - 1) % 4 = 1.
    if (materialCount <= 0) return 0;
    int colour = (digit - 1) % materialCount;
    return colour < 0 ? colour + materialCount : colour;
}

bool inRandomObstacleRange(int k) {
    return (k >= 110 && k <= 119) || (k >= 140 && k <= 149) || (k >= 320 && k <= 329);
}

}  // namespace

CellCode decodeCellCode(int k, int materialCount) {
    CellCode out;
    if (k < 0) {
        out.mended = true;
        k = 0;
    }
    const int digit = k % 10;
    const int condition = k / 10;

    if (inRandomObstacleRange(k)) {
        // The last digit is a parameter of the obstacle, not a colour.
        out.pillow = CellCode::Pillow::Random;
        out.placesCondition = true;
        out.condition = condition;
        out.conditionColour = digit;
        return out;
    }
    if (digit == 0) {
        out.pillow = CellCode::Pillow::Random;
        // Code 0 is a bare random pillow, while 20 places obstacle 2.
        out.placesCondition = k != 0;
        out.condition = condition;
        out.conditionColour = 0;
        return out;
    }
    if (k == 99) {
        out.pillow = CellCode::Pillow::Static;
        return out;
    }
    if (k == 98) {
        out.pillow = CellCode::Pillow::StaticWithEater;
        return out;
    }
    if (k >= 100 && digit == 9) {
        // No rule gives this cell a pillow, yet its obstacle needs one.
        out.pillow = CellCode::Pillow::Random;
        out.placesCondition = true;
        out.condition = condition;
        out.conditionColour = digit;
        out.mended = true;
        return out;
    }
    out.pillow = CellCode::Pillow::Coloured;
    out.colour = colourForDigit(digit, materialCount);
    // Codes 6 to 9 place obstacle code 0 and differ by their digit.
    out.placesCondition = k >= 6;  // 1 to 5 are plain pillows
    out.condition = condition;
    out.conditionColour = digit;
    return out;
}

}  // namespace board
