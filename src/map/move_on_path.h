#pragma once

#include <vector>

#include "engine/core/component.h"

namespace map {

// The player's portrait on the map path. For now it only offers the level window of the
// level after the highest won, which it logs and records; the portrait's walk and its
// placing over a slot come with the map's controller.
class MoveOnPath : public engine::Component {
public:
    // Logs "level window of level N" (N = the highest level won on the main map + 1).
    void ShowWindow();

    // Every level whose window was asked for, in order.
    const std::vector<int>& levelWindowsShown() const { return levelWindowsShown_; }

    bool wantsUpdate() const override { return false; }

private:
    std::vector<int> levelWindowsShown_;
};

}  // namespace map
