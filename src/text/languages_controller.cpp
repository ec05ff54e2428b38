/*
 * Runs the language window from list to reload. setWindow builds the entries, a press on one comes
 * back through changeLanguage, which remembers the index and opens the confirmation, and
 * yesChangeLanguage stores that index and starts the reload. The pick lives only in internalIndex
 * until it is confirmed.
 */
#include "text/languages_controller.h"

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/prefs/prefs.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "shell/loading.h"
#include "shell/window_animation.h"
#include "text/language.h"
#include "text/languages_button.h"
#include "text/system_language.h"

namespace text {

// Parallel to availableLanguages: position i here is the code of name i there. As positions are
// stored as "SelectedLanguage", they must also match the indexes of kLanguageRows.
LanguagesController::LanguagesController() : SelectButton(kSelectButtonTemplate), lenguages{lang::English, lang::Spanish} {}

int LanguagesController::highlightedEntry(int defaultLanguage, int selectedLanguage, int deviceLanguage,
                                          const std::vector<int>& lenguages) {
    // Returned unchecked: a stored 5 with two entries highlights none.
    if (defaultLanguage != 0) return selectedLanguage;
    int entry = 0;
    for (std::size_t i = 0; i < lenguages.size(); ++i) {
        // With codes 10 and 34, a device code of 34 gives entry 1, while 14 matches nothing and
        // leaves 0.
        if (lenguages[i] == deviceLanguage) entry = static_cast<int>(i);
    }
    return entry;
}

void LanguagesController::setWindow() {
    if (alreadyShowed) return;
    // Set before the list is built, so a later call does not add a second set of entries, nor
    // retry a build that stopped early.
    alreadyShowed = true;
    selectedIdiom = highlightedEntry(engine::prefs().getInt("DefaultLanguage", 0),
                                     engine::prefs().getInt("SelectedLanguage", 0), SystemLanguage::code(), lenguages);
    engine::GameObject* list = scrollView.get();
    if (list == nullptr) {
        engine::Log::warning("LanguagesController: no scrollView, the language list is not built");
        return;
    }
    for (std::size_t i = 0; i < availableLanguages.size(); ++i) {
        engine::GameObject* entryObject = engine::Prefabs::instantiate(SelectButton, &list->transform());
        LanguagesButton* entry = entryObject != nullptr ? entryObject->getComponent<LanguagesButton>() : nullptr;
        if (entry == nullptr) {
            engine::Log::warning("LanguagesController: the template \"" + SelectButton + "\" gives no language entry");
            // An instance without the LanguagesButton component is removed, and the loop ends
            // because the remaining entries would use the same template.
            if (entryObject != nullptr) engine::GameObject::destroy(entryObject);
            return;
        }
        const int index = static_cast<int>(i);
        entryObject->setName("LanguageEntry" + std::to_string(index));
        if (engine::Text* name = entry->lengText.get()) name->setText(availableLanguages[i]);
        entry->windowLaun = this;
        entry->index = index;
        if (index == selectedIdiom) {
            if (engine::GameObject* mark = entry->selectedElement.get()) mark->setActive(true);
        }
    }
}

void LanguagesController::changeLanguage(int index) {
    // A second pick before the confirmation replaces the first.
    internalIndex = index;
    if (shell::WindowAnimation* confirm = areyouSureWindoiw.get()) {
        confirm->ShowWindow();
    } else {
        engine::Log::warning("LanguagesController: no confirmation window");
    }
}

void LanguagesController::yesChangeLanguage() {
    // chooseLanguageCode ignores the stored index while this is 0, so it must become nonzero for
    // the pick to count.
    if (engine::prefs().getInt("DefaultLanguage", 0) == 0) engine::prefs().setInt("DefaultLanguage", 1);
    // Stored before updateLang and the reload, so a language step from here on reads the new
    // index.
    engine::prefs().setInt("SelectedLanguage", internalIndex);
    game::GameControll* controller = game::GameControll::instance();
    game::DataBase* dataBase = controller != nullptr ? controller->dataBase.get() : nullptr;
    if (dataBase != nullptr) {
        dataBase->updateLang();
    } else {
        // Stored all the same: the reload below makes the choice current.
        engine::Log::warning("LanguagesController: no game controller data base, the language is applied at the reload");
    }
    engine::GameObject* overlay = loadingwin.get();
    shell::Loading* loading = overlay != nullptr ? overlay->getComponent<shell::Loading>() : nullptr;
    if (loading == nullptr) {
        engine::Log::warning("LanguagesController: no loading window, the map is not loaded again");
        return;
    }
    overlay->setActive(true);
    loading->click();
}

}  // namespace text
