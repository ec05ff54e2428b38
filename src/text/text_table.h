#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/text_data.h"

namespace text {

// One key-to-text table. Keys compare exactly; an empty text is a text, distinct from an
// absent key. Entries keep the order they were added in (the table's enumeration order).
// Filled once and never changed afterwards.
class TextTable final {
public:
    using Entry = std::pair<std::string, std::string>;

    TextTable() = default;
    explicit TextTable(const TextTableData& data);
    TextTable(std::initializer_list<Entry> entries);

    // The stored text, or nullptr when the key is absent. No allocation.
    const std::string* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Adds or replaces an entry (used while building only).
    void set(std::string_view key, std::string_view value);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace text
