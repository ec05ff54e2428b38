#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_data.h"
#include "text/text_table.h"

namespace text {

// The support address that "help_opt" and "sendMail" name, the same in every language.
inline constexpr std::string_view kDefaultSupportMail = "support@plumwick.game";

struct TextSettings {
    std::string supportMail{kDefaultSupportMail};

    // The default, or $PLUMWICK_SUPPORT_MAIL when it is set to a usable address.
    static TextSettings fromEnvironment();
};

// Every built-in text table of the game, built once and never changed: the in-game and
// interface tables of the eleven languages, the loading quips and the old tutorial
// tables. Holders share one copy and keep only their own current language.
class TextCatalog final {
public:
    static constexpr int kQuipCount = 7;

    // Builds the tables. An unusable support address (empty, with blanks, without "@")
    // is replaced by the default, with a log line.
    static std::shared_ptr<const TextCatalog> build(const TextSettings& settings = TextSettings::fromEnvironment());
    // The copy every holder uses by default, built on first use.
    static std::shared_ptr<const TextCatalog> shared();

    const TextTable& inGame(TableLanguage language) const { return inGame_[index(language)]; }
    const TextTable& gui(TableLanguage language) const { return gui_[index(language)]; }
    const std::vector<std::string>& quipsSpanish() const { return quipsSpanish_; }
    const std::vector<std::string>& quipsEnglish() const { return quipsEnglish_; }
    const TextTable& oldTutorialDialogSpanish() const { return dialogSpanish_; }
    const TextTable& oldTutorialDialogEnglish() const { return dialogEnglish_; }
    const TextTable& oldTutorialHelpSpanish() const { return helpSpanish_; }
    const TextTable& oldTutorialHelpEnglish() const { return helpEnglish_; }
    const std::string& supportMail() const { return supportMail_; }

    // Entries over every table and array (5,146 with the shipped data).
    std::size_t entryCount() const;

    static bool usableMail(std::string_view address);

private:
    TextCatalog() = default;
    static std::size_t index(TableLanguage language) { return static_cast<std::size_t>(language); }

    std::array<TextTable, kTableLanguageCount> inGame_;
    std::array<TextTable, kTableLanguageCount> gui_;
    std::vector<std::string> quipsSpanish_;
    std::vector<std::string> quipsEnglish_;
    TextTable dialogSpanish_, dialogEnglish_, helpSpanish_, helpEnglish_;
    std::string supportMail_;
};

}  // namespace text
