/*
 * Finds texts left identical to the English ones, logging each repeat with a coloured prefix. Each
 * pass takes one English table and a list of table and prefix pairs, and the counts are added up.
 */
#include "text/table_comparison.h"

#include <utility>

namespace text {

namespace detail {
// The prefix ends inside an open red tag that logRepeat closes after the key, so the two must
// change together. For "blue" and "inGameTextRU" with key "nivel" the line reads " <color=blue>
// inGameTextRU </color> NT --> KEY: <color=red>nivel</color> VALUE: " and the text.
std::string comparePrefix(const char* colour, const char* name) {
    return std::string(" <color=") + colour + "> " + name + " </color> NT --> KEY: <color=red>";
}

void logRepeat(const std::string& prefix, const std::string& key, const std::string& text) {
    engine::Log::info(prefix + key + "</color> VALUE: " + text);
}
}  // namespace detail

int compareTextTables(const LanguageState& state) {
    using detail::comparePrefix;
    const TextCatalog& c = state.catalog();
    // The first compared table comes from the language state, the others from the catalog. The
    // pointers are used only during this call.
    int lines = detail::comparePass<TextTable, TextTable>(
        c.inGame(TableLanguage::English),
        {{&state.inGameTextBase(), comparePrefix("blue", "inGameText")},
         {&c.inGame(TableLanguage::Russian), comparePrefix("blue", "inGameTextRU")},
         {&c.inGame(TableLanguage::French), comparePrefix("blue", "inGameTextFR")},
         {&c.inGame(TableLanguage::Portuguese), comparePrefix("blue", "inGameTextPR")},
         {&c.inGame(TableLanguage::Italian), comparePrefix("blue", "inGameTextIT")},
         {&c.inGame(TableLanguage::German), comparePrefix("blue", "inGameTextDE")},
         {&c.inGame(TableLanguage::Chinese), comparePrefix("blue", "inGameTextZH")}});
    lines += detail::comparePass<TextTable, TextTable>(
        c.gui(TableLanguage::English), {{&c.gui(TableLanguage::Spanish), comparePrefix("green", "GUI_Texts")},
                                        {&c.gui(TableLanguage::Russian), comparePrefix("green", "GUI_Texts_RU")},
                                        {&c.gui(TableLanguage::French), comparePrefix("green", "GUI_Texts_FR")},
                                        {&c.gui(TableLanguage::Portuguese), comparePrefix("green", "GUI_Texts_PR")},
                                        {&c.gui(TableLanguage::Italian), comparePrefix("green", "GUI_Texts_IT")},
                                        {&c.gui(TableLanguage::German), comparePrefix("green", "GUI_Texts_DE")},
                                        {&c.gui(TableLanguage::Chinese), comparePrefix("green", "GUI_TextsZH")}});
    return lines;
}

// The check is taken by value so that the suspended routine owns it; a reference could dangle
// during the wait.
engine::Routine delayCompare(std::function<void()> check) {
    co_await engine::waitSeconds(2.0);
    if (check) check();
}

}  // namespace text
