#include "text/controller_texts.h"

#include <utility>

#include "game/data_base.h"
#include "game/game_controll.h"

namespace text {
namespace {
ControllerTexts::Source& slot() {
    static ControllerTexts::Source source;
    return source;
}

const LanguageState* runningController() {
    const game::GameControll* controller = game::GameControll::instance();
    if (controller == nullptr) return nullptr;
    const game::DataBase* dataBase = controller->dataBase.get();
    return dataBase != nullptr ? &dataBase->language : nullptr;
}
}  // namespace

const LanguageState* ControllerTexts::current() { return slot() ? slot()() : runningController(); }

void ControllerTexts::bind(Source source) { slot() = std::move(source); }

}  // namespace text
