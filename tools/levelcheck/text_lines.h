#pragma once

#include <string_view>
#include <vector>

namespace levelcheck {

// The lines of a file's text cut at every line feed, as the reader cuts them (a carriage
// return stays at the end of its line). The empty line after a final line feed is left
// out: files may end with one.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace levelcheck
