#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// A level file's text with header line 1, field `field` (from 1) set to `value`.
inline std::string withHeaderField(const std::string& text, int field, const std::string& value) {
    const std::size_t lineEnd = text.find('\n');
    std::vector<std::string> fields;
    std::stringstream line(text.substr(0, lineEnd));
    for (std::string f; std::getline(line, f, ',');) fields.push_back(f);
    fields.at(static_cast<std::size_t>(field - 1)) = value;
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i > 0 ? "," : "") + fields[i];
    return joined + (lineEnd == std::string::npos ? std::string() : text.substr(lineEnd));
}

}  // namespace testing_support
