/*
 * Fills a connection window's labels in up to two batches: first those that depend on the window's
 * kind, then the button every kind shares.
 */
#include "text/no_internet_translation.h"

#include "text/label_fill.h"

namespace text {

void NoInternetTranslation::start() {
    const LanguageState* texts = fillerTexts("NoInternetTranslation");
    if (texts == nullptr) return;
    constexpr auto IG = Lookup::InGame;
    // The kinds are tested in order, so with several flags set the first wins: wait, then error,
    // then login.
    if (isItWaitWindow) {
        fillLabels("NoInternetTranslation", *texts, {{descriptionText, "descriptionText", "conWait", IG}});
    } else if (isItErrorWindow) {
        fillLabels("NoInternetTranslation", *texts, {{descriptionText, "descriptionText", "errorConect", IG}});
    } else if (isItLoginWindow) {
        fillLabels("NoInternetTranslation", *texts,
                   {{descriptionText, "descriptionText", "conLogin", IG},
                    {LoginButtonText, "LoginButtonText", "conect2", IG}});
    }
    fillLabels("NoInternetTranslation", *texts, {{ButtonText, "ButtonText", "next", IG}});
}

}  // namespace text
