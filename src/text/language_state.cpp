/*
 * Selects the current tables of a text holder: languageStep picks a code from the preferences, and
 * applyLanguage points the holder at that language's tables in the catalog. The pointers borrow
 * from the catalog, which the holder keeps alive through its shared pointer.
 */
#include "text/language_state.h"

#include "engine/prefs/prefs.h"
#include "text/system_language.h"

namespace text {

LanguageState::LanguageState(std::shared_ptr<const TextCatalog> catalog) : catalog_(std::move(catalog)) {
    // The default argument covers only an omitted catalog; this covers an explicit null.
    if (!catalog_) catalog_ = TextCatalog::shared();
    tutorialsData_ = &catalog_->oldTutorialHelpSpanish();
    tutorialsDialog_ = &catalog_->oldTutorialDialogSpanish();
    // Needs a value before languageStep, since applyLanguage leaves it alone for Spanish.
    options_ = &catalog_->quipsSpanish();
    languageStep();
}

int LanguageState::languageStep() {
    const auto& store = engine::prefs();
    int code = chooseLanguageCode(osLang_, store.getInt("DefaultLanguage", 0), store.getInt("SelectedLanguage", 0),
                                  SystemLanguage::isSpanish());
    applyLanguage(code);
    return osLang_;
}

void LanguageState::applyLanguage(int code) {
    // An unknown code is kept as given: 99 stays in osLang_ while the tables are English's.
    osLang_ = code;
    current_ = rowForCode(code).tables;
    inGameTextBase_ = &catalog_->inGame(current_);
    GUI_TextsBase_ = &catalog_->gui(current_);
    tutorialsData_ = &catalog_->oldTutorialHelpEnglish();
    tutorialsDialog_ = &catalog_->oldTutorialDialogEnglish();
    if (code != lang::Spanish) options_ = &catalog_->quipsEnglish();
}

std::string LanguageState::inGameTextOrEmpty(std::string_view dataKey) const {
    const std::string* t = getInGameText(dataKey);
    return t ? *t : std::string();
}

std::string LanguageState::guiTextOrEmpty(std::string_view dataKey) const {
    const std::string* t = getGUI_Text(dataKey);
    return t ? *t : std::string();
}

}  // namespace text
