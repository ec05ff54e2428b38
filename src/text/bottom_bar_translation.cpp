/*
 * Passes the bar's five captions to fillLabels in one call, each with its label handle, field
 * name, text key and the in-game lookup.
 */
#include "text/bottom_bar_translation.h"

#include "text/label_fill.h"

namespace text {

void BottomBarTranslation::start() {
    constexpr auto IG = Lookup::InGame;
    fillLabels("BottomBarTranslation",
               {{OpcionesText, "OpcionesText", "options_nb", IG},
                {MapasText, "MapasText", "maps_nb", IG},
                {VictoriasText, "VictoriasText", "victories_nb", IG},
                {ContestText, "ContestText", "contests_nb", IG},
                {AventuraText, "AventuraText", "adventure_nb", IG}});
}

}  // namespace text
