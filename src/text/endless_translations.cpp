#include "text/endless_translations.h"

#include "text/label_fill.h"

namespace text {

void TranslateWinEndless::start() {
    const LanguageState* texts = fillerTexts("TranslateWinEndless");
    if (texts == nullptr) return;
    fillLabels("TranslateWinEndless", *texts,
               {{textoJugar, "textoJugar", "jugar", Lookup::Interface},
                {textoWindow, "textoWindow", "newEndless", Lookup::InGame}});
}

void EndlessTranslations::start() {
    const LanguageState* texts = fillerTexts("EndlessTranslations");
    if (texts == nullptr) return;
    fillLabels("EndlessTranslations", *texts,
               {{PowerUpsText, "PowerUpsText", "iniciar", Lookup::Interface},
                {buttonText, "buttonText", "jugar", Lookup::Interface}});
}

}  // namespace text
