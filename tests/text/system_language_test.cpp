/*
 * Checks how the device language is found and reduced to a code. The locale comes from environment
 * variables, and its first two letters decide between 34 for Spanish and 10 for the rest. The
 * lookup takes a reader function, so the first test can supply variables from a map; the others
 * replace the locale through a scoped override.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "text/system_language.h"

namespace {

using text::SystemLanguage;

struct EnvCase {
    std::map<std::string, std::string> env;
    std::string locale;
    bool spanish;
};

TEST(SystemLanguageTest, FirstNonEmptyVariableDecides) {
    // LC_ALL and LC_MESSAGES go before LANG, and an empty value counts as unset: with LC_ALL empty
    // and LC_MESSAGES es_AR, the result is es_AR although LANG is en_GB. The comparison is
    // case-sensitive, so ES_es is not Spanish.
    const EnvCase cases[] = {
        {{{"LANG", "es_ES.UTF-8"}}, "es_ES.UTF-8", true},
        {{{"LANG", "C"}}, "C", false},
        {{}, "", false},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "es_AR.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "es_AR.UTF-8", true},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, "en_US.UTF-8", false},
        {{{"LANG", "est_EE"}}, "est_EE", true},  // the rule looks at the first two letters only
        {{{"LANG", "ES_es"}}, "ES_es", false},
    };
    for (const auto& c : cases) {
        // Behaves like getenv: null for an unset variable, otherwise a pointer to its text. That
        // text belongs to the case, which outlives the call.
        auto reader = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        const std::string locale = SystemLanguage::localeFrom(reader);
        EXPECT_EQ(locale, c.locale);
        EXPECT_EQ(SystemLanguage::isSpanishLocale(locale), c.spanish) << locale;
    }
}

TEST(SystemLanguageTest, OverrideReplacesTheDeviceLanguage) {
    {
        // The braces end each override before the next begins, so two are never active together.
        SystemLanguage::ScopedOverride device("es_ES.UTF-8");
        EXPECT_TRUE(SystemLanguage::isSpanish());
        EXPECT_EQ(SystemLanguage::code(), 34);
    }
    {
        SystemLanguage::ScopedOverride device("C");
        EXPECT_EQ(SystemLanguage::code(), 10);
    }
    // An empty locale counts as not Spanish and gives 10.
    SystemLanguage::ScopedOverride device("");
    EXPECT_EQ(SystemLanguage::code(), 10);
    EXPECT_FALSE(SystemLanguage::isJapaneseOrKorean());
}

TEST(SystemLanguageTest, JapaneseAndKoreanDevicesAreToldApartForNumberOrder) {
    for (const char* locale : {"ja_JP.UTF-8", "ko_KR.UTF-8"}) {
        SystemLanguage::ScopedOverride device(locale);
        // One answer covers both languages, so it does not say which of the two the device uses.
        EXPECT_TRUE(SystemLanguage::isJapaneseOrKorean()) << locale;
        EXPECT_EQ(SystemLanguage::code(), 10) << locale;  // the tables still follow the Spanish/English rule
    }
    SystemLanguage::ScopedOverride device("es_ES.UTF-8");
    EXPECT_FALSE(SystemLanguage::isJapaneseOrKorean());
}

}  // namespace
