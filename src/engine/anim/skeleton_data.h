#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a skeletal figure offers: its animations with their lengths, its skins and its
// slots with their setup colours and attachments. The stand-in keeps no bones or
// meshes: the game only chooses animations, skins, colours and attachments.
struct SkeletonData {
    struct Slot {
        std::string name;
        Color color = Color::white();
        std::string attachment;  // name of the picture shown in the slot, "" for none
    };

    std::unordered_map<std::string, float> animations;  // name -> seconds of one pass
    std::vector<std::string> skins;
    std::vector<Slot> slots;
    // Length of an animation the data does not list, when it lists none at all (a figure
    // made in code without its data); with a list, unknown names are refused.
    float defaultDuration = 1.0f;

    bool acceptsAnyAnimation() const { return animations.empty(); }
    // Seconds of one pass of `name`, or a negative value when the data refuses it.
    float durationOf(const std::string& name) const;
    bool hasSkin(const std::string& name) const;
};

}  // namespace engine
