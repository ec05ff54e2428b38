#pragma once

#include <string>

#include "app/level/tower_view.h"
#include "app/script/level_probe.h"

namespace app {

// The scenario scripts' level commands on the running level's tower: turn-to drags the
// tower through the pointer path until the column faces the camera, tap-cell aims at the
// pillow the camera can pick, cell describes the pillow (and where a tap reaches it, or
// "out of reach") and state prints the level's JSON line. Before turn-to and tap-cell the
// probe waits (up to InputFrames frames) until the tower takes input, so a script need not
// know how long the level's start takes.
class TowerLevelProbe final : public LevelProbe {
public:
    bool levelRunning() const override;
    bool waitForInput(ScriptHost& host, std::string& r_error) override;
    bool turnTo(int column, ScriptHost& host, std::string& r_error) override;
    bool cellScreenPoint(int row, int column, const ScriptHost& host, engine::Vec2& r_point,
                         std::string& r_error) const override;
    bool describeCell(int row, int column, std::string& r_line, std::string& r_error) const override;
    std::string stateJson() const override;

    TowerView& view() { return view_; }

    // 30 game seconds at the fixed step.
    static constexpr int InputFrames = 1800;

private:
    TowerView view_;
};

// "cell R C: colour N (NAME), obstacle KIND, power-up KIND, STATE" for a pillow.
std::string describePillow(int row, int column, const board::Block& pillow, const board::TowerControll& tower);

}  // namespace app
