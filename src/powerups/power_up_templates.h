#pragma once

namespace powerups {

// Registers the four pillow power-up templates (a mesh per colour, a lone and a combined
// look), the particle templates the firings hand to the effects registry, and the TNT
// blast. The meshes and rockets take the pillows' colours.
void registerPowerUpTemplates();

}  // namespace powerups
