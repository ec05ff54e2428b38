/*
 * Turns bytes into Base64 text and back, taking three bytes as four characters at a time. Both
 * directions pack a group into one 24-bit number and cut it up again by shifts. They share
 * kAlphabet, from which the reverse table is built at compile time, so the two cannot drift apart.
 */
#include "save/base64.h"

#include <array>

namespace save {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    for (int& v : table) v = -1;
    // The loop stops at 64, so the terminating zero of kAlphabet keeps its -1.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kReverse = makeReverse();
}  // namespace

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills 8 of the 12 bits that two characters hold: 0x4D gives 19 and 16, so
        // "TQ==".
        const std::uint32_t n = bytes[i] << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

bool Base64::decode(std::string_view text, std::vector<std::uint8_t>& r_bytes) {
    r_bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding is accepted only in the last two places of the final group; '=' elsewhere
            // falls through to the table and fails as -1.
            if (c == '=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) return false;  // data after padding
            values[k] = kReverse[static_cast<unsigned char>(c)];
            if (values[k] < 0) return false;
        }
        const std::uint32_t n = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
        // A failure in a later group leaves the bytes of earlier groups in r_bytes, so use it only
        // after true.
        r_bytes.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2) r_bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) r_bytes.push_back(static_cast<std::uint8_t>(n));
    }
    return true;
}

}  // namespace save
