#pragma once

namespace map {

// In developer builds, the developer scene "s" that ten taps on a map's hidden object open:
// a placeholder with one object "DeveloperScene" until its screens are built. A release
// build registers nothing.
void registerDeveloperScenePlaceholder();

}  // namespace map
