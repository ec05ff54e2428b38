#pragma once

#include <string>

#include "engine/core/math.h"

namespace app {

class ScriptHost;

// What the level commands of a scenario script (turn-to, tap-cell, cell, state) need of
// a running level. The level side of the game supplies one; while none is given, or no
// level runs, those commands stop the run with exit 2.
class LevelProbe {
public:
    virtual ~LevelProbe() = default;
    virtual bool levelRunning() const = 0;
    // Runs frames until the level takes a tap (its scene up, its start delay and intro over,
    // the tower still), bounded; false with the reason when it never does.
    virtual bool waitForInput(ScriptHost& host, std::string& r_error) = 0;
    // Drags the tower (through the host's pointer path) until `column` faces the camera,
    // then lets it settle.
    virtual bool turnTo(int column, ScriptHost& host, std::string& r_error) = 0;
    // The screen point of the pillow in that cell; false (with the reason) when it is not
    // visible.
    virtual bool cellScreenPoint(int row, int column, const ScriptHost& host, engine::Vec2& r_point,
                                 std::string& r_error) const = 0;
    // One line: colour, obstacle kind, power-up and state of the cell's pillow.
    virtual bool describeCell(int row, int column, std::string& r_line, std::string& r_error) const = 0;
    // The running level as one JSON line.
    virtual std::string stateJson() const = 0;
};

}  // namespace app
