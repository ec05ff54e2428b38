#pragma once

#include <string>

#include "app/level/tower_view.h"
#include "app/script/level_probe.h"

namespace app {

// The scenario scripts' level commands on the running level's tower: turn-to drags the
// tower through the pointer path until the column faces the camera, tap-cell aims at the
// pillow the camera can pick, cell describes the pillow (and where a tap reaches it, or
// "out of reach") and state prints the level's JSON line.
class TowerLevelProbe final : public LevelProbe {
public:
    bool levelRunning() const override;
    bool turnTo(int column, ScriptHost& host, std::string& r_error) override;
    bool cellScreenPoint(int row, int column, const ScriptHost& host, engine::Vec2& r_point,
                         std::string& r_error) const override;
    bool describeCell(int row, int column, std::string& r_line, std::string& r_error) const override;
    std::string stateJson() const override;

    TowerView& view() { return view_; }

private:
    TowerView view_;
};

// "cell R C: colour N (NAME), obstacle KIND, power-up KIND, STATE" for a pillow.
std::string describePillow(int row, int column, const board::Block& pillow, const board::TowerControll& tower);

}  // namespace app
