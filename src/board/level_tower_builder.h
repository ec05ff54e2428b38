#pragma once

#include "board/pillow_material.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace board {

class TowerControll;

// What the level scene holds for its tower: the tower object with its stock of pillows,
// the colour materials and the templates the tower and its pillows copy.
struct TowerSceneOptions {
    // Pillows per colour. A full tower of the tallest level (11 rows of 30) plus the
    // pillows that can be in flight at once is about twice the grid.
    int pillowsPerColour = 660;
    int colours = 7;
};

// Radius of the cylinder carried by each pillow model, and the column that faces the
// camera when the rig's yaw is 0 (the middle of the side the culling keeps).
constexpr float kTowerRadius = 1.0f;
constexpr int kFrontColumnAtYawZero = 23;
// The tallest tower the shipped levels build (rows with the spare row, and columns).
constexpr int kTallestTowerRows = 11;
constexpr int kTowerColumns = 30;

// The look of pillow colour `colour` (0-based; wraps round the seven colours).
const PillowMaterial& pillowLook(int colour);
constexpr int kPillowColours = 7;

// Where a pillow's body sits on the pillow's own object: on the cylinder's surface,
// turned to face out (for looks placed at the pillow object rather than at its body).
engine::Vec3 pillowBodyPosition();
engine::Quat pillowBodyRotation();

// Registers the object templates the tower and its pillows instantiate.
void registerTowerTemplates();
// Creates the object "TowerControll" in the scene being built, with its stock children
// tagged "Block" (the first is of colour 0 and serves as the placeholder), waiting at
// (0, -100, 0) in their "in stock" state. Logs when a colour holds fewer pillows than a
// full tower plus those in flight.
TowerControll& buildTowerObjects(const TowerSceneOptions& options = {});
// One stock pillow of `colour` as a child of `parent`.
engine::GameObject& createStockPillow(engine::GameObject& parent, int colour);

}  // namespace board
