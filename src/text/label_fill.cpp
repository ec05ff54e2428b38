/*
 * Fills labels from a language's tables. The short fillLabels fetches the controller's texts
 * through fillerTexts and passes them to the long one, which resolves each row's handle and writes
 * what lookUp returns. Callers with a LanguageState of their own use the long form directly, with
 * no controller needed.
 */
#include "text/label_fill.h"

#include <string>

#include "engine/core/log.h"
#include "text/controller_texts.h"

namespace text {

const LanguageState* fillerTexts(std::string_view filler) {
    const LanguageState* texts = ControllerTexts::current();
    if (texts == nullptr) {
        engine::Log::warning(std::string(filler) + ": no game controller texts, labels left as they are");
    }
    return texts;
}

std::string lookUp(const LanguageState& texts, Lookup lookup, std::string_view key) {
    return lookup == Lookup::InGame ? texts.inGameTextOrEmpty(key) : texts.guiTextOrEmpty(key);
}

void fillLabels(std::string_view filler, const LanguageState& texts, std::initializer_list<LabelRow> rows) {
    for (const LabelRow& row : rows) {
        engine::Text* label = row.label.get();
        if (label == nullptr) {
            if (row.presence == Presence::Required) {
                engine::Log::warning(std::string(filler) + ": label " + std::string(row.field) +
                                     " is not set; skipped");
            }
            // An unset optional label is passed over silently; only a required one reaches the
            // log.
            continue;
        }
        label->setText(lookUp(texts, row.lookup, row.key));
    }
}

void fillLabels(std::string_view filler, std::initializer_list<LabelRow> rows) {
    if (const LanguageState* texts = fillerTexts(filler)) fillLabels(filler, *texts, rows);
}

}  // namespace text
