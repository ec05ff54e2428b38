/*
 * Checks a comparison that logs every key whose text in another table equals the English one. It
 * runs in passes, marked blue for in-game texts, green for interface texts and yellow for tutorial
 * dialogs; the caller supplies the tables of the last. The result is seen only in the log, so the
 * tests rebuild expected lines with line() and count the colour marks. The blue pass depends on
 * the current language, which must be stored before the state is built.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "support/engine_fixture.h"
#include "text/language_state.h"
#include "text/table_comparison.h"

namespace {

using text::TableLanguage;

class TableComparisonTest : public testing_support::EngineTest {
protected:
    void useLanguage(int index) {
        engine::prefs().setInt("DefaultLanguage", 1);
        engine::prefs().setInt("SelectedLanguage", index);
    }
    // Builds a complete log line as the comparison writes it, with its leading space. Every tag
    // and space counts, so a change to the logged format has to be made here as well.
    static std::string line(const char* colour, const char* table, const std::string& key, const std::string& text) {
        return std::string(" <color=") + colour + "> " + table + " </color> NT --> KEY: <color=red>" + key +
               "</color> VALUE: " + text;
    }
};

TEST_F(TableComparisonTest, EnglishCurrentLogsEveryEnglishEntryAgainstItself) {
    useLanguage(0);
    text::LanguageState state;
    text::ComparadorDeDiccionarios(state, nullptr);
    const auto& english = state.catalog().inGame(TableLanguage::English);
    // English compared with itself matches on every key, so the count equals the table size. The
    // counted text stops just before the key and therefore matches whichever key follows.
    EXPECT_EQ(log_.count(" <color=blue> inGameText </color> NT --> KEY: <color=red>"), int(english.size()));
    EXPECT_TRUE(log_.contains(line("blue", "inGameText", "pause", "Pause")));
}

TEST_F(TableComparisonTest, SpanishCurrentLogsOnlyTheEntriesSpanishRepeats) {
    useLanguage(1);
    text::LanguageState state;
    text::ComparadorDeDiccionarios(state, nullptr);
    const auto& english = state.catalog().inGame(TableLanguage::English);
    const auto& spanish = state.catalog().inGame(TableLanguage::Spanish);
    // The expected count is worked out from the tables, so editing their texts does not require a
    // new number here.
    int same = 0;
    // A key that Spanish lacks is not a repeat: find() gives null and the condition stops before
    // reading the text.
    for (const auto& [key, value] : english)
        if (const std::string* t = spanish.find(key); t && *t == value) ++same;
    // These bounds keep the count meaningful: with no repeats, or with nothing but repeats, the
    // test could not show that entries are told apart.
    EXPECT_GT(same, 0);
    EXPECT_LT(same, int(english.size()));
    EXPECT_EQ(log_.count(" <color=blue> inGameText </color> NT --> KEY: <color=red>"), same);
    EXPECT_TRUE(log_.contains(line("blue", "inGameText", "r_plane", "Vessaly")));
    EXPECT_FALSE(log_.contains(line("blue", "inGameText", "pause", "Pause")));
}

TEST_F(TableComparisonTest, IdenticalInterfaceTextIsLoggedWithItsPrefix) {
    text::LanguageState state;
    text::ComparadorDeDiccionarios(state, nullptr);
    EXPECT_EQ(log_.count(line("green", "GUI_Texts", "pkg", "Bundles")), 1);
    // English-only keys have no counterpart, so nothing is logged for them.
    EXPECT_FALSE(log_.contains("KEY: <color=red>dailyNotif1</color>"));
    // Japanese, Korean and Hindi take part in no pass.
    EXPECT_FALSE(log_.contains("inGameTextJAP"));
    EXPECT_FALSE(log_.contains("GUI_TextsHI"));
}

TEST_F(TableComparisonTest, TutorialPassLogsRepeatsAndNothingForMissingKeys) {
    text::LanguageState state;
    // Two lines are expected: hello is equal in Spanish, and bye differs there but is equal in
    // French. The key only has no counterpart in either, so it is not logged.
    const text::TextTable eng{{"hello", "Hello!"}, {"bye", "Bye"}, {"only", "Only English"}};
    const text::TextTable esp{{"hello", "Hello!"}, {"bye", "Adiós"}};
    const text::TextTable fr{{"bye", "Bye"}};
    text::TutorialDialogTables<text::TextTable> tutorial;
    // The struct holds pointers and not copies, so the tables must live until the comparison has
    // run.
    tutorial.eng = &eng;
    tutorial.esp = &esp;
    tutorial.fr = &fr;
    text::ComparadorDeDiccionarios(state, &tutorial);
    EXPECT_EQ(log_.count("<color=yellow>"), 2);
    EXPECT_TRUE(log_.contains(line("yellow", "tutorialTufsyDialogESP", "hello", "Hello!")));
    EXPECT_TRUE(log_.contains(line("yellow", "tutorialTufsyDialogFR", "bye", "Bye")));
    EXPECT_FALSE(log_.contains("<color=red>only</color>"));
}

TEST_F(TableComparisonTest, TutorialTablesKeptByCodeAreComparedWithoutStandIns) {
    using Dialog = std::map<std::string, std::string, std::less<>>;
    // The outer keys are language codes: 10 English, 34 Spanish, 22 Japanese. There is no entry
    // for 14, the French code.
    const std::map<int, Dialog> byCode{{10, {{"intro", "Welcome!"}, {"tap", "Tap here"}}},
                                       {34, {{"intro", "¡Bienvenido!"}, {"tap", "Tap here"}}},
                                       {22, {{"intro", "Welcome!"}}}};
    text::LanguageState state;
    auto tutorial = text::tutorialDialogTablesFrom(byCode);
    EXPECT_EQ(tutorial.fr, nullptr);  // no French table: skipped, not compared as English
    text::ComparadorDeDiccionarios(state, &tutorial);
    // The one line comes from tap, which Spanish repeats. The Japanese intro also equals the
    // English text, but it is not compared, so it adds nothing.
    EXPECT_EQ(log_.count("<color=yellow>"), 1);  // Japanese takes part in no pass
    EXPECT_TRUE(log_.contains(line("yellow", "tutorialTufsyDialogESP", "tap", "Tap here")));
}

TEST_F(TableComparisonTest, WithoutTutorialTablesTheThirdPassIsSkipped) {
    text::LanguageState state;
    // A null pointer skips just the tutorial pass, with a note in the log; the green mark shows
    // that the interface pass still ran.
    text::ComparadorDeDiccionarios(state, nullptr);
    EXPECT_TRUE(log_.contains("tutorial pass skipped"));
    EXPECT_FALSE(log_.contains("<color=yellow>"));
    EXPECT_TRUE(log_.contains("<color=green>"));
}

// A routine is started on a component, and an empty one is enough for that.
class Holder : public engine::Component {};

TEST_F(TableComparisonTest, DelayedCheckRunsOnceAfterTwoSeconds) {
    auto& object = engine::GameObject::create("DataBaseHolder");
    auto& holder = object.addComponent<Holder>();
    int runs = 0;
    // The callback refers to the local counter, so the routine must not run after this test has
    // ended.
    holder.startRoutine(text::delayCompare([&runs] { ++runs; }));
    // The checks bracket the delay: nothing has run at 1.9 seconds and one run has happened by
    // 2.1. The further 5 seconds would reveal a check that repeats.
    runFor(1.9);
    EXPECT_EQ(runs, 0);
    runFor(0.2);
    EXPECT_EQ(runs, 1);
    runFor(5.0);
    EXPECT_EQ(runs, 1);
}

}  // namespace
