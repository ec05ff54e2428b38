#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "text/language.h"
#include "text/language_state.h"
#include "text/text_table.h"

namespace text {

// The main tutorial's dialog tables that the third pass compares (the tutorial component
// owns them); any table type that enumerates (key, text) pairs and has find(key). A table
// it lacks is skipped.
template <class Table>
struct TutorialDialogTables {
    const Table* eng = nullptr;
    const Table* esp = nullptr;
    const Table* fr = nullptr;
    const Table* de = nullptr;
    const Table* it = nullptr;
    const Table* pr = nullptr;
    const Table* zh = nullptr;
    const Table* ru = nullptr;
};

// Picks the tables of a tutorial's dialog tables kept by language code, taking only the
// exact codes (no English stand-in for a language without a table).
template <class ByCode>
auto tutorialDialogTablesFrom(const ByCode& byCode) {
    using Table = typename ByCode::mapped_type;
    auto pick = [&byCode](int code) -> const Table* {
        auto found = byCode.find(code);
        return found == byCode.end() ? nullptr : &found->second;
    };
    TutorialDialogTables<Table> t;
    t.eng = pick(lang::English);
    t.esp = pick(lang::Spanish);
    t.fr = pick(lang::French);
    t.de = pick(lang::German);
    t.it = pick(lang::Italian);
    t.pr = pick(lang::Portuguese);
    t.zh = pick(lang::Chinese);
    t.ru = pick(lang::Russian);
    return t;
}

namespace detail {
std::string comparePrefix(const char* colour, const char* name);
void logRepeat(const std::string& prefix, const std::string& key, const std::string& text);

template <class English, class Other>
int comparePass(const English& english, const std::vector<std::pair<const Other*, std::string>>& others) {
    int lines = 0;
    for (const auto& [key, value] : english) {
        for (const auto& [table, prefix] : others) {
            if (table == nullptr) continue;
            auto found = table->find(key);
            if constexpr (std::is_pointer_v<decltype(found)>) {
                if (found == nullptr || *found != value) continue;
            } else {
                if (found == table->end() || found->second != value) continue;
            }
            logRepeat(prefix, key, value);
            ++lines;
        }
    }
    return lines;
}
}  // namespace detail

// Developer check of untranslated texts (ComparadorDeDiccionarios), passes one and two:
// walks the English in-game table and the English interface table in their own order
// and, for every entry a compared table repeats with the very same text, writes one log
// line: the table's prefix, the key, "</color> VALUE: " and the text. Keys a compared
// table lacks write nothing. Changes nothing; returns the lines written.
int compareTextTables(const LanguageState& state);

// The whole check: the two passes above, then the English tutorial dialog table against
// the tutorial's other tables. Without an English tutorial table the third pass is
// skipped with a log line saying so.
template <class Table>
int ComparadorDeDiccionarios(const LanguageState& state, const TutorialDialogTables<Table>* tutorial) {
    int lines = compareTextTables(state);
    if (tutorial == nullptr || tutorial->eng == nullptr) {
        engine::Log::warning("ComparadorDeDiccionarios: no tutorial dialog tables bound, tutorial pass skipped");
        return lines;
    }
    using detail::comparePrefix;
    lines += detail::comparePass<Table, Table>(
        *tutorial->eng, {{tutorial->esp, comparePrefix("yellow", "tutorialTufsyDialogESP")},
                         {tutorial->fr, comparePrefix("yellow", "tutorialTufsyDialogFR")},
                         {tutorial->de, comparePrefix("yellow", "tutorialTufsyDialogDE")},
                         {tutorial->it, comparePrefix("yellow", "tutorialTufsyDialogIT")},
                         {tutorial->pr, comparePrefix("yellow", "tutorialTufsyDialogPR")},
                         {tutorial->zh, comparePrefix("yellow", "tutorialTufsyDialogZH")},
                         {tutorial->ru, comparePrefix("yellow", "tutorialTufsyDialogRU")}});
    return lines;
}

inline int ComparadorDeDiccionarios(const LanguageState& state, std::nullptr_t) {
    return ComparadorDeDiccionarios<TextTable>(state, nullptr);
}

// The check's timed form (delayCompare): waits 2 s of game time, then runs `check` once.
// Nothing in the game starts it; a developer control may.
engine::Routine delayCompare(std::function<void()> check);

}  // namespace text
