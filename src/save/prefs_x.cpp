/*
 * Packs integer arrays into one text and splits 64-bit integers over two int keys, then hands them
 * to the preferences store. An array goes through a tagged byte block and Base64, and reading
 * undoes the steps in reverse, checking each. getIntArrayPadded builds on the plain get and set,
 * so it may write during a read.
 */
#include "save/prefs_x.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "save/base64.h"

namespace save {
namespace {
constexpr std::uint8_t kIntArrayTag = 1;
}

std::string PrefsX::encodeIntArray(std::span<const int> values) {
    std::vector<std::uint8_t> block;
    block.reserve(1 + values.size() * 4);
    // With the tag an empty array still has a text, "AQ==", and differs from a missing key.
    block.push_back(kIntArrayTag);
    for (int value : values) {
        const auto bits = static_cast<std::uint32_t>(value);
        // 258 becomes the bytes 2, 1, 0, 0, whatever the machine's byte order.
        for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return Base64::encode(block);
}

bool PrefsX::decodeIntArray(const std::string& text, std::vector<int>& r_values) {
    r_values.clear();
    std::vector<std::uint8_t> block;
    if (!Base64::decode(text, block)) return false;
    // The empty test must come first: it guards block[0] and keeps size() - 1 from wrapping.
    if (block.empty() || block[0] != kIntArrayTag || (block.size() - 1) % 4 != 0) return false;
    for (std::size_t i = 1; i < block.size(); i += 4) {
        // The top byte is cast before its shift because a byte of 128 or more, shifted by 24, does
        // not fit a signed int.
        const std::uint32_t bits = block[i] | (block[i + 1] << 8) | (block[i + 2] << 16) |
                                   (static_cast<std::uint32_t>(block[i + 3]) << 24);
        r_values.push_back(static_cast<int>(bits));
    }
    return true;
}

std::vector<int> PrefsX::getIntArray(const std::string& key) {
    engine::Prefs& store = engine::prefs();
    if (!store.hasKey(key)) return {};
    std::vector<int> values;
    if (!decodeIntArray(store.getString(key), values)) {
        engine::Log::error("PrefsX: the integer array under \"" + key + "\" is malformed; read as empty");
        values.clear();
    }
    return values;
}

void PrefsX::setIntArray(const std::string& key, std::span<const int> values) {
    engine::prefs().setString(key, encodeIntArray(values));
}

std::vector<int> PrefsX::getIntArrayPadded(const std::string& key, std::size_t length) {
    std::vector<int> values = getIntArray(key);
    // The key test matters for length 0, where a missing array passes the size test but is still
    // written.
    if (values.size() < length || !engine::prefs().hasKey(key)) {
        values.resize(std::max(values.size(), length), 0);
        setIntArray(key, values);
    }
    return values;
}

std::int64_t PrefsX::getLong(const std::string& key, std::int64_t defaultValue) {
    engine::Prefs& store = engine::prefs();
    const std::string lowKey = key + "_lowBits";
    const std::string highKey = key + "_highBits";
    if (!store.hasKey(lowKey) && !store.hasKey(highKey)) return defaultValue;
    // Going through uint32_t stops sign extension: 4294967295 is stored as low -1 and high 0, and
    // a signed low half would fill the high bits with ones.
    const auto low = static_cast<std::uint32_t>(store.getInt(lowKey, 0));
    const auto high = static_cast<std::uint32_t>(store.getInt(highKey, 0));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

void PrefsX::setLong(const std::string& key, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    engine::Prefs& store = engine::prefs();
    store.setInt(key + "_lowBits", static_cast<int>(static_cast<std::uint32_t>(bits)));
    store.setInt(key + "_highBits", static_cast<int>(static_cast<std::uint32_t>(bits >> 32)));
}

}  // namespace save
