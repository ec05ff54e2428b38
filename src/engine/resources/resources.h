#pragma once

#include <cstddef>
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
    // As above, but an asset larger than `maxBytes` is refused unread (nothing, a log line,
    // and `*r_tooLarge` set when given).
    static std::optional<std::string> loadText(const std::string& path, std::size_t maxBytes, bool* r_tooLarge);
    static bool exists(const std::string& path);
    // Whether the picture "<path>.png" is there, without reading it ("Backgrounds/RX_3" is
    // assets/Backgrounds/RX_3.png).
    static bool hasPicture(const std::string& path);
    // A picture by path without extension ("<path>.png" under the assets folder): the
    // sprite name to draw it by, or nothing when it is missing; a file that is no PNG is
    // logged and gives nothing.
    static std::optional<std::string> picture(const std::string& path);
};

}  // namespace engine
