#pragma once

#include <string>

namespace app {

class ScriptHost;
class TowerView;

// The built-in player. It looks at the tower only once it has settled, rates the moves
// on it, and plays the best one the way a finger would: a tap through the host's pointer
// path on a pillow the camera's ray reaches, after dragging the tower round when the
// group it wants is on the far side.
class AutoplayBot final {
public:
    enum class Step {
        Waited,  // the tower was not ready: a few frames ran
        Tapped,  // a tap went in
        NoMove,  // the settled tower offers no move: one frame ran
    };

    AutoplayBot(ScriptHost& host, TowerView& view);

    // One decision: wait a frame, or turn when needed and tap.
    Step step();
    int taps() const { return taps_; }
    int turns() const { return turns_; }

    // A visible move at least this share of the best move's rating is taken rather than
    // turning the tower for the best one, as a player would.
    static constexpr double VisibleShare = 0.75;
    // Frames between two looks at a tower that was not ready (a player's reaction time of
    // about 65 ms); looking is a walk over every pillow of the scene.
    static constexpr int LookEveryFrames = 4;

private:
    void tapAt(float x, float y);

    ScriptHost& host_;
    TowerView& view_;
    int taps_ = 0;
    int turns_ = 0;
};

}  // namespace app
