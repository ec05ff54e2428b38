/*
 * Builds the shared, read-only text catalog from the compiled tables. The support address is
 * settled first, since it is then written into two texts of each language; after build returns,
 * holders see only a const catalog.
 */
#include "text/text_catalog.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace text {
namespace {

std::vector<std::string> quipList(const TextTableData& data) {
    std::vector<std::string> out;
    out.reserve(data.size);
    for (std::size_t i = 0; i < data.size; ++i) out.emplace_back(data.entries[i].text);
    return out;
}

// The tables hold the words before the address; the address is appended here so that
// no placeholder can ever reach a label.
void appendMail(TextTable& table, std::string_view key, const std::string& mail) {
    // The joined string is complete before set replaces the text that words points to. A table
    // without the key is left alone. Calling this twice on one table would append the address
    // twice.
    if (const std::string* words = table.find(key)) table.set(key, *words + mail);
}

}  // namespace

bool TextCatalog::usableMail(std::string_view address) {
    if (address.empty() || address.find('@') == std::string_view::npos) return false;
    // The unsigned type matters: as signed char, bytes from 0x80 up would be negative and fail the
    // blank test.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

TextSettings TextSettings::fromEnvironment() {
    TextSettings settings;
    // Only an empty value is ignored here; build checks the address itself and falls back to the
    // default.
    if (const char* mail = std::getenv("PLUMWICK_SUPPORT_MAIL"); mail != nullptr && mail[0] != '\0')
        settings.supportMail = mail;
    return settings;
}

std::shared_ptr<const TextCatalog> TextCatalog::build(const TextSettings& settings) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TextCatalog> catalog(new TextCatalog());
    catalog->supportMail_ = settings.supportMail;
    if (!usableMail(catalog->supportMail_)) {
        engine::Log::warning("Texts: support mail address \"" + catalog->supportMail_ +
                             "\" is not usable, using " + std::string(kDefaultSupportMail));
        catalog->supportMail_ = std::string(kDefaultSupportMail);
    }
    // Slot i must hold the language whose enum value is i, because the accessors index by that
    // value.
    for (int i = 0; i < kTableLanguageCount; ++i) {
        auto& inGame = catalog->inGame_[static_cast<std::size_t>(i)];
        auto& gui = catalog->gui_[static_cast<std::size_t>(i)];
        inGame = TextTable(data::kInGameTables[i]);
        gui = TextTable(data::kInterfaceTables[i]);
        appendMail(inGame, "help_opt", catalog->supportMail_);
        appendMail(gui, "sendMail", catalog->supportMail_);
    }
    catalog->quipsSpanish_ = quipList(data::kQuipsSpanish);
    catalog->quipsEnglish_ = quipList(data::kQuipsEnglish);
    catalog->dialogSpanish_ = TextTable(data::kOldTutorialDialogSpanish);
    catalog->dialogEnglish_ = TextTable(data::kOldTutorialDialogEnglish);
    catalog->helpSpanish_ = TextTable(data::kOldTutorialHelpSpanish);
    catalog->helpEnglish_ = TextTable(data::kOldTutorialHelpEnglish);
    return catalog;
}

std::shared_ptr<const TextCatalog> TextCatalog::shared() {
    // The environment is read at the first call only; later changes to it have no effect on this
    // copy.
    static const std::shared_ptr<const TextCatalog> catalog = build();
    return catalog;
}

std::size_t TextCatalog::entryCount() const {
    std::size_t n = quipsSpanish_.size() + quipsEnglish_.size() + dialogSpanish_.size() + dialogEnglish_.size() +
                    helpSpanish_.size() + helpEnglish_.size();
    for (const auto& t : inGame_) n += t.size();
    for (const auto& t : gui_) n += t.size();
    return n;
}

}  // namespace text
