#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game reads its shipped data and writes the player's files.
class Paths final {
public:
    // $PLUMWICK_DATA_DIR, else $XDG_DATA_HOME/plumwick, else ~/.local/share/plumwick.
    static std::filesystem::path dataDir();
    // $PLUMWICK_ASSETS_DIR, else the "assets" folder beside the executable.
    static std::filesystem::path assetsDir();
    // A scratch folder under the data folder (cleared by the game's cache clean-up).
    static std::filesystem::path cacheDir();

    // Overrides for tests and the command line (--data-dir); empty restores the default rule.
    static void setDataDir(const std::filesystem::path& dir);
    static void setAssetsDir(const std::filesystem::path& dir);
    static void setExecutablePath(const std::filesystem::path& exe);

    // Creates the data folder when missing; false (and a log line) when it cannot be made.
    static bool ensureDataDir();

    // True when `relative` is a plain relative path that stays below its base folder
    // (no absolute root, no "..").
    static bool isSafeRelative(const std::filesystem::path& relative);
};

}  // namespace engine
