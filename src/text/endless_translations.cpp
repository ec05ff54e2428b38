/*
 * Fills the labels of two components at their start through fillLabels; only the window text uses
 * the in-game lookup, the other three the interface one.
 */
#include "text/endless_translations.h"

#include "text/label_fill.h"

namespace text {

void TranslateWinEndless::start() {
    fillLabels("TranslateWinEndless",
               {{textoJugar, "textoJugar", "jugar", Lookup::Interface},
                {textoWindow, "textoWindow", "newEndless", Lookup::InGame}});
}

void EndlessTranslations::start() {
    fillLabels("EndlessTranslations",
               {{PowerUpsText, "PowerUpsText", "iniciar", Lookup::Interface},
                {buttonText, "buttonText", "jugar", Lookup::Interface}});
}

}  // namespace text
