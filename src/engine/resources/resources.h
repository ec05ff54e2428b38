#pragma once

#include <optional>
#include <string>

namespace engine {

// Shipped text assets by path without extension under the assets folder:
// "TowerTemplates/td1 - 7" reads "TowerTemplates/td1 - 7.csv", then ".txt".
class Resources final {
public:
    // The text, or nothing when the asset is missing, unreadable or the path leaves
    // the assets folder.
    static std::optional<std::string> loadText(const std::string& path);
    static bool exists(const std::string& path);
};

}  // namespace engine
