#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace map {

// The player's portrait on the main map. Until its walk along the path is built it keeps
// what the map tells it: the slot it stands on, the level it opens, and each walk and level
// window asked for; it stands over its slot so it can be seen and tapped.
class MoveOnPath : public engine::Component {
public:
    engine::Handle<engine::GameObject> child;  // the slot of the next level to play
    std::string levelText;                     // the number that slot shows
    int currentSlot = -1;
    int walksAsked = 0;

    void setLevel(const std::string& text);
    // Stands the portrait over slot `slot` of the wheel's "botones".
    void setCurrent(int slot);
    // The walk from the previous level's point to the next one's.
    void movePortrait();

    // Logs "level window of level N" (N = the highest level won on the main map + 1).
    void ShowWindow();

    // Every level whose window was asked for, in order.
    const std::vector<int>& levelWindowsShown() const { return levelWindowsShown_; }

    bool wantsUpdate() const override { return false; }

private:
    std::vector<int> levelWindowsShown_;
};

}  // namespace map
