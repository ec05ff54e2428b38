#pragma once

namespace app {

// A developer build (every build type but Release) carries the developer-only script
// commands; a release build refuses them.
#ifdef PLUMWICK_RELEASE_BUILD
inline constexpr bool kDeveloperBuild = false;
#else
inline constexpr bool kDeveloperBuild = true;
#endif

}  // namespace app
