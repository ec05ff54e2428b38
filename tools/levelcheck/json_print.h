#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

namespace levelcheck {

// A copy in which every text is well-formed UTF-8 (other bytes written as \xNN), so it can
// always be printed.
nlohmann::ordered_json printableJson(const nlohmann::ordered_json& value);

// Pretty-prints JSON (give it printable JSON) for people: nested values on their own lines, but short values and
// lists of plain numbers (a tower row) kept on one line.
void printJson(std::ostream& out, const nlohmann::ordered_json& value, int indent = 0);

}  // namespace levelcheck
