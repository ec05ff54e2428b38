#include "text/table_comparison.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace text {
namespace {

struct Compared {
    const TextTable* table;
    std::string prefix;
};

std::string prefixFor(const char* colour, const char* name) {
    return std::string(" <color=") + colour + "> " + name + " </color> NT --> KEY: <color=red>";
}

int comparePass(const TextTable& english, const std::vector<Compared>& others) {
    int lines = 0;
    for (const auto& [key, value] : english) {
        for (const auto& other : others) {
            if (other.table == nullptr) continue;
            const std::string* text = other.table->find(key);
            if (text == nullptr || *text != value) continue;
            engine::Log::info(other.prefix + key + "</color> VALUE: " + value);
            ++lines;
        }
    }
    return lines;
}

}  // namespace

int ComparadorDeDiccionarios(const LanguageState& state, const TutorialDialogTables* tutorial) {
    const TextCatalog& c = state.catalog();
    int lines = comparePass(c.inGame(TableLanguage::English),
                            {{&state.inGameTextBase(), prefixFor("blue", "inGameText")},
                             {&c.inGame(TableLanguage::Russian), prefixFor("blue", "inGameTextRU")},
                             {&c.inGame(TableLanguage::French), prefixFor("blue", "inGameTextFR")},
                             {&c.inGame(TableLanguage::Portuguese), prefixFor("blue", "inGameTextPR")},
                             {&c.inGame(TableLanguage::Italian), prefixFor("blue", "inGameTextIT")},
                             {&c.inGame(TableLanguage::German), prefixFor("blue", "inGameTextDE")},
                             {&c.inGame(TableLanguage::Chinese), prefixFor("blue", "inGameTextZH")}});
    lines += comparePass(c.gui(TableLanguage::English),
                         {{&c.gui(TableLanguage::Spanish), prefixFor("green", "GUI_Texts")},
                          {&c.gui(TableLanguage::Russian), prefixFor("green", "GUI_Texts_RU")},
                          {&c.gui(TableLanguage::French), prefixFor("green", "GUI_Texts_FR")},
                          {&c.gui(TableLanguage::Portuguese), prefixFor("green", "GUI_Texts_PR")},
                          {&c.gui(TableLanguage::Italian), prefixFor("green", "GUI_Texts_IT")},
                          {&c.gui(TableLanguage::German), prefixFor("green", "GUI_Texts_DE")},
                          {&c.gui(TableLanguage::Chinese), prefixFor("green", "GUI_TextsZH")}});
    if (tutorial == nullptr || tutorial->eng == nullptr) {
        engine::Log::warning("ComparadorDeDiccionarios: no tutorial dialog tables bound, tutorial pass skipped");
        return lines;
    }
    lines += comparePass(*tutorial->eng, {{tutorial->esp, prefixFor("yellow", "tutorialTufsyDialogESP")},
                                          {tutorial->fr, prefixFor("yellow", "tutorialTufsyDialogFR")},
                                          {tutorial->de, prefixFor("yellow", "tutorialTufsyDialogDE")},
                                          {tutorial->it, prefixFor("yellow", "tutorialTufsyDialogIT")},
                                          {tutorial->pr, prefixFor("yellow", "tutorialTufsyDialogPR")},
                                          {tutorial->zh, prefixFor("yellow", "tutorialTufsyDialogZH")},
                                          {tutorial->ru, prefixFor("yellow", "tutorialTufsyDialogRU")}});
    return lines;
}

engine::Routine delayCompare(std::function<void()> check) {
    co_await engine::waitSeconds(2.0);
    if (check) check();
}

}  // namespace text
