#pragma once

namespace effects {
class VFXControll;
}
namespace shell {
class SoundControl;
}

namespace obstacles {

// The running level's sound player and effects, as the obstacle objects reach them: the
// controller's, else the objects of those names, so a tower built without a controller
// (tools, benchmarks) still sounds and sparkles. Absent when the scene has none.
shell::SoundControl* levelSound();
effects::VFXControll* levelEffects();

}  // namespace obstacles
