#pragma once

#include "save/pref_keys.h"

#ifndef PLUMWICK_DEVELOPER_BUILD
#error "PLUMWICK_DEVELOPER_BUILD (0 or 1) comes with the game library's build settings"
#endif

namespace save {

// Whether this program is a developer build (CMake option PLUMWICK_DEVELOPER_BUILD): the
// one constant every developer-only behaviour reads.
inline constexpr bool kDeveloperBuild = PLUMWICK_DEVELOPER_BUILD != 0;

// The developer switches ("slow", "slowValue", "vfx", "hideUI", "hideBackground"): their
// stored values in a developer build, their normal values in a release build, whatever a
// stray preference holds.
inline int developerSwitch(const IntKey& key) { return kDeveloperBuild ? key.get() : key.defaultValue; }
inline float developerSwitch(const FloatKey& key) { return kDeveloperBuild ? key.get() : key.defaultValue; }

}  // namespace save
