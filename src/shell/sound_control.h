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
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
