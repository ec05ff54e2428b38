/*
 * Writes texts from the controller's current language table into a list of label and key pairs.
 * The table is fetched again on each fill, so a later fill picks up both changed keys and a
 * changed language.
 */
#include "text/text_translate.h"

#include "engine/core/log.h"
#include "text/controller_texts.h"

namespace text {

void TextTranslate::start() { translate(); }

void TextTranslate::translate() {
    const LanguageState* texts = ControllerTexts::current();
    if (texts == nullptr) {
        engine::Log::warning("TextTranslate: no game controller texts, labels left as they are");
        return;
    }
    for (auto& pair : translatableObjects) {
        // A pair whose label is gone is skipped, so the pairs after it are still filled.
        engine::Text* label = pair.textObject.get();
        if (label == nullptr) continue;
        label->setText(texts->inGameTextOrEmpty(pair.dbkey));
    }
}

void TextTranslate::ChangeKeyAt(int index, const std::string& key) {
    if (index < 0 || index >= static_cast<int>(translatableObjects.size())) {
        engine::Log::warning("TextTranslate.ChangeKeyAt: no pair at index " + std::to_string(index));
        return;
    }
    translatableObjects[static_cast<std::size_t>(index)].dbkey = key;
}

}  // namespace text
