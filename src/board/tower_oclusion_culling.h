#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace board {

class TowerControll;

// The two bounds of one culling pass: the columns strictly between `lo` and `hi`,
// counted upward and wrapping after the last column, face away from the camera.
struct CullingBounds {
    int lo = 0;
    int hi = 0;
    bool isHidden(int column, int columns) const;
};

// Bounds for the rig's yaw `angle` (degrees) on a tower of `columns` columns whose
// column spans `degreesUnit` degrees. Needs columns > 0 and a positive unit.
CullingBounds cullingBoundsFor(float angle, int columns, float degreesUnit);

// Hides the pillows of the columns turned away from the camera rig and shows the
// others; re-checks every frame whether the view has turned by more than one column.
class TowerOclusionCulling final : public engine::Component {
public:
    int cols = 0;
    int rens = 0;
    float degreesUnit = 0.0f;
    float lastAngle = 0.0f;

    void start() override;
    void update() override;

    void doOclusionCulling(bool force);
    void hideShowThisCol(int column, int lo, int hi, bool force);
    bool ocludedCol(int column) const;
    bool isSetUp() const { return setUp_; }

    // The rig's yaw in [0, 360): the object "CameraControll", else 0.
    float rigYaw();

private:
    engine::Routine lateStart();
    TowerControll* tower() const;

    bool setUp_ = false;
    engine::Handle<engine::GameObject> rig_;
    int rigSearchCountdown_ = 0;
};

}  // namespace board
