#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"
#include "text/text_catalog.h"
#include "text/text_table.h"

namespace text {

// One text holder's language: the current code (`osLang`) and the tables it selects.
// Each holder (the controller's, the consent screen's and the loading screen's data
// base) owns one, with its own current language, over the shared immutable tables.
// Creating it runs the creation step: the language is chosen and applied at once, so no
// reader can ever see a holder without current tables.
class LanguageState final {
public:
    explicit LanguageState(std::shared_ptr<const TextCatalog> catalog = TextCatalog::shared());

    // The table side of a language step: chooses the language from "DefaultLanguage" and
    // "SelectedLanguage" (or the system language) and applies it. The voice set, the
    // tutorial dialog table and the achievement reload belong to the caller. Returns the
    // code now current.
    int languageStep();
    // Applies a code as it stands (English tables for a code no row names).
    void applyLanguage(int code);

    // The text of a key in the current in-game / interface table; nullptr when absent.
    // No fallback to another table or language, no log line.
    const std::string* getInGameText(std::string_view dataKey) const { return inGameTextBase_->find(dataKey); }
    const std::string* getGUI_Text(std::string_view dataKey) const { return GUI_TextsBase_->find(dataKey); }
    // The same, as a copy with none read as the empty text (for labels).
    std::string inGameTextOrEmpty(std::string_view dataKey) const;
    std::string guiTextOrEmpty(std::string_view dataKey) const;

    int osLang() const { return osLang_; }
    bool isSpanish() const { return osLang_ == lang::Spanish; }
    TableLanguage currentTables() const { return current_; }
    const TextTable& inGameTextBase() const { return *inGameTextBase_; }
    const TextTable& GUI_TextsBase() const { return *GUI_TextsBase_; }

    // Old tutorial tables: built Spanish, English after every language step.
    const TextTable& tutorialsData() const { return *tutorialsData_; }
    const TextTable& tutorialsDialog() const { return *tutorialsDialog_; }
    // Read by key like the other tables (the help texts of the old tower tutorial).
    const std::string* getTextForTutorial(std::string_view dataKey) const { return tutorialsData_->find(dataKey); }

    // Loading quips of the current language: Spanish only while the language is
    // Spanish (and until the first step), English otherwise.
    const std::vector<std::string>& options() const { return *options_; }

    const TextCatalog& catalog() const { return *catalog_; }
    const std::shared_ptr<const TextCatalog>& sharedCatalog() const { return catalog_; }

private:
    std::shared_ptr<const TextCatalog> catalog_;
    int osLang_ = 0;
    TableLanguage current_ = TableLanguage::English;
    const TextTable* inGameTextBase_ = nullptr;
    const TextTable* GUI_TextsBase_ = nullptr;
    const TextTable* tutorialsData_ = nullptr;
    const TextTable* tutorialsDialog_ = nullptr;
    const std::vector<std::string>* options_ = nullptr;
};

}  // namespace text
