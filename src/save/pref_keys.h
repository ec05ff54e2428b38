#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace save {

enum class PrefType { Int, Decimal, Text, IntArray, Int64, Presence };

// A key of the preferences store with its catalogue default. get() gives that default
// for a missing key; get(d) passes a reader's own default, as some readers do. Reads never
// create the key.
struct IntKey {
    std::string_view name;
    int defaultValue;

    int get() const;
    int get(int readerDefault) const;
    void set(int value) const;
    bool exists() const;
    void remove() const;
};

struct FloatKey {
    std::string_view name;
    float defaultValue;

    float get() const;
    float get(float readerDefault) const;
    void set(float value) const;
    bool exists() const;
    void remove() const;
};

struct TextKey {
    std::string_view name;
    std::string_view defaultValue;

    std::string get() const;
    std::string get(const std::string& readerDefault) const;
    void set(const std::string& value) const;
    bool exists() const;
    void remove() const;
};

// An integer array (Base64 text, see PrefsX); missing or malformed reads empty.
struct IntArrayKey {
    std::string_view name;

    std::vector<int> get() const;
    void set(const std::vector<int>& values) const;
    bool exists() const;
    void remove() const;
};

// A key that is only tested for presence.
struct PresenceKey {
    std::string_view name;

    bool exists() const;
    void remove() const;
};

// Keys composed at run time: prefix + part + suffix ("stars" + 12, "Block" + "PowerUp"...).
struct IntKeyFamily {
    std::string_view prefix;
    std::string_view suffix;
    int defaultValue;

    std::string key(int part) const;
    std::string key(std::string_view part) const;
    int get(int part) const;
    int get(std::string_view part) const;
    void set(int part, int value) const;
    void set(std::string_view part, int value) const;
};

struct TextKeyFamily {
    std::string_view prefix;
    std::string_view suffix;
    std::string_view defaultValue;

    std::string key(int part) const;
    std::string key(std::string_view part) const;
    std::string get(std::string_view part) const;
    void set(std::string_view part, const std::string& value) const;
};

// 64-bit values kept as key + "_lowBits" and key + "_highBits".
struct Int64KeyFamily {
    std::string_view prefix;
    std::string_view suffix;

    std::string key(std::string_view part) const;
    std::int64_t get(std::string_view part) const;
    void set(std::string_view part, std::int64_t value) const;
};

// Every key of the game, named as the key itself: keys::Lifes, keys::FirstTime,
// keys::firstTime (a different key), keys::starsOfLevel.key(12) == "stars12".
namespace keys {
#define PREF_INT(id, key, def, owner) inline constexpr IntKey id{key, def};
#define PREF_FLOAT(id, key, def, owner) inline constexpr FloatKey id{key, def};
#define PREF_TEXT(id, key, def, owner) inline constexpr TextKey id{key, def};
#define PREF_INT_ARRAY(id, key, owner) inline constexpr IntArrayKey id{key};
#define PREF_PRESENCE(id, key, owner) inline constexpr PresenceKey id{key};
#define PREF_INT_FAMILY(id, prefix, suffix, def, owner) inline constexpr IntKeyFamily id{prefix, suffix, def};
#define PREF_TEXT_FAMILY(id, prefix, suffix, def, owner) inline constexpr TextKeyFamily id{prefix, suffix, def};
#define PREF_INT64_FAMILY(id, prefix, suffix, owner) inline constexpr Int64KeyFamily id{prefix, suffix};
#include "save/pref_keys.inc"
#undef PREF_INT
#undef PREF_FLOAT
#undef PREF_TEXT
#undef PREF_INT_ARRAY
#undef PREF_PRESENCE
#undef PREF_INT_FAMILY
#undef PREF_TEXT_FAMILY
#undef PREF_INT64_FAMILY
}  // namespace keys

}  // namespace save
