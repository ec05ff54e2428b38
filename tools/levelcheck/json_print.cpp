#include "levelcheck/json_print.h"

#include <string>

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

void printJson(std::ostream& out, const nlohmann::ordered_json& value, int indent) {
    const std::string compact = value.dump();
    if (!value.is_structured() || value.empty() || compact.size() <= kInlineWidth ||
        (value.is_array() && allScalars(value))) {
        out << compact;
        return;
    }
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
