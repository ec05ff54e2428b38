#include "levelcheck/cell_codes.h"

namespace levelcheck {
namespace {

bool takesParameterDigit(int code) {
    return (code >= 110 && code <= 119) || (code >= 140 && code <= 149) || (code >= 320 && code <= 329);
}

int colourOfDigit(int digit, int sceneColours) {
    if (sceneColours <= 0) return -1;
    const int colour = (digit - 1) % sceneColours;
    return colour < 0 ? colour + sceneColours : colour;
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

CellMeaning CellCodes::describe(int code, int sceneColours) {
    CellMeaning m;
    if (code < 0) return m;
    const int digit = code % 10;
    const int obstacle = code / 10;
    if (code == 0 || code == 98 || code == 99) {
        m.known = true;  // a random pillow; 98 and 99 make it static
        return m;
    }
    if (code <= 9) {
        // 1 to 8 plain pillows of a colour, 9 a pillow under ice.
        m.known = true;
        m.colour = colourOfDigit(digit, sceneColours);
        return m;
    }
    if (takesParameterDigit(code)) {
        m.known = true;  // random pillow, the digit is the obstacle's parameter
        return m;
    }
    if (digit == 0) {
        m.known = isObstacleCode(obstacle) && obstacle != 9;
        return m;
    }
    if (code >= 100 && digit == 9) return m;
    if (digit == 9) {
        // Below 100 a colour digit of 9 places ice, except on the obstacles that ignore it.
        m.known = true;
        m.colour = colourOfDigit(digit, sceneColours);
        return m;
    }
    if (obstacle == 9) {
        m.known = digit == 1 || digit == 2;
    } else {
        m.known = isObstacleCode(obstacle);
    }
    if (m.known) m.colour = colourOfDigit(digit, sceneColours);
    return m;
}

}  // namespace levelcheck
