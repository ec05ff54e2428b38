#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

// Every `#include` under `srcRoot` (the project's src folder) that crosses a layer the
// wrong way, one line each: "src/engine/core/x.h:12: ... (why)". The rules: only app/
// includes SDL, OpenGL, epoxy or Dear ImGui; engine/ includes only engine/; save/
// includes only engine/ and itself; no folder but app/ includes app/.
std::vector<std::string> crossingIncludes(const std::filesystem::path& srcRoot);

}  // namespace layering
