#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace levelcheck {

// Where the first byte that does not belong to well-formed UTF-8 stands, or npos.
std::size_t firstInvalidUtf8(std::string_view text);
// The text with every such byte written as \xNN (a backslash kept as it is), so a report
// can always be printed as JSON and still shows what the file holds.
std::string escapeInvalidUtf8(std::string_view text);

}  // namespace levelcheck
