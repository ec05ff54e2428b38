#pragma once

#include <string>
#include <vector>

#include "powerups/power_up_areas.h"
#include "shell/sound_control.h"

namespace powerups {

// How a firing looks: which particle routine starts, with which template.
enum class Particles { None, Horizontal, Vertical, Cross, Bomb, BigBomb, Tnt, Fireworks, Megaphone };

struct DelayedClip {
    std::string shell::SoundControl::*clip;
    float delay;
    float volume;
};

// What firing one code does, in full: the goal keys it lowers (while nothing is armed),
// the challenges it counts (always), its area, particles, clips, camera shake and the
// wait before its colour part (0: none).
struct Firing {
    int code;
    std::vector<const char*> goalKeys;
    std::vector<int> challenges;
    Area area;
    Particles particles;
    const char* particleTemplate;
    std::vector<DelayedClip> clips;
    float shake;
    float colourFollowUp;
};

// The row of a code; none for a code outside the table.
const Firing* firingFor(int code);

// What the second stage of a staged firing plays for a pillow power-up (1 to 4); none for
// any other code.
const Firing* secondStageFor(int code);

}  // namespace powerups
