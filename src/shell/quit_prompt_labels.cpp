/*
 * Fills three labels from one text source fetched in start, and stops before the first label when
 * there is none. A label that is not set is skipped without holding back the others.
 */
#include "shell/quit_prompt_labels.h"

#include "engine/core/log.h"
#include "text/controller_texts.h"

namespace shell {

void QuitPromptLabels::start() {
    const text::LanguageState* texts = text::ControllerTexts::current();
    if (texts == nullptr) {
        engine::Log::warning("QuitPromptLabels: no game controller texts, the quit prompt's labels are left as they are");
        return;
    }
    if (engine::Text* label = question.get()) label->setText(texts->guiTextOrEmpty("exitApp"));
    if (engine::Text* label = decline.get()) label->setText(texts->guiTextOrEmpty("continue"));
    if (engine::Text* label = confirm.get()) label->setText(texts->inGameTextOrEmpty("yes"));
}

}  // namespace shell
