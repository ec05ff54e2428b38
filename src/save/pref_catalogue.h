#pragma once

#include <span>
#include <string_view>

#include "save/pref_keys.h"

namespace save {

// One row of the catalogue: the key (for a family, its prefix and suffix), its type, the
// default as text and the subsystem that owns it.
struct PrefEntry {
    std::string_view key;
    std::string_view suffix;  // families only
    PrefType type;
    std::string_view defaultText;
    int owner;
    bool family;
};

class PrefCatalogue final {
public:
    static std::span<const PrefEntry> entries();
    // The plain key of that exact text, or the family it belongs to; nullptr when unknown.
    static const PrefEntry* find(std::string_view key);
};

}  // namespace save
