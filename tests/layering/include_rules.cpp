/*
 * Reads the source tree as text and reports the includes that cross a layer the wrong way.
 * crossingIncludes gathers the files, takes the layer from the first folder of each path and
 * passes every include line to checkInclude, which returns a reason, or an empty string when the
 * include is allowed. Nothing is preprocessed, so an include in an inactive #if branch counts too.
 */
#include "layering/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace layering {
namespace {

namespace fs = std::filesystem;

// Headers of the platform libraries only the front end may see.
constexpr std::array<std::string_view, 6> kFrontEndHeaders = {"SDL", "GL/", "GLES", "epoxy/", "imgui", "backends/imgui"};

// A text shorter than the prefix gives false, as substr stops at the end of the text.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The project folders a layer may include, or an empty list for "any folder but app/".
std::vector<std::string_view> allowedFolders(std::string_view layer) {
    if (layer == "engine") return {"engine"};
    if (layer == "save") return {"engine", "save"};
    return {};
}

// The form of the include picks the rule: angle brackets are compared with the platform headers,
// quotes are judged by their first folder.
std::string checkInclude(std::string_view layer, bool quoted, std::string_view target) {
    if (layer == "app") return {};
    if (!quoted) {
        for (std::string_view header : kFrontEndHeaders) {
            if (startsWith(target, header)) return "only src/app may include platform headers";
        }
        return {};
    }
    // "hud/hint.h" gives "hud". Without a slash find returns npos and the whole name stands as the
    // folder, which engine and save then refuse.
    const std::string_view folder = target.substr(0, target.find('/'));
    if (folder == "app") return "only src/app may include src/app";
    const std::vector<std::string_view> allowed = allowedFolders(layer);
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), folder) == allowed.end()) {
        return layer == "engine" ? "src/engine includes nothing above it" : "src/save includes only the engine";
    }
    return {};
}

}  // namespace

std::vector<std::string> crossingIncludes(const fs::path& srcRoot) {
    // Group 1 is the opening quote or bracket, group 2 the path. The anchor at the line's start
    // keeps out includes behind a // comment.
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const fs::path& p = entry.path();
        if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp" || p.extension() == ".inc")) {
            files.push_back(p);
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> faults;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, srcRoot);
        const std::string layer = relative.begin()->string();
        // Such a path has a single part, so its first part would be the file name and not a layer.
        if (relative.begin() == std::prev(relative.end())) continue;  // files at the top of src/
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            const std::string why = checkInclude(layer, m[1] == "\"", m[2].str());
            if (!why.empty()) {
                // For example: src/engine/core/x.h:12: #include "hud/hint.h" (src/engine includes
                // nothing above it).
                faults.push_back("src/" + relative.generic_string() + ":" + std::to_string(number) + ": #include " +
                                 (m[1] == "\"" ? "\"" + m[2].str() + "\"" : "<" + m[2].str() + ">") + " (" + why + ")");
            }
        }
    }
    return faults;
}

}  // namespace layering
