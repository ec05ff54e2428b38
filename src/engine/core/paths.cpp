/*
 * Works out the data, assets and cache folders on each call from overrides, environment variables
 * and fallbacks, in that order. Nothing is cached, so a changed override takes effect at the next
 * call, and paths handed out earlier do not follow it. The setters only store the path.
 */
#include "engine/core/paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

struct PathState {
    std::filesystem::path dataOverride;
    std::filesystem::path assetsOverride;
    std::filesystem::path executable;
};

PathState& state() {
    static PathState s;
    return s;
}

std::optional<std::filesystem::path> envPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next rule applies.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path executableDir() {
    const auto& exe = state().executable;
    // A bare file name has an empty parent, which makes the assets folder relative to the working
    // directory.
    if (!exe.empty()) return exe.parent_path();
    std::error_code ec;
    // This link exists on Linux; elsewhere the read sets ec instead of throwing, and the working
    // directory is used.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::current_path(ec);
}

}  // namespace

std::filesystem::path Paths::dataDir() {
    if (!state().dataOverride.empty()) return state().dataOverride;
    if (auto dir = envPath("PLUMWICK_DATA_DIR")) return *dir;
    if (auto xdg = envPath("XDG_DATA_HOME")) return *xdg / "plumwick";
    if (auto home = envPath("HOME")) return *home / ".local" / "share" / "plumwick";
    // Last resort, relative to the working directory.
    return std::filesystem::path(".plumwick-data");
}

std::filesystem::path Paths::assetsDir() {
    if (!state().assetsOverride.empty()) return state().assetsOverride;
    if (auto dir = envPath("PLUMWICK_ASSETS_DIR")) return *dir;
    return executableDir() / "assets";
}

std::filesystem::path Paths::cacheDir() { return dataDir() / "cache"; }

void Paths::setDataDir(const std::filesystem::path& dir) { state().dataOverride = dir; }
void Paths::setAssetsDir(const std::filesystem::path& dir) { state().assetsOverride = dir; }
void Paths::setExecutablePath(const std::filesystem::path& exe) { state().executable = exe; }

bool Paths::ensureDataDir() {
    std::error_code ec;
    std::filesystem::create_directories(dataDir(), ec);
    // create_directories() also returns false when the folder already exists, so the error code
    // decides, not the result.
    if (ec) {
        Log::error("cannot create the data folder " + dataDir().string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Paths::isSafeRelative(const std::filesystem::path& relative) {
    // The root name is tested separately because on Windows "C:file" has a drive yet is not
    // absolute.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        // Whole components are compared: "a..b" passes, while "a/../b" is refused although it
        // would stay below the base.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace engine
