#include "text/bottom_bar_translation.h"

#include "text/label_fill.h"

namespace text {

void BottomBarTranslation::start() {
    const LanguageState* texts = fillerTexts("BottomBarTranslation");
    if (texts == nullptr) return;
    constexpr auto IG = Lookup::InGame;
    fillLabels("BottomBarTranslation", *texts,
               {{OpcionesText, "OpcionesText", "options_nb", IG},
                {MapasText, "MapasText", "maps_nb", IG},
                {VictoriasText, "VictoriasText", "victories_nb", IG},
                {ContestText, "ContestText", "contests_nb", IG},
                {AventuraText, "AventuraText", "adventure_nb", IG}});
}

}  // namespace text
