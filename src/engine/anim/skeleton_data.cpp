/*
 * Answers whether a figure accepts an animation or skin name, with an empty list accepting any
 * name.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SkeletonData::durationOf(const std::string& name) const {
    if (acceptsAnyAnimation()) return std::isfinite(defaultDuration) ? std::max(0.0f, defaultDuration) : 1.0f;
    auto it = animations.find(name);
    if (it == animations.end()) return -1.0f;
    // A negative result means refusal, so a listed length is kept at 0 or above: -2 gives 0.
    return std::isfinite(it->second) ? std::max(0.0f, it->second) : 0.0f;
}

bool SkeletonData::hasSkin(const std::string& name) const {
    return skins.empty() || name == "default" || std::find(skins.begin(), skins.end(), name) != skins.end();
}

}  // namespace engine
