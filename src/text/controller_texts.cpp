/*
 * Chooses where the language state comes from: a bound source wins, even when it returns null, and
 * otherwise the running level's data base is asked.
 */
#include "text/controller_texts.h"

#include <utility>

#include "game/data_base.h"
#include "game/running_level.h"

namespace text {
namespace {
// Built at first use, so an early bind finds it ready.
ControllerTexts::Source& slot() {
    static ControllerTexts::Source source;
    return source;
}

const LanguageState* runningLevelLanguage() {
    const game::DataBase* dataBase = game::runningLevelData();
    return dataBase != nullptr ? &dataBase->language : nullptr;
}
}  // namespace

const LanguageState* ControllerTexts::current() { return slot() ? slot()() : runningLevelLanguage(); }

void ControllerTexts::bind(Source source) { slot() = std::move(source); }

}  // namespace text
