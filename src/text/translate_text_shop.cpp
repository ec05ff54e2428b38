/*
 * Hands the window's labels to fillLabels in a single call at start, each entry joining a handle,
 * that handle's name, a text key and the Interface lookup.
 */
#include "text/translate_text_shop.h"

#include "text/label_fill.h"

namespace text {

void TranslateTextShop::start() {
    constexpr auto GUI = Lookup::Interface;
    // The four numbered labels share one key; each handle still needs its own entry.
    fillLabels("TranslateTextShop",
               {{buyCoinsTitleLabel, "buyCoinsTitleLabel", "comprarmon", GUI},
                {mostBuyPackageLabel, "mostBuyPackageLabel", "mejorcompra", GUI},
                {unlimitedLifesLabel1, "unlimitedLifesLabel1", "vidasilimitadas", GUI},
                {unlimitedLifesLabel2, "unlimitedLifesLabel2", "vidasilimitadas", GUI},
                {unlimitedLifesLabel3, "unlimitedLifesLabel3", "vidasilimitadas", GUI},
                {unlimitedLifesLabel4, "unlimitedLifesLabel4", "vidasilimitadas", GUI},
                {lookVideosLabel, "lookVideosLabel", "miravideos", GUI},
                {lookVideosButton, "lookVideosButton", "vervideos", GUI}});
}

}  // namespace text
