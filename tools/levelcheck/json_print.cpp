/*
 * Prepares JSON for printing and writes it in a compact, readable layout. Printing dumps each
 * nested value first to learn its length, so text must already have gone through the escaping
 * copy: the library's dump throws on invalid UTF-8.
 */
#include "levelcheck/json_print.h"

#include <string>

#include "levelcheck/utf8_text.h"

namespace levelcheck {
namespace {

constexpr std::size_t kInlineWidth = 160;

bool allScalars(const nlohmann::ordered_json& value) {
    for (const auto& item : value) {
        if (item.is_structured()) return false;
    }
    return true;
}

}  // namespace

nlohmann::ordered_json printableJson(const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return firstInvalidUtf8(text) == std::string::npos ? value : nlohmann::ordered_json(escapeInvalidUtf8(text));
    }
    if (value.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& item : value) out.push_back(printableJson(item));
        return out;
    }
    if (value.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        // Keys are escaped as well as values, since a bad byte in either would stop the dump.
        for (auto it = value.begin(); it != value.end(); ++it) out[escapeInvalidUtf8(it.key())] = printableJson(it.value());
        return out;
    }
    return value;
}

void printJson(std::ostream& out, const nlohmann::ordered_json& value, int indent) {
    // Counted in bytes without indent or key: 160 stay on one line, 161 are split unless the value
    // is a scalar or a flat list.
    const std::string compact = value.dump();
    if (!value.is_structured() || value.empty() || compact.size() <= kInlineWidth ||
        (value.is_array() && allScalars(value))) {
        out << compact;
        return;
    }
    // Only inner lines get this pad; the caller has already placed the opening bracket.
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const bool object = value.is_object();
    out << (object ? '{' : '[') << '\n';
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out << pad;
        if (object) out << nlohmann::ordered_json(it.key()).dump() << ": ";
        printJson(out, *it, indent + 2);
        out << (i + 1 < value.size() ? ",\n" : "\n");
    }
    out << std::string(static_cast<std::size_t>(indent), ' ') << (object ? '}' : ']');
}

}  // namespace levelcheck
