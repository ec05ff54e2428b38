/*
 * Builds a constant table of preference keys by giving each macro used in pref_keys.inc a meaning
 * that yields one PrefEntry. The header pref_keys.h expands the same list into key objects, so a
 * new line there serves both. A lookup scans the table and returns a pointer into it, valid for
 * the whole run.
 */
#include "save/pref_catalogue.h"

#include <array>

namespace save {
namespace {

#define PREF_STR2(x) #x
#define PREF_STR(x) PREF_STR2(x)
#define PREF_INT(id, key, def, owner) PrefEntry{key, "", PrefType::Int, PREF_STR(def), owner, false},
// The default becomes its source spelling, so 0.5f would be listed as "0.5f".
#define PREF_FLOAT(id, key, def, owner) PrefEntry{key, "", PrefType::Decimal, PREF_STR(def), owner, false},
#define PREF_TEXT(id, key, def, owner) PrefEntry{key, "", PrefType::Text, def, owner, false},
#define PREF_INT_ARRAY(id, key, owner) PrefEntry{key, "", PrefType::IntArray, "", owner, false},
#define PREF_PRESENCE(id, key, owner) PrefEntry{key, "", PrefType::Presence, "", owner, false},
#define PREF_INT_FAMILY(id, prefix, suffix, def, owner) PrefEntry{prefix, suffix, PrefType::Int, PREF_STR(def), owner, true},
#define PREF_TEXT_FAMILY(id, prefix, suffix, def, owner) PrefEntry{prefix, suffix, PrefType::Text, def, owner, true},
#define PREF_INT64_FAMILY(id, prefix, suffix, owner) PrefEntry{prefix, suffix, PrefType::Int64, "0", owner, true},
constexpr PrefEntry kEntries[] = {
#include "save/pref_keys.inc"
};
#undef PREF_INT
#undef PREF_FLOAT
#undef PREF_TEXT
#undef PREF_INT_ARRAY
#undef PREF_PRESENCE
#undef PREF_INT_FAMILY
#undef PREF_TEXT_FAMILY
#undef PREF_INT64_FAMILY

bool matchesFamily(const PrefEntry& family, std::string_view key) {
    // A family with neither prefix nor suffix (achievement indexes, reward ids) matches
    // any key, so only the plain keys and the marked families are checked.
    if (family.key.empty() && family.suffix.empty()) return false;
    // The strict comparison demands at least one character between prefix and suffix: "stars12"
    // fits the prefix "stars", "stars" alone does not.
    return key.size() > family.key.size() + family.suffix.size() && key.starts_with(family.key) &&
           key.ends_with(family.suffix);
}

}  // namespace

std::span<const PrefEntry> PrefCatalogue::entries() { return kEntries; }

const PrefEntry* PrefCatalogue::find(std::string_view key) {
    for (const PrefEntry& entry : kEntries) {
        if (!entry.family && entry.key == key) return &entry;
    }
    // Plain keys were tried first, so an exact name beats a family it also fits; among families
    // the first in the list wins.
    for (const PrefEntry& entry : kEntries) {
        if (entry.family && matchesFamily(entry, key)) return &entry;
    }
    return nullptr;
}

}  // namespace save
