#pragma once

#include <filesystem>

namespace levels_test {

// Where the checker program, the shipped level files and the hand-made faulty files are.
inline std::filesystem::path levelcheckProgram() { return PLUMWICK_LEVELCHECK_PATH; }
inline std::filesystem::path shippedTemplates() {
    return std::filesystem::path(PLUMWICK_SOURCE_DIR) / "assets" / "TowerTemplates";
}
inline std::filesystem::path fixtures() { return std::filesystem::path(PLUMWICK_SOURCE_DIR) / "tests/levels/data"; }

}  // namespace levels_test
