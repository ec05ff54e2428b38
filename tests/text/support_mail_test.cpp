/*
 * Checks that the support address given in TextSettings appears in the texts of a built catalog,
 * and that an unusable address is replaced by the default. The address is passed to
 * TextCatalog::build(), so each case builds its own catalog and reads the result from its tables.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "text/text_catalog.h"

namespace {

using text::TableLanguage;
using text::TextCatalog;
using text::TextSettings;

TEST(SupportMailTest, HelpLineAndSendLabelNameTheConfiguredAddress) {
    auto catalog = TextCatalog::build(TextSettings{"help@example.org"});
    EXPECT_EQ(*catalog->inGame(TableLanguage::English).find("help_opt"), "Need help? contact us:  help@example.org");
    EXPECT_EQ(*catalog->inGame(TableLanguage::Spanish).find("help_opt"),
              "¿Necesitas ayuda? contactanos: help@example.org");
    EXPECT_EQ(*catalog->gui(TableLanguage::English).find("sendMail"), "Send to help@example.org");
    EXPECT_EQ(*catalog->gui(TableLanguage::Spanish).find("sendMail"), "Enviar a help@example.org");
    // For all languages only the presence of the address is checked, not the wording. The cast
    // relies on the enum values running from 0 without gaps; the streamed index names the language
    // that failed.
    for (int i = 0; i < text::kTableLanguageCount; ++i) {
        auto lang = static_cast<TableLanguage>(i);
        EXPECT_NE(catalog->gui(lang).find("sendMail")->find("help@example.org"), std::string::npos) << i;
        EXPECT_NE(catalog->inGame(lang).find("help_opt")->find("help@example.org"), std::string::npos) << i;
    }
}

TEST(SupportMailTest, UnusableAddressFallsBackToTheDefaultWithALogLine) {
    // Each value fails differently: empty, without an at sign, with a space, and with a tab.
    for (const char* bad : {"", "no-at-sign", "two words@example.org", "tab\t@x"}) {
        // Created before the build so that it catches the line, and anew for each address so that
        // an earlier line cannot satisfy a later check.
        testing_support::LogCapture log;
        auto catalog = TextCatalog::build(TextSettings{bad});
        EXPECT_EQ(catalog->supportMail(), text::kDefaultSupportMail) << bad;
        EXPECT_TRUE(log.contains("support mail address")) << bad;
        EXPECT_EQ(*catalog->gui(TableLanguage::English).find("sendMail"),
                  "Send to " + std::string(text::kDefaultSupportMail));
    }
}

}  // namespace
