/*
 * Writes the back label once at start; without a language state it logs a warning and keeps the
 * text the label already has.
 */
#include "text/dlc_translation.h"

#include "engine/core/log.h"
#include "text/controller_texts.h"

namespace text {

void DLCTranslation::start() {
    const LanguageState* texts = ControllerTexts::current();
    if (texts == nullptr) {
        engine::Log::warning("DLCTranslation: no game controller texts, back label left as it is");
        return;
    }
    if (engine::Text* label = GoBackText.get()) label->setText(texts->guiTextOrEmpty("regresarMapa"));
}

}  // namespace text
