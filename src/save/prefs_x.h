#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace save {

// The two layers over the preferences store.
// Integer arrays: one text per array, the Base64 of a block whose first byte is 1 followed
// by each element as 4 bytes, least significant first. 64-bit values: two integers under
// key + "_lowBits" and key + "_highBits".
class PrefsX final {
public:
    // Missing reads empty; a malformed block is logged and reads empty.
    static std::vector<int> getIntArray(const std::string& key);
    static void setIntArray(const std::string& key, std::span<const int> values);
    // Reads an array that must hold `length` entries: a shorter (or missing, or
    // malformed) one is padded with zeros and written back; a longer one is kept whole.
    static std::vector<int> getIntArrayPadded(const std::string& key, std::size_t length);

    // A missing half reads 0; both missing read `defaultValue`. The low half is read as
    // unsigned, so a value with bit 31 set comes back whole.
    static std::int64_t getLong(const std::string& key, std::int64_t defaultValue = 0);
    static void setLong(const std::string& key, std::int64_t value);

    static std::string encodeIntArray(std::span<const int> values);
    // False when the text is no valid block.
    static bool decodeIntArray(const std::string& text, std::vector<int>& r_values);
};

}  // namespace save
