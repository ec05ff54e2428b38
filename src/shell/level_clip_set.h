#pragma once

#include <string>
#include <vector>

#include "shell/sound_control.h"

namespace shell {

// The clips the level scene sets on its sound player, and the player's slots by name (for
// the build's clip set and its check).
struct ClipSlot {
    const char* name;
    std::string SoundControl::*slot;
};
struct ClipList {
    const char* name;
    std::vector<std::string> SoundControl::*list;
};

constexpr int kPrisonerPins = 5;  // the animals of the prisoner box
constexpr int kVoiceLines = 15;   // lines of each voice set

// Every single clip slot, in declaration order.
const std::vector<ClipSlot>& soundControlSlots();
// Every clip list, in declaration order (`humanSounds` is the language's choice).
const std::vector<ClipList>& soundControlLists();

// Fills every slot with the clip of its own name and every list with the game's clips.
void setLevelClips(SoundControl& sound);

}  // namespace shell
