#pragma once

namespace characters {

// Registers "Conditions/FliyingNPCVoodie03", the flying enemy placed over a cell: its
// `FliyingNPC` component and a small winged look hovering in front of the cell's pillow.
// It is created at the pose of the pillow object, so the look sits where the pillow's
// body is, a little out from the tower.
void registerFlyingEnemyTemplate();

}  // namespace characters
