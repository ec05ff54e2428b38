#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 final {
public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    // False on a character outside the alphabet or a length that is not a multiple of 4.
    static bool decode(std::string_view text, std::vector<std::uint8_t>& r_bytes);
};

}  // namespace save
