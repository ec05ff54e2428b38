#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell {
class WindowAnimation;
}

namespace text {

// The language window: a list of the offered languages, built the first time the window
// is prepared, with the current one highlighted; a pick asks for confirmation, and a
// confirmed pick is stored, made current and the map loaded again, so its labels fill
// themselves in the new language. The list index is also the stored code (0 English,
// 1 Spanish).
class LanguagesController : public engine::Component {
public:
    std::string SelectButton;  // the entry template's name
    engine::Handle<engine::GameObject> scrollView;
    std::vector<std::string> availableLanguages{"English", "Español"};
    std::vector<int> lenguages;  // the device language code of each entry
    bool alreadyShowed = false;
    engine::Handle<engine::GameObject> loadingwin;
    int selectedIdiom = 0;
    engine::Handle<shell::WindowAnimation> areyouSureWindoiw;
    int internalIndex = 0;

    LanguagesController();

    // Builds the list, once per window.
    void setWindow();
    // Keeps the pick and asks for confirmation.
    void changeLanguage(int index);
    // Stores the pick, makes it current and takes the player back to the map.
    void yesChangeLanguage();

    bool wantsUpdate() const override { return false; }

    // The entry shown as current: the stored pick once a language was confirmed, else the
    // entry of the device's language (0 when none matches).
    static int highlightedEntry(int defaultLanguage, int selectedLanguage, int deviceLanguage,
                                const std::vector<int>& lenguages);
};

}  // namespace text
