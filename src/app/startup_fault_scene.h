#pragma once

#include <string>

namespace app {

// The one scene a game that cannot start shows in its window: the reason, in words, on a
// plain background, for a few seconds before the window closes.
constexpr const char* StartupFaultSceneName = "StartupFault";
constexpr double StartupFaultSeconds = 4.0;

void registerStartupFaultScene(const std::string& message);

}  // namespace app
