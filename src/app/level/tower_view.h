#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace board {
class Block;
class TowerControll;
}  // namespace board

namespace app {

class ScriptHost;

// A player's-eye hand on the running level's tower, shared by the scenario scripts'
// level commands and the autoplay bot. It only looks at the scene and acts through the
// same input path as the mouse, so whatever it does a player could do:
//
// - `cellScreenPoint` gives the screen point of the pillow in a cell, accepted only when
//   a ray from the main camera through that point hits that pillow's collider (the same
//   ray cast the input layer's gesture pick makes) and no interface widget would take a
//   press there (a button over the tower); otherwise it says why not;
// - `pickableCells` lists every cell whose pillow can be picked that way right now;
// - `settled` is true when a tap would be taken and judged on a still tower: the level
//   runs (not won, lost or ending), the intro is over, the tower's touch gate is open and
//   no pillow is falling, open or leaving (the open ledges of a climbing level stay);
// - `turnTo` drags the tower with the pointer (through a `ScriptHost`) until a column
//   faces the camera, then waits until the tower settles. It gives up, with a log line
//   and false, after a bounded number of drags and frames.
//
// The tower is found again whenever the one held is gone (a level restarted or left), so
// a TowerView can live across levels. Rows count from 0 at the bottom; the hidden spare
// row on top is not a cell of the view.
class TowerView {
public:
    struct Cell {
        int row = 0;
        int column = 0;
        engine::Vec2 point{0, 0};  // screen pixels, origin at the bottom left
    };

    // Bounds of `turnTo`.
    struct TurnLimits {
        int maxDrags = 40;          // drag strokes before giving up
        int settleFrames = 1200;    // frames to wait for the tower to settle (before and after)
        int coastFrames = 240;      // frames to wait for the view to stop after a stroke
        float maxStrokeShare = 0.4f;  // longest stroke, as a share of the screen width
        // On narrow screens a stroke may reach this far (and up to `narrowStrokeShare` of the
        // width), so the tower still comes round in a few strokes: a stroke turns it by its
        // length in pixels whatever the screen's size.
        float narrowStrokePixels = 256.0f;
        float narrowStrokeShare = 0.7f;
    };

    // The level's tower, or nullptr when no level scene holds one.
    board::TowerControll* tower() const;
    // A level scene is loaded and its tower built.
    bool levelRunning() const;

    // The pillow of cell (row, column) if the cell holds one (not the free-cell stand-in).
    board::Block* pillowAt(int row, int column, std::string& r_error) const;
    bool cellScreenPoint(int row, int column, engine::Vec2& r_point, std::string& r_error) const;
    std::vector<Cell> pickableCells() const;

    bool settled(std::string* r_why = nullptr) const;
    // Runs frames until `settled`, at most maxFrames; false with the last reason otherwise.
    bool waitUntilSettled(ScriptHost& host, int maxFrames, std::string& r_error) const;

    // Signed angle in degrees between the column's face and the direction to the camera,
    // seen from above: positive when the column stands right of the middle on screen.
    // False when the column has no pillow or no camera looks at the tower.
    bool columnAngle(int column, float& r_degrees) const;
    // The column that faces the camera most squarely, -1 when none can be told.
    int frontColumn() const;
    // Degrees between neighbouring columns.
    float columnStep() const;

    bool turnTo(int column, ScriptHost& host, std::string& r_error) { return turnTo(column, host, r_error, TurnLimits{}); }
    bool turnTo(int column, ScriptHost& host, std::string& r_error, const TurnLimits& limits);

private:
    bool waitUntilViewStill(ScriptHost& host, int column, int maxFrames) const;
    bool freeStartPoint(float stroke, engine::Vec2& r_point) const;

    mutable engine::Handle<board::TowerControll> tower_;
};

}  // namespace app
