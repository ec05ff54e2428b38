#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace shell {

// The level's sound player (object "SoundControll"). Holds the voice clip sets the
// language chooses between.
class SoundControl : public engine::Component {
public:
    std::vector<std::string> humanSoundsENG;
    std::vector<std::string> humanSoundsSPA;
    std::vector<std::string> humanSounds;  // the set of the current language

    // The click of the turning tower: one per sector of 18 degrees entered.
    void playGear(int sector) {
        if (sector == lastGearSector) return;
        lastGearSector = sector;
        ++gearClicks;
    }
    // One-shot clips asked of the player, by clip name.
    void playClip(const std::string& clip) { playedClips.push_back(clip); }
    int lastGearSector = -1;
    int gearClicks = 0;
    std::vector<std::string> playedClips;
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
