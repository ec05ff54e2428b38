/*
 * Keeps entries in a vector for order and a hash index from key to position for lookup.
 */
#include "text/text_table.h"

namespace text {

TextTable::TextTable(const TextTableData& data) {
    entries_.reserve(data.size);
    index_.reserve(data.size);
    for (std::size_t i = 0; i < data.size; ++i) set(data.entries[i].key, data.entries[i].text);
}

TextTable::TextTable(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

const std::string* TextTable::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

// A repeated key keeps its first place and takes the last text: a=1, b=2, a=3 gives a=3, b=2.
void TextTable::set(std::string_view key, std::string_view value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::string(value);
        return;
    }
    // The size before the append is the new entry's position.
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::string(value));
}

}  // namespace text
