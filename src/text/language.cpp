/*
 * Maps language codes and stored indexes to rows of kLanguageRows, and picks the code to use from
 * the stored settings or the system language.
 */
#include "text/language.h"

namespace text {

const LanguageRow& rowForCode(int code) {
    for (const auto& row : kLanguageRows)
        if (row.code == code) return row;
    return kLanguageRows[0];
}

std::optional<LanguageRow> rowForIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kLanguageRows.size())) return std::nullopt;
    // The index is used as a position, so the rows must stay in index order without gaps.
    return kLanguageRows[static_cast<std::size_t>(index)];
}

int chooseLanguageCode(int current, int defaultLanguage, int selectedLanguage, bool systemIsSpanish) {
    if (defaultLanguage != 0) {
        auto row = rowForIndex(selectedLanguage);
        return row ? row->code : current;
    }
    return systemIsSpanish ? lang::Spanish : lang::English;
}

}  // namespace text
