/*
 * Judges a cell code by decoding it with the board's own decoder and then checking the obstacle
 * part against the codes listed here.
 */
#include "levelcheck/cell_codes.h"

#include "board/cell_code.h"

namespace levelcheck {
namespace {

constexpr int kIceDigit = 9;

// The order matters: obstacle 5 is not in the list, yet digit 9 makes it known, while obstacle 9
// is in the list and must have its digit checked first.
bool placementKnows(int obstacle, int digit) {
    if (obstacle == 0) return true;  // 6 to 9: a plain pillow, or ice for 9
    if (digit == kIceDigit) return true;  // ice, or an obstacle that ignores the digit
    if (obstacle == 9) return digit == 1 || digit == 2;
    return CellCodes::isObstacleCode(obstacle);
}

}  // namespace

bool CellCodes::isObstacleCode(int obstacle) {
    switch (obstacle) {
        case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9:
        case 46: case 48: case 51: case 52: case 53: case 55: case 56: case 57: case 58:
            return true;
        default:
            return (obstacle >= 11 && obstacle <= 18) || (obstacle >= 20 && obstacle <= 38);
    }
}

int CellCodes::forcedColour(int code) {
    const int digit = code % 10;
    if (code >= 31 && code <= 39) return digit;
    // Code 45 gives 5 and code 163 gives 3.
    if ((code >= 41 && code <= 48) || (code >= 161 && code <= 168)) return digit;
    return 0;
}

CellMeaning CellCodes::describe(int code, int sceneColours) {
    const board::CellCode cell = board::decodeCellCode(code, sceneColours);
    CellMeaning m;
    // The untouched default means unknown, with colour -1.
    if (cell.mended) return m;
    m.known = !cell.placesCondition || placementKnows(cell.condition, cell.conditionColour);
    if (m.known && cell.pillow == board::CellCode::Pillow::Coloured) m.colour = cell.colour;
    return m;
}

}  // namespace levelcheck
