/*
 * Turns asset names without an extension into files under the assets folder. Text comes back as
 * content, a picture only as its own name once its first bytes match a PNG's. Both routes check
 * that the path stays inside the folder before looking for a file, and refused, missing and
 * unreadable files alike give an absent result.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> locate(const std::string& path) {
    const std::filesystem::path relative(path);
    if (!Paths::isSafeRelative(relative)) {
        Log::warning("resource path \"" + path + "\" refused: it leaves the assets folder");
        return std::nullopt;
    }
    const std::filesystem::path base = Paths::assetsDir() / relative;
    // Passing an error code keeps the file test from throwing; a failed test just counts as not
    // found.
    std::error_code ec;
    // The order decides when both exist: "waves" finds waves.csv before waves.txt.
    for (const char* extension : {".csv", ".txt"}) {
        std::filesystem::path candidate = base;
        // Appends and does not replace, so a name with a dot keeps it: "waves.v2" becomes
        // "waves.v2.csv".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::loadText(const std::string& path) {
    // Minus one converts to the largest size_t, which in effect means no limit.
    return loadText(path, static_cast<std::size_t>(-1), nullptr);
}

std::optional<std::string> Resources::loadText(const std::string& path, std::size_t maxBytes, bool* r_tooLarge) {
    // Cleared before anything can fail, so a true flag tells an oversized file from the other
    // failures.
    if (r_tooLarge != nullptr) *r_tooLarge = false;
    const auto file = locate(path);
    if (!file) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    // The limit itself is allowed: with maxBytes 100, a file of 100 bytes loads and one of 101 is
    // refused.
    if (!ec && size > maxBytes) {
        Log::error("resource \"" + path + "\" refused: " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(maxBytes) + " such a file can have");
        if (r_tooLarge != nullptr) *r_tooLarge = true;
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::warning("resource \"" + path + "\" cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, which is still a present result.
    return text.str();
}

// Sees text files only, and a path that leaves the folder is logged here as well.
bool Resources::exists(const std::string& path) { return locate(path).has_value(); }

namespace {

std::optional<std::filesystem::path> locatePicture(const std::string& path) {
    const std::filesystem::path relative(path);
    if (!Paths::isSafeRelative(relative)) {
        Log::warning("picture path \"" + path + "\" refused: it leaves the assets folder");
        return std::nullopt;
    }
    std::filesystem::path file = Paths::assetsDir() / relative;
    file += ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

}  // namespace

// Tests only that the file is there; its content is first looked at in picture().
bool Resources::hasPicture(const std::string& path) { return locatePicture(path).has_value(); }

std::optional<std::string> Resources::picture(const std::string& path) {
    const auto located = locatePicture(path);
    if (!located) return std::nullopt;
    const std::filesystem::path& file = *located;
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char head[8] = {};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than eight bytes fails the read and is turned down like one with the wrong
    // signature.
    if (!in.read(head, sizeof head) || !std::equal(std::begin(head), std::end(head), std::begin(kSignature))) {
        Log::warning("picture \"" + path + "\" cannot be read as a PNG; not shown");
        return std::nullopt;
    }
    // The name as it was given, without the folder or ".png".
    return path;
}

}  // namespace engine
