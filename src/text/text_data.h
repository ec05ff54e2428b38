#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace text {

// The languages of the built-in tables, in the order the tables are declared.
enum class TableLanguage {
    Spanish, English, Russian, French, Portuguese, Italian, German, Chinese, Hindi, Japanese, Korean
};
inline constexpr int kTableLanguageCount = 11;

struct TextEntry {
    std::string_view key;
    std::string_view text;
};

struct TextTableData {
    const TextEntry* entries;
    std::size_t size;
};

// The compiled tables, generated at build time from assets/text after the key sets
// were checked.
namespace data {
extern const TextTableData kInGameTables[kTableLanguageCount];
extern const TextTableData kInterfaceTables[kTableLanguageCount];
extern const TextTableData kQuipsSpanish;
extern const TextTableData kQuipsEnglish;
extern const TextTableData kOldTutorialDialogSpanish;
extern const TextTableData kOldTutorialDialogEnglish;
extern const TextTableData kOldTutorialHelpSpanish;
extern const TextTableData kOldTutorialHelpEnglish;
}  // namespace data

}  // namespace text
