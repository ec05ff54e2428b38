/*
 * Guards the text tables against missing or altered entries. The key lists below are looked up
 * through a LanguageState built for English and for Spanish, the way the game asks for its texts.
 * The remaining tests check the tables' sizes and single texts where exact blanks or wording
 * matter. Some of those read the shared catalog directly, which needs no language setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "text/language_state.h"
#include "text/system_language.h"

// Every key the other screens and systems name resolves, in the table they ask, in
// English and in Spanish.
namespace {

using text::LanguageState;

// These keys are asked of the in-game table only. A screen that starts using a new in-game key
// needs it added here, since nothing collects the keys from the code.
const std::vector<std::string> kInGameKeysUsed = {
    // Result saving and lose causes.
    "congratulationDef", "congratulationCon", "BBomb", "pool8", "voodieBallons", "NoMoves", "invasion", "timeOver",
    "noTroops",
    // Pre-level boosters.
    "r_bombsArrows", "c_bombsArrow", "r_moves", "c_moves", "r_shield", "c_shield",
    // Social windows' label filler.
    "hScoreLabel", "friendLives", "continue", "conect", "sure", "yes", "noConect", "invite", "getGift2",
    "playFriends", "inviteFriends", "freeCoins", "errorConect", "noConect2", "conect2", "noConect3", "share",
    "getGift", "inbox", "send", "receive", "fr", "selectAll", "acept", "getGif2", "RateFun", "RateCal", "RateY",
    "RateN", "LeadClas", "LeadLevel", "LeadInvite",
    // Map screen labels.
    "help_opt", "DLC_ns", "upgradeWheel", "lastLvl", "policyBtn",
    // Small windows, store, endless offer.
    "conWait", "conLogin", "next", "n_store", "buy_ns", "St_Rookie", "St_Amateur", "St_Pro", "St_King",
    "St_Bundle1", "St_Bundle2", "St_Bundle3", "St_Bundle4", "prom", "Time_Hours", "newEndless",
    // Tutorials and map tutorials.
    "tapSkip", "Endless_b", "livesMail", "LifesTutorial", "tutorialShop1", "tutorialContest1", "tutorialBooster1",
    "tutorialBooster2", "tutorialStar2", "DLC_tutorial",
    // Consent and loading screens.
    "Halvo_PPTC_title", "Halvo_PPTC_welcome", "Halvo_PPTC_descP1", "Halvo_PPTC_descP2", "Halvo_PPTC_descP3",
    "PPTC_policyButton", "PPTC_termsButton", "Halvo_PPTC_cancel", "Halvo_PPTC_jugar_cancel", "Halvo_PPTC_accept",
    "Halvo_PPTC_jugar_accept", "policy",
    // Map, lives, events and contest.
    "Full_b", "hr", "days", "collect_A", "collect_B", "claim", "conRemainder", "conPlacement", "conVuvuzad",
    "conPlushies", "conPincushions", "conSafey_pins", "conArrows", "conYarn", "conRopes", "conBombs", "conFireworks",
    "conStars", "conUnstitched", "conArmored", "conPillow_makers"};

// These keys belong to the interface table. Some names, such as continue and days, also exist in
// the in-game table with an entry of their own, so each list must be checked against its own
// table.
const std::vector<std::string> kInterfaceKeysUsed = {"comprar", "continue", "oferta", "jugar", "nivel", "txtLevels",
                                                     "diasEvento", "eventReminder", "days", "notif1", "notif2",
                                                     "mejorcompra", "regresarMapa", "completo", "monedas"};

// The test compares the table's size with this list as well, so it must name each dialog key
// exactly once.
const std::vector<std::string> kOldTutorialDialogKeys = {
    "select1", "select2", "drag1",   "drain1", "coin1",   "time1",   "health1", "compass1", "freeze1", "freeze2",
    "reverse1", "reverse2", "push1", "push2",  "slow1",   "slow2",   "swap1",   "swap2",    "chain1",  "chain2",
    "archer1", "goblin1", "fauno1",  "fauno2", "spider1", "spider2", "nochar1", "nochar2",  "map1",    "map2"};

class TextTablesTest : public testing_support::EngineTest {};

// The parameter is the language index written to the preferences: 0 for English, 1 for Spanish.
class KeyCoverageTest : public testing_support::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    // The preferences must be in place before the test body builds its LanguageState, which picks
    // its language from them.
    void SetUp() override {
        engine::prefs().setInt("DefaultLanguage", 1);
        engine::prefs().setInt("SelectedLanguage", GetParam());
    }
};

TEST_P(KeyCoverageTest, EveryKeyOtherSystemsNameResolves) {
    LanguageState state;
    // Index 1 must lead to language code 34 and index 0 to code 10. With the wrong language the
    // lookups below could still pass while checking the wrong tables, so the test stops here.
    ASSERT_EQ(state.osLang(), GetParam() == 1 ? 34 : 10);
    for (const auto& key : kInGameKeysUsed) {
        const std::string* t = state.getInGameText(key);
        // A missing key gives a null pointer, which must not be read. A key that exists but has an
        // empty text is a separate failure, reported by the next check.
        ASSERT_NE(t, nullptr) << "in-game " << key;
        EXPECT_FALSE(t->empty()) << "in-game " << key;
    }
    for (const auto& key : kInterfaceKeysUsed) {
        const std::string* t = state.getGUI_Text(key);
        ASSERT_NE(t, nullptr) << "interface " << key;
        EXPECT_FALSE(t->empty()) << "interface " << key;
    }
    // The same size plus every listed key found means that the table holds these 30 keys and no
    // others.
    EXPECT_EQ(state.tutorialsDialog().size(), kOldTutorialDialogKeys.size());
    for (const auto& key : kOldTutorialDialogKeys) EXPECT_NE(state.tutorialsDialog().find(key), nullptr) << key;
    EXPECT_EQ(state.tutorialsData().size(), 18u);
    ASSERT_EQ(state.options().size(), 7u);
    for (const auto& quip : state.options()) EXPECT_FALSE(quip.empty());
    // Each achievement has two keys, the description and the title ending in _t, so this makes 104
    // lookups: Achivement_1 and Achivement_1_t up to Achivement_52 and Achivement_52_t.
    for (int n = 1; n <= 52; ++n) {
        EXPECT_NE(state.getInGameText("Achivement_" + std::to_string(n)), nullptr) << n;
        EXPECT_NE(state.getInGameText("Achivement_" + std::to_string(n) + "_t"), nullptr) << n;
    }
    // Windows read the level number back as the second word of these labels.
    for (const std::string* word : {state.getInGameText("LeadLevel"), state.getGUI_Text("nivel")})
        EXPECT_EQ(word->find(' '), std::string::npos) << *word;
}

// Runs the coverage test once for each index and puts the language's name into the test name, so a
// failure shows at once which language lacks a key.
INSTANTIATE_TEST_SUITE_P(EnglishAndSpanish, KeyCoverageTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "Spanish" : "English"; });

// All languages are expected to have the same number of texts, with two exceptions: Hindi has 361
// in-game texts instead of 396, and English has 75 interface texts instead of 64. A key added to
// one language only breaks the count for that language's index.
TEST_F(TextTablesTest, TableSizesMatchTheirKeyLists) {
    const auto& catalog = *text::TextCatalog::shared();
    for (int i = 0; i < text::kTableLanguageCount; ++i) {
        auto lang = static_cast<text::TableLanguage>(i);
        const bool hindi = lang == text::TableLanguage::Hindi, english = lang == text::TableLanguage::English;
        EXPECT_EQ(catalog.inGame(lang).size(), hindi ? 361u : 396u) << i;
        EXPECT_EQ(catalog.gui(lang).size(), english ? 75u : 64u) << i;
    }
    EXPECT_EQ(catalog.entryCount(), 5146u);
}

// One expected text: the language index to select, the table to ask (true for the interface table,
// false for the in-game one), the key, and the exact text.
struct BlankCase {
    int selected;
    bool interface;
    const char* key;
    const char* text;
};

// Many texts begin or end with a blank, such as "Level " and " days left", and a few have two
// blanks in the middle. Trimming or collapsing blanks while the tables are loaded or edited would
// fail here, because the whole string is compared.
TEST_F(TextTablesTest, SignificantBlanksComeBackUnchanged) {
    const BlankCase cases[] = {
        {0, false, "status", "Level "},
        {0, false, "victory", "Level complete "},
        {0, false, "days", " days left"},
        {0, false, "vacuumClnr", "Wand "},
        {0, false, "getFollow", "Follow Us and get "},
        {0, false, "Achivement_27", "Knockdown  10 cats"},
        {0, false, "ShareD2", " points and "},
        {0, true, "eventReminder", "Just "},
        {0, true, "eventReminderDays", " left"},
        {0, true, "tournamentNotif2", "Join the tournament and make it to the top. "},
        {1, false, "status", "Nivel "},
        {1, false, "n_store", "Tienda "},
        {1, false, "days", " días"},
        {1, false, "c_moves", "¡Comienza con 5 movimientos extra! "},
        {1, false, "c_row", "Haz volar una fila de cojines "},
        {1, false, "PPTC_accept", "Acepto politica de privacidad y  terminos y condiciones"},
        {1, false, "Achivement_50", "Terminal el nivel 700"},
        {1, true, "eventReminder", "Sólo quedan "},
        {1, true, "eventReminderDays", " días"},
    };
    engine::prefs().setInt("DefaultLanguage", 1);
    for (const auto& c : cases) {
        engine::prefs().setInt("SelectedLanguage", c.selected);
        // A new state is built for every case, after the preference is written, so that each case
        // gets its own language.
        LanguageState state;
        const std::string* t = c.interface ? state.getGUI_Text(c.key) : state.getInGameText(c.key);
        ASSERT_NE(t, nullptr) << c.key;
        EXPECT_EQ(*t, c.text) << c.key;
    }
}

// Some Spanish entries are meant to equal the English ones, so a translation pass that fills them
// in would be a change. Others are pinned to their Spanish wording, accents included.
TEST_F(TextTablesTest, SpanishKeepsTheEnglishNamesAndLabelsItShould) {
    const auto& catalog = *text::TextCatalog::shared();
    const auto& es = catalog.inGame(text::TableLanguage::Spanish);
    const auto& en = catalog.inGame(text::TableLanguage::English);
    // The lookups return pointers, so the stars make this a comparison of texts and not of
    // addresses.
    for (const char* key :
         {"c_Clocks", "cMode", "c_Coins2", "PPTC_subTitle", "r_plane", "r_shield", "r_driller", "nameTNT", "nameDrill"})
        EXPECT_EQ(*es.find(key), *en.find(key)) << key;
    EXPECT_EQ(*es.find("Achivement_12"), "Usa 4 o más power ups en un nivel");
    EXPECT_EQ(*es.find("Achivement_12_t"), "Usa 4 o más power ups en un nivel");
    EXPECT_EQ(*es.find("Achivement_25_t"), "Camino al éxito");
    EXPECT_EQ(*es.find("Achivement_46_t"), "Vamos al casino");
    EXPECT_EQ(*es.find("Achivement_10_t"), "Brannoch estaría orgulloso");
    EXPECT_EQ(*es.find("invasion"), "¡Un gato llegó a la cima!");
    // The 27 consent, store and code texts stay English in the eight other full tables.
    for (auto lang : {text::TableLanguage::French, text::TableLanguage::German, text::TableLanguage::Japanese})
        for (const char* key : {"Halvo_PPTC_title", "store_NoAds_Title", "Code_Exp"})
            EXPECT_EQ(*catalog.inGame(lang).find(key), *en.find(key)) << key;
}

}  // namespace
