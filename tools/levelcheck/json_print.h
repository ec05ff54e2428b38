#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

namespace levelcheck {

// Pretty-prints JSON for people: nested values on their own lines, but short values and
// lists of plain numbers (a tower row) kept on one line.
void printJson(std::ostream& out, const nlohmann::ordered_json& value, int indent = 0);

}  // namespace levelcheck
