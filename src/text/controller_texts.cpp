#include "text/controller_texts.h"

#include <utility>

namespace text {
namespace {
ControllerTexts::Source& slot() {
    static ControllerTexts::Source source;
    return source;
}
}  // namespace

const LanguageState* ControllerTexts::current() { return slot() ? slot()() : nullptr; }

void ControllerTexts::bind(Source source) { slot() = std::move(source); }

}  // namespace text
