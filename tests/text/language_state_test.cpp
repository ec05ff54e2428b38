/*
 * Exercises the choice of language and the lookups that depend on it. A LanguageState takes its
 * language from two stored preferences or, when DefaultLanguage does not enable them, from the
 * device locale, and turns it into a numeric code that goes with a set of tables. The choice is
 * made at construction and again on languageStep(), so preferences and locale have to be in place
 * before those calls. States share one catalog but each holds its own language.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "support/engine_fixture.h"
#include "text/language_state.h"
#include "text/system_language.h"

namespace {

using text::LanguageState;
using text::SystemLanguage;
using text::TableLanguage;

class LanguageStateTest : public testing_support::EngineTest {};

// Lies outside the values the cases store, including the negative index -5, so "not stored" can be
// told from a stored odd value.
constexpr int kAbsent = -1000;

struct ChoiceCase {
    const char* name;
    const char* locale;
    int defaultLanguage;  // kAbsent: not stored
    int selectedLanguage; // kAbsent: not stored
    // Can be 0, which is what an unusable index gives; the tables are then still the English ones.
    int expectedCode;
    TableLanguage expectedTables;
};

class LanguageChoiceTest : public LanguageStateTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, ChoosesTheTablesOfTheLanguage) {
    const auto& c = GetParam();
    // The override must exist before the state is constructed, since the constructor is what reads
    // the locale.
    SystemLanguage::ScopedOverride device(c.locale);
    // Skipping the write tests a preference that was never set, which is not the same as storing
    // 0.
    if (c.defaultLanguage != kAbsent) engine::prefs().setInt("DefaultLanguage", c.defaultLanguage);
    if (c.selectedLanguage != kAbsent) engine::prefs().setInt("SelectedLanguage", c.selectedLanguage);
    LanguageState state;
    EXPECT_EQ(state.osLang(), c.expectedCode);
    EXPECT_EQ(state.currentTables(), c.expectedTables);
    // Comparing addresses shows that the state hands out the catalog's own table and not a copy or
    // another table with equal texts.
    EXPECT_EQ(&state.inGameTextBase(), &state.catalog().inGame(c.expectedTables));
    EXPECT_EQ(&state.GUI_TextsBase(), &state.catalog().gui(c.expectedTables));
}

// The device rule knows only Spanish (34) and everything else (10), so a French device gets
// English tables, while index 2 with default 1 gives code 14 and the French ones. Once
// DefaultLanguage is 1 the device is no longer asked: index -5 on a Spanish device gives code 0
// and English tables, not 34.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{"SpanishDevice", "es_MX.UTF-8", kAbsent, kAbsent, 34, TableLanguage::Spanish},
                      ChoiceCase{"FrenchDevice", "fr_FR.UTF-8", kAbsent, kAbsent, 10, TableLanguage::English},
                      ChoiceCase{"PortugueseDevice", "pt_BR.UTF-8", kAbsent, kAbsent, 10, TableLanguage::English},
                      ChoiceCase{"IndexIgnoredWithoutDefault", "en_US.UTF-8", 0, 1, 10, TableLanguage::English},
                      ChoiceCase{"OutOfRangeIndexKeepsZero", "en_US.UTF-8", 1, 12, 0, TableLanguage::English},
                      ChoiceCase{"NegativeIndexKeepsZero", "es_ES.UTF-8", 1, -5, 0, TableLanguage::English},
                      ChoiceCase{"FrenchByIndex", "en_US.UTF-8", 1, 2, 14, TableLanguage::French},
                      ChoiceCase{"JapaneseByIndex", "es_ES.UTF-8", 1, 6, 22, TableLanguage::Japanese},
                      ChoiceCase{"KoreanByIndex", "", 1, 9, 23, TableLanguage::Korean},
                      ChoiceCase{"EnglishOnSpanishDevice", "es_ES.UTF-8", 1, 0, 10, TableLanguage::English}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is stored, so the device locale decides. Not every lookup follows it: interface texts,
// in-game texts and quips are Spanish, while both tutorial lookups give English.
TEST_F(LanguageStateTest, SpanishDeviceGetsSpanishTextsQuipsAndEnglishOldTutorial) {
    SystemLanguage::ScopedOverride device("es_ES.UTF-8");
    LanguageState state;
    // Lookups return a pointer that is null for an unknown key, so this stops the test before the
    // next line would dereference it.
    ASSERT_NE(state.getGUI_Text("jugar"), nullptr);
    EXPECT_EQ(*state.getGUI_Text("jugar"), "Jugar");
    EXPECT_EQ(*state.getInGameText("status"), "Nivel ");
    EXPECT_EQ(state.options().front(), "Barriendo bloques de la torre.");
    ASSERT_NE(state.tutorialsDialog().find("drag1"), nullptr);
    EXPECT_EQ(*state.tutorialsDialog().find("drag1"),
              "Drag the screen to the left or right to navigate through the tower.");
    EXPECT_EQ(*state.getTextForTutorial("tc21a"),
              "The Goblins can jump up to two blocks vertically and one horizontally.");
}

TEST_F(LanguageStateTest, JapaneseTablesTakeEnglishQuips) {
    engine::prefs().setInt("DefaultLanguage", 1);
    engine::prefs().setInt("SelectedLanguage", 6);
    LanguageState state;
    // Index 6 selects the Japanese tables, yet the quip list of a newly built state is the English
    // one.
    EXPECT_EQ(state.options().front(), "Sweeping blocks of the tower.");
}

TEST_F(LanguageStateTest, MissingKeyGivesNoTextAndEmptyTextStaysEmpty) {
    SystemLanguage::ScopedOverride device("C");
    // No SelectedLanguage is stored at this point, and the lookups below still work on the English
    // tables.
    engine::prefs().setInt("DefaultLanguage", 1);
    LanguageState english;
    EXPECT_EQ(english.getInGameText(""), nullptr);
    EXPECT_EQ(english.getInGameText("noSuchKey"), nullptr);
    EXPECT_EQ(english.getInGameText("Status"), nullptr);  // keys compare case included
    EXPECT_EQ(english.getGUI_Text("status"), nullptr);    // the two lookups never mix
    // This variant turns the null of an unknown key into an empty string, for callers that need a
    // text in every case.
    EXPECT_EQ(english.inGameTextOrEmpty("noSuchKey"), "");
    // Affects only the state built next. The earlier one keeps its English tables, which is why it
    // can still find dailyNotif1 below, while the Spanish lookup gives null and does not fall back
    // to English.
    engine::prefs().setInt("SelectedLanguage", 1);
    LanguageState spanish;
    EXPECT_EQ(spanish.getGUI_Text("dailyNotif1"), nullptr);
    EXPECT_EQ(*english.getGUI_Text("dailyNotif1"), "Claim your daily reward.");
}

TEST_F(LanguageStateTest, LanguageStepSwitchesLookupsButNotTextsAlreadyTaken) {
    SystemLanguage::ScopedOverride device("es_ES.UTF-8");
    LanguageState state;
    // A copy and a pointer into the Spanish table are both taken before the switch. Neither may
    // change, because a switch redirects later lookups and leaves the tables as they are.
    const std::string label = state.inGameTextOrEmpty("status");
    const std::string* stored = state.getInGameText("status");
    engine::prefs().setInt("DefaultLanguage", 1);
    engine::prefs().setInt("SelectedLanguage", 0);
    // The step returns the code now in force: default 1 and index 0 give 10, although the device
    // is Spanish.
    EXPECT_EQ(state.languageStep(), 10);
    EXPECT_EQ(*state.getInGameText("status"), "Level ");
    EXPECT_EQ(*state.getGUI_Text("regresarMapa"), "go back");
    EXPECT_EQ(label, "Nivel ");  // a label filled before the step keeps its text
    EXPECT_EQ(*stored, "Nivel ");  // and the Spanish table itself is untouched
    // Quips keep the list they held when the language returns to Spanish.
    engine::prefs().setInt("SelectedLanguage", 1);
    state.languageStep();
    EXPECT_EQ(*state.getGUI_Text("regresarMapa"), "Regresar");
    // The quips went from Spanish at construction to English at the first step. The second step
    // brings back the Spanish tables but does not replace the list, so its first line stays
    // English.
    EXPECT_EQ(state.options().front(), "Sweeping blocks of the tower.");
}

TEST_F(LanguageStateTest, HoldersKeepTheirOwnLanguageOverOneSharedCopy) {
    SystemLanguage::ScopedOverride device("es_ES.UTF-8");
    // Built while no preference is stored, so it takes 34 from the device and keeps it when the
    // preferences change. The second state is built after the change and gets 10.
    LanguageState consent;
    engine::prefs().setInt("DefaultLanguage", 1);
    engine::prefs().setInt("SelectedLanguage", 0);
    LanguageState controller;
    EXPECT_EQ(consent.osLang(), 34);
    EXPECT_EQ(controller.osLang(), 10);
    // Equal addresses show that the tables exist once, however many states use them.
    EXPECT_EQ(&consent.catalog(), &controller.catalog());
}

TEST_F(LanguageStateTest, HindiTablesLackTheConsentKeysAndHoldTheFlyTexts) {
    LanguageState state;
    state.applyLanguage(0);
    // The tables are reached by language through the catalog here, independent of the language the
    // state has chosen.
    const auto& hindi = state.catalog().inGame(TableLanguage::Hindi);
    // The exact count pins the table: adding or removing a Hindi entry means changing this number
    // too.
    EXPECT_EQ(hindi.size(), 361u);
    EXPECT_EQ(hindi.find("PPTC_title"), nullptr);
    EXPECT_EQ(hindi.find("Code_Out"), nullptr);
    ASSERT_NE(hindi.find("fly1"), nullptr);
    EXPECT_EQ(*hindi.find("fly1"), "The Fly will go from one pillow to another");
    EXPECT_EQ(state.catalog().inGame(TableLanguage::English).find("fly1"), nullptr);
    // An empty or blank text is still an entry, so find() gives a pointer to it; null is kept for
    // keys that are absent.
    EXPECT_EQ(*state.catalog().gui(TableLanguage::Hindi).find("eventReminder"), "");
    EXPECT_EQ(*state.catalog().gui(TableLanguage::Korean).find("eventReminderDays"), " ");
}

}  // namespace
