// The label fillers: each writes its labels once, at its first start, from the table its
// key names, in the language current then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "services/play_fab_manager.h"
#include "support/engine_fixture.h"
#include "text/bottom_bar_translation.h"
#include "text/controller_texts.h"
#include "text/endless_translations.h"
#include "text/fb_text_translate.h"
#include "text/label_fill.h"
#include "text/language_state.h"
#include "text/load_text_map.h"
#include "text/no_internet_translation.h"
#include "text/own_label_fillers.h"
#include "text/translate_text_shop.h"
#include "text/translationstore.h"

namespace {

using engine::GameObject;
using Label = engine::Handle<engine::Text>;
using text::Lookup;

// One label of a filler and the text it should get. The field is a pointer to member, so a single
// check can set any label of any filler class: {&F::jugarEvent, "jugarEvent", "jugar", GUI} puts a
// label into jugarEvent and expects the interface text of jugar.
template <class Filler>
struct Row {
    Label Filler::*field;
    // Names the label's game object and the trace, so a failure points to its row.
    const char* name;
    const char* key;
    // The table matters as much as the key, because names such as continue and days exist in both
    // the interface and the in-game table.
    Lookup lookup;
};

// Binds a LanguageState of its own as the source of texts, so the fillers can be tested without a
// running game controller. Tests pick a language, create a filler, attach labels and then step the
// engine, which lets the filler start.
class LabelFillers : public testing_support::EngineTest {
protected:
    // Index 1 selects Spanish and any other index English. The bound state already exists when a
    // test calls this, so it is switched in place in addition to setting the preferences.
    void useLanguage(int index) {
        engine::prefs().setInt("DefaultLanguage", 1);
        engine::prefs().setInt("SelectedLanguage", index);
        texts_.applyLanguage(index == 1 ? text::lang::Spanish : text::lang::English);
    }
    // Creates a label on an object of its own. The initial text acts as a marker: if it is still
    // there after a step, the filler did not write to the label.
    engine::Text& label(const std::string& name, const std::string& initial = "scene text") {
        auto& t = GameObject::create(name).addComponent<engine::Text>();
        t.setText(initial);
        return t;
    }
    // Looks the text up in the same state that the fillers read, so the result follows the
    // language chosen last. Call it after useLanguage.
    std::string expected(Lookup lookup, const char* key) const { return text::lookUp(texts_, lookup, key); }

    // Builds the filler with a label on every row, lets it start, and checks each label
    // against the row's key in both languages.
    template <class Filler>
    void expectTable(const std::vector<Row<Filler>>& rows, const std::function<void(Filler&)>& setUp = nullptr) {
        // Each pass creates a new filler with new labels, since a filler writes only at its first
        // start and would not follow the change of language.
        for (int language : {0, 1}) {
            SCOPED_TRACE(language == 0 ? "English" : "Spanish");
            useLanguage(language);
            auto& filler = GameObject::create("Filler").addComponent<Filler>();
            // The hook runs before the labels are attached and before the filler starts, so it can
            // set fields that the start depends on.
            if (setUp) setUp(filler);
            std::vector<engine::Text*> labels;
            for (const Row<Filler>& row : rows) {
                engine::Text& l = label(row.name);
                // Attaching the labels after adding the component works because the fill waits for
                // the filler's start, which comes with the step below. A label attached after that
                // step would stay unfilled.
                filler.*(row.field) = &l;
                labels.push_back(&l);
            }
            step();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(rows[i].name);
                const std::string want = expected(rows[i].lookup, rows[i].key);
                // A key without a text empties its label, so a misspelt key would make both sides
                // of the next comparison empty and equal. This check catches that.
                EXPECT_FALSE(want.empty()) << "key " << rows[i].key << " has no text";
                EXPECT_EQ(labels[i]->text(), want);
            }
            // A required label left out of the rows would be logged as not set, so this also shows
            // that the rows cover each label the filler insists on.
            EXPECT_FALSE(log_.contains("is not set"));
        }
    }

    // The order of these two members matters: the binding refers to texts_, so texts_ must be
    // built before it and destroyed after it.
    text::LanguageState texts_;
    text::ControllerTexts::ScopedBinding bind_{texts_};
};

// Short names that keep the rows below readable.
constexpr Lookup GUI = Lookup::Interface;
constexpr Lookup IG = Lookup::InGame;

// Several labels may share one text: jugar, jugarEvent and jugarReminder all use the key jugar.
// The ConnectToFB row expects conect2, the text shown while the back end is logged out, so it
// depends on no other test leaving the login state set.
TEST_F(LabelFillers, LoadTextMapFillsEveryLabelFromItsTable) {
    using F = text::LoadTextMap;
    expectTable<F>({{&F::followUsText, "followUsText", "followus", GUI},
                    {&F::jugar, "jugar", "jugar", GUI},
                    {&F::jugarEvent, "jugarEvent", "jugar", GUI},
                    {&F::jugarReminder, "jugarReminder", "jugar", GUI},
                    {&F::comprarvida, "comprarvida", "comprarvid", GUI},
                    {&F::tiempoVida, "tiempoVida", "tiempovida", GUI},
                    {&F::ajustes, "ajustes", "ajustes", GUI},
                    {&F::Helptext, "Helptext", "help_opt", IG},
                    {&F::nivel, "nivel", "nivel", GUI},
                    {&F::objetivos, "objetivos", "objetivos", GUI},
                    {&F::iniciarCon, "iniciarCon", "iniciar", GUI},
                    {&F::iniciarConEndless, "iniciarConEndless", "iniciar", GUI},
                    {&F::videoAdbtn, "videoAdbtn", "videoAd", GUI},
                    {&F::storeDclText, "storeDclText", "DLC_ns", IG},
                    {&F::storeRouletteText, "storeRouletteText", "upgradeWheel", IG},
                    {&F::mundosTittle, "mundosTittle", "mundos", GUI},
                    {&F::enviarVidas, "enviarVidas", "enviarVida", GUI},
                    {&F::eventWin, "eventWin", "eventWin", GUI},
                    {&F::claimDLC, "claimDLC", "claimDLC", GUI},
                    {&F::textDLC, "textDLC", "textDLC", GUI},
                    {&F::ContinuarJugando, "ContinuarJugando", "continue", GUI},
                    {&F::btnContinueClaim, "btnContinueClaim", "continue", GUI},
                    {&F::SalirJuego, "SalirJuego", "exitApp", GUI},
                    {&F::exitApp, "exitApp", "exitApp", GUI},
                    {&F::ultimoNivel, "ultimoNivel", "lastLvl", IG},
                    {&F::Escudo, "Escudo", "r_shield", IG},
                    {&F::movimientosExtra, "movimientosExtra", "r_moves", IG},
                    {&F::FlechaBomba, "FlechaBomba", "r_bombsArrows", IG},
                    {&F::policy, "policy", "policyBtn", IG},
                    {&F::policyTittle, "policyTittle", "policyBtn", IG},
                    {&F::rateUs, "rateUs", "RateCal", IG},
                    {&F::ConnectToFB, "ConnectToFB", "conect2", IG}});
}

// The table check above takes its expected texts from the same state as the filler, so it cannot
// notice a wrong language or wording. This test compares with the literal words instead.
TEST_F(LabelFillers, TheMapsPlayLabelReadsPlayOrJugar) {
    for (const auto& [language, want] : std::vector<std::pair<int, std::string>>{{0, "Play"}, {1, "Jugar"}}) {
        useLanguage(language);
        auto& filler = GameObject::create("LoadTextMap").addComponent<text::LoadTextMap>();
        engine::Text& play = label("jugar");
        filler.jugar = &play;
        step();
        EXPECT_EQ(play.text(), want);
    }
}

// The three flags are ranked: waiting wins over error, and error wins over login. With all three
// set, the description is the waiting text. With none set, the description keeps the scene's text,
// while the plain button is still filled.
TEST_F(LabelFillers, NoInternetTranslationDescribesTheWindowItsFlagsName) {
    struct Case {
        bool wait, error, login;
        // The login button is written only when the login window is the one chosen; in the other
        // three cases it keeps "scene text", even where the login flag is set as well.
        std::string description, loginButton;
    };
    // The language must be chosen before the cases are built, because expected() looks up its
    // texts right there.
    useLanguage(0);
    const std::vector<Case> cases = {
        {true, true, true, expected(IG, "conWait"), "scene text"},
        {false, true, true, expected(IG, "errorConect"), "scene text"},
        {false, false, true, expected(IG, "conLogin"), "Log in"},
        {false, false, false, "scene text", "scene text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        auto& filler = GameObject::create("NoInternet").addComponent<text::NoInternetTranslation>();
        // The flags are read when the filler starts, so they are set before the step, just like
        // the labels.
        filler.isItWaitWindow = c.wait;
        filler.isItErrorWindow = c.error;
        filler.isItLoginWindow = c.login;
        engine::Text& description = label("descriptionText");
        engine::Text& login = label("LoginButtonText");
        engine::Text& button = label("ButtonText");
        filler.descriptionText = &description;
        filler.LoginButtonText = &login;
        filler.ButtonText = &button;
        step();
        EXPECT_EQ(description.text(), c.description);
        EXPECT_EQ(login.text(), c.loginButton);
        // This label gets the same text whichever window is described.
        EXPECT_EQ(button.text(), expected(IG, "next"));
        EXPECT_NE(button.text(), "scene text");
    }
    EXPECT_FALSE(log_.contains("is not set"));
}

// The coin store takes all its texts from the interface table. Its four unlimited-lives labels
// share one key and must each be filled.
TEST_F(LabelFillers, TranslateTextShopFillsTheCoinStore) {
    using F = text::TranslateTextShop;
    expectTable<F>({{&F::buyCoinsTitleLabel, "buyCoinsTitleLabel", "comprarmon", GUI},
                    {&F::mostBuyPackageLabel, "mostBuyPackageLabel", "mejorcompra", GUI},
                    {&F::unlimitedLifesLabel1, "unlimitedLifesLabel1", "vidasilimitadas", GUI},
                    {&F::unlimitedLifesLabel2, "unlimitedLifesLabel2", "vidasilimitadas", GUI},
                    {&F::unlimitedLifesLabel3, "unlimitedLifesLabel3", "vidasilimitadas", GUI},
                    {&F::unlimitedLifesLabel4, "unlimitedLifesLabel4", "vidasilimitadas", GUI},
                    {&F::lookVideosLabel, "lookVideosLabel", "miravideos", GUI},
                    {&F::lookVideosButton, "lookVideosButton", "vervideos", GUI}});
}

// Almost all store texts come from the in-game table; offer1 and offer2 are the exceptions and use
// the interface table. Numbered labels follow two patterns: the titles have a key per number, from
// St_Rookie to St_King and St_Bundle1 to St_Bundle4, while the buy, promotion and hours labels
// repeat a single key.
TEST_F(LabelFillers, TranslationstoreFillsPacksOffersAndBundles) {
    using F = text::Translationstore;
    expectTable<F>({{&F::tittle, "tittle", "n_store", IG},
                    {&F::BuyNow1, "BuyNow1", "buy_ns", IG},
                    {&F::BuyNow2, "BuyNow2", "buy_ns", IG},
                    {&F::BuyNow3, "BuyNow3", "buy_ns", IG},
                    {&F::BuyNow4, "BuyNow4", "buy_ns", IG},
                    {&F::BuyNowPromo1, "BuyNowPromo1", "buy_ns", IG},
                    {&F::BuyNowPromo2, "BuyNowPromo2", "buy_ns", IG},
                    {&F::BuyNowPromo3, "BuyNowPromo3", "buy_ns", IG},
                    {&F::BuyNowPromo4, "BuyNowPromo4", "buy_ns", IG},
                    {&F::offer1, "offer1", "oferta", GUI},
                    {&F::offer2, "offer2", "oferta", GUI},
                    {&F::OfferTittle1, "OfferTittle1", "St_Rookie", IG},
                    {&F::OfferTittle2, "OfferTittle2", "St_Amateur", IG},
                    {&F::OfferTittle3, "OfferTittle3", "St_Pro", IG},
                    {&F::OfferTittle4, "OfferTittle4", "St_King", IG},
                    {&F::PromoTittle1, "PromoTittle1", "St_Bundle1", IG},
                    {&F::PromoTittle2, "PromoTittle2", "St_Bundle2", IG},
                    {&F::PromoTittle3, "PromoTittle3", "St_Bundle3", IG},
                    {&F::PromoTittle4, "PromoTittle4", "St_Bundle4", IG},
                    {&F::PromoOffer1, "PromoOffer1", "prom", IG},
                    {&F::PromoOffer2, "PromoOffer2", "prom", IG},
                    {&F::PromoOffer3, "PromoOffer3", "prom", IG},
                    {&F::PromoOffer4, "PromoOffer4", "prom", IG},
                    {&F::PromoHoursText1, "PromoHoursText1", "Time_Hours", IG},
                    {&F::PromoHoursText2, "PromoHoursText2", "Time_Hours", IG},
                    {&F::PromoHoursText3, "PromoHoursText3", "Time_Hours", IG},
                    {&F::BuntleHoursText1, "BuntleHoursText1", "Time_Hours", IG},
                    {&F::BuntleHoursText2, "BuntleHoursText2", "Time_Hours", IG},
                    {&F::BuntleHoursText3, "BuntleHoursText3", "Time_Hours", IG},
                    {&F::CoinsHoursText1, "CoinsHoursText1", "Time_Hours", IG},
                    {&F::CoinsHoursText2, "CoinsHoursText2", "Time_Hours", IG},
                    {&F::CoinsHoursText3, "CoinsHoursText3", "Time_Hours", IG},
                    {&F::CoinsHoursText4, "CoinsHoursText4", "Time_Hours", IG}});
}

// Three small fillers share this test. Each call runs in both languages, so the language is back
// to English at the start of the next call.
TEST_F(LabelFillers, TheEndlessWindowsAndTheBottomBarFillTheirLabels) {
    using W = text::TranslateWinEndless;
    expectTable<W>({{&W::textoJugar, "textoJugar", "jugar", GUI}, {&W::textoWindow, "textoWindow", "newEndless", IG}});
    using E = text::EndlessTranslations;
    expectTable<E>({{&E::PowerUpsText, "PowerUpsText", "iniciar", GUI}, {&E::buttonText, "buttonText", "jugar", GUI}});
    using B = text::BottomBarTranslation;
    expectTable<B>({{&B::OpcionesText, "OpcionesText", "options_nb", IG},
                    {&B::MapasText, "MapasText", "maps_nb", IG},
                    {&B::VictoriasText, "VictoriasText", "victories_nb", IG},
                    {&B::ContestText, "ContestText", "contests_nb", IG},
                    {&B::AventuraText, "AventuraText", "adventure_nb", IG}});
}

// Many keys here differ by a letter or a digit, such as getGift, getGift2 and getGif2, or conect
// and conect2, and a mix-up would still show a believable text. The two titles, sendTitle and
// InboxTitle, share the key inbox on purpose of this table. All rows use the in-game table,
// including continue, which LoadTextMap takes from the interface table.
TEST_F(LabelFillers, FBTextTranslateFillsTheSocialWindows) {
    using F = text::FBTextTranslate;
    expectTable<F>({{&F::hScoreLabel1, "hScoreLabel1", "hScoreLabel", IG},
                    {&F::friendsLabel, "friendsLabel", "friendLives", IG},
                    {&F::continue_c_Text, "continue_c_Text", "continue", IG},
                    {&F::conectText2, "conectText2", "conect", IG},
                    {&F::sureText, "sureText", "sure", IG},
                    {&F::yesText, "yesText", "yes", IG},
                    {&F::noConectText, "noConectText", "noConect", IG},
                    {&F::noConect2Text, "noConect2Text", "noConect2", IG},
                    {&F::noConect3Text, "noConect3Text", "noConect3", IG},
                    {&F::conectFBInboxText, "conectFBInboxText", "conect2", IG},
                    {&F::errorConectText, "errorConectText", "errorConect", IG},
                    {&F::invBtnAR, "invBtnAR", "invite", IG},
                    {&F::coinsfreeText, "coinsfreeText", "getGift2", IG},
                    {&F::get25coinsInboxLifes, "get25coinsInboxLifes", "getGif2", IG},
                    {&F::getGiftLBText2, "getGiftLBText2", "getGift", IG},
                    {&F::playWithFriendsLB_V_Text, "playWithFriendsLB_V_Text", "playFriends", IG},
                    {&F::inviteFriendsText, "inviteFriendsText", "inviteFriends", IG},
                    {&F::freeCoinsText, "freeCoinsText", "freeCoins", IG},
                    {&F::shareText, "shareText", "share", IG},
                    {&F::sendTitle, "sendTitle", "inbox", IG},
                    {&F::InboxTitle, "InboxTitle", "inbox", IG},
                    {&F::sendButtonText, "sendButtonText", "send", IG},
                    {&F::recibirbtnR, "recibirbtnR", "receive", IG},
                    {&F::inAmigS, "inAmigS", "fr", IG},
                    {&F::selectAll2, "selectAll2", "selectAll", IG},
                    {&F::AcceptButtonText, "AcceptButtonText", "acept", IG},
                    {&F::enjoyingTheGame, "enjoyingTheGame", "RateFun", IG},
                    {&F::rateTextButton, "rateTextButton", "RateCal", IG},
                    {&F::yesButtontext, "yesButtontext", "RateY", IG},
                    {&F::noButtonText, "noButtonText", "RateN", IG},
                    {&F::clasificationText, "clasificationText", "LeadClas", IG},
                    {&F::levelText, "levelText", "LeadLevel", IG},
                    {&F::inviteTextLLB, "inviteTextLLB", "LeadInvite", IG}});
}

// These fillers have no label field. They write to the Text component on their own game object, so
// each one is added to the object that label() created.
TEST_F(LabelFillers, TheOwnLabelFillersWriteTheLabelOnTheirObject) {
    struct Case {
        int language;
        std::string levels;
    };
    for (const Case& c : std::vector<Case>{{0, "Levels"}, {1, "Niveles"}}) {
        useLanguage(c.language);
        engine::Text& levels = label("LevelsCaption");
        levels.gameObject().addComponent<text::TranslatorLevels>();
        engine::Text& promo = label("PromoCaption");
        promo.gameObject().addComponent<text::SaveTranslate>();
        step();
        EXPECT_EQ(levels.text(), c.levels);
        EXPECT_EQ(promo.text(), expected(IG, "prom"));
        // Both sides of the comparison above would be empty if the key had no text, so this is
        // checked separately.
        EXPECT_FALSE(promo.text().empty());
    }
}

// The window changes its text after the first fill, and then the language changes as well. If
// enabling the window again refilled the label, it would read "Jugar" and the window's own text
// would be lost.
TEST_F(LabelFillers, ASecondEnablingDoesNotRefill) {
    useLanguage(0);
    GameObject& window = GameObject::create("EndlessWindow");
    auto& filler = window.addComponent<text::TranslateWinEndless>();
    engine::Text& play = label("textoJugar");
    engine::Text& message = label("textoWindow");
    filler.textoJugar = &play;
    filler.textoWindow = &message;
    step();
    // Stops the test if the first fill never happened; otherwise the final check would pass
    // without proving anything.
    ASSERT_EQ(play.text(), "Play");
    play.setText("changed by the window");
    useLanguage(1);
    window.setActive(false);
    // A step while the window is inactive lets the engine run a frame in that state, so the
    // activation below is a real second enabling.
    step();
    window.setActive(true);
    step();
    EXPECT_EQ(play.text(), "changed by the window");
}

// A required label that is not set is logged by name and skipped, and the labels that are set
// still get their texts. An optional one, such as jugarEvent or ConnectToFB, is skipped without a
// log line.
TEST_F(LabelFillers, UnsetOptionalLabelsAreSkippedAndMissingRequiredOnesLogged) {
    useLanguage(0);
    auto& filler = GameObject::create("LoadTextMap").addComponent<text::LoadTextMap>();
    engine::Text& play = label("jugar");
    engine::Text& shield = label("Escudo");
    filler.jugar = &play;
    filler.Escudo = &shield;  // every other required label is left out
    step();
    EXPECT_EQ(play.text(), "Play");
    EXPECT_EQ(shield.text(), expected(IG, "r_shield"));
    EXPECT_TRUE(log_.contains("LoadTextMap: label nivel is not set; skipped"));
    EXPECT_TRUE(log_.contains("LoadTextMap: label FlechaBomba is not set; skipped"));
    EXPECT_FALSE(log_.contains("label jugarEvent"));
    EXPECT_FALSE(log_.contains("label ConnectToFB"));
}

// Calls fillLabels directly, with no filler component and no step, so the texts change at once. A
// key that is not in the table writes an empty text over the scene's text, unlike a missing text
// source, which leaves the label alone.
TEST_F(LabelFillers, AKeyTheTableLacksEmptiesTheLabel) {
    useLanguage(0);
    engine::Text& shown = label("Shown", "scene text");
    engine::Text& missing = label("Missing", "scene text");
    const Label shownHandle = &shown;
    const Label missingHandle = &missing;
    text::fillLabels("Fixture", texts_,
                     {{shownHandle, "Shown", "jugar", GUI}, {missingHandle, "Missing", "noSuchKeyAnywhere", GUI}});
    EXPECT_EQ(shown.text(), "Play");
    EXPECT_EQ(missing.text(), "");
}

// The button offers the opposite of the current state: "Log in" while logged out and "Log out"
// while logged in, with the matching words in Spanish.
TEST_F(LabelFillers, TheLogInButtonFollowsTheBackEndsLoginStateAtItsStart) {
    struct Case {
        bool loggedIn;
        int language;
        std::string want;
    };
    for (const Case& c : std::vector<Case>{{false, 0, "Log in"}, {true, 0, "Log out"}, {false, 1, "Conectar"},
                                           {true, 1, "Desconectar"}}) {
        SCOPED_TRACE(c.want);
        useLanguage(c.language);
        // The state must be set before the step below, because the filler asks for it when it
        // starts.
        services::PlayFabManager::setLoggedIn(c.loggedIn);
        auto& filler = GameObject::create("LoadTextMap").addComponent<text::LoadTextMap>();
        engine::Text& connect = label("ConnectToFB");
        filler.ConnectToFB = &connect;
        step();
        services::PlayFabManager::setLoggedIn(!c.loggedIn);  // asked once: a later change waits for the next map
        step();
        EXPECT_EQ(connect.text(), c.want);
    }
    // The login state is static and outlives this test's engine, so it is put back to logged out
    // for the tests that follow.
    services::PlayFabManager::setLoggedIn(false);
}

// SoundOff set to 1 pauses the audio and 2 resumes it. A missing key or any other value, here 0
// and 7, leaves the audio as it was.
TEST_F(LabelFillers, TheSoundSwitchPausesResumesOrLeavesTheAudio) {
    struct Case {
        // An empty optional stands for a preference that is not stored at all, which is different
        // from a stored 0.
        std::optional<int> soundOff;
        bool pausedBefore;
        bool pausedAfter;
    };
    useLanguage(0);
    // The cases that should change nothing are tried with the audio both paused and running, so a
    // filler that forced either state would fail one of them.
    for (const Case& c : std::vector<Case>{{1, false, true}, {2, true, false}, {std::nullopt, true, true},
                                           {std::nullopt, false, false}, {0, true, true}, {7, false, false}}) {
        // The number -100 only marks the missing key in a failure message; it is never stored.
        SCOPED_TRACE(c.soundOff.value_or(-100));
        if (c.soundOff) {
            engine::prefs().setInt("SoundOff", *c.soundOff);
        } else {
            // The preferences last from one case to the next, so the value left by the case before
            // must be removed.
            engine::prefs().deleteKey("SoundOff");
        }
        engine::AudioSystem::current().setListenerPaused(c.pausedBefore);
        // No labels are attached, because the sound switch is handled even when there is nothing
        // to fill.
        GameObject::create("LoadTextMap").addComponent<text::LoadTextMap>();
        step();
        EXPECT_EQ(engine::AudioSystem::current().listenerPaused(), c.pausedAfter);
    }
}

// Without a text source the fillers write nothing and log it, so the texts placed in the scene
// stay visible instead of being emptied.
TEST_F(LabelFillers, WithoutAControllerTheFillersLeaveTheScenesTexts) {
    // Replaces the fixture's source with one that returns null. The cast gives the lambda the
    // pointer type that a source has to return.
    text::ControllerTexts::bind([] { return static_cast<const text::LanguageState*>(nullptr); });
    auto& social = GameObject::create("Social").addComponent<text::FBTextTranslate>();
    engine::Text& share = label("shareText", "Share!");
    social.shareText = &share;
    auto& map = GameObject::create("LoadTextMap").addComponent<text::LoadTextMap>();
    // The capitals matter: the English table has "Play", so a fill would show up as a changed
    // text.
    engine::Text& play = label("jugar", "PLAY");
    map.jugar = &play;
    step();
    EXPECT_EQ(share.text(), "Share!");
    EXPECT_EQ(play.text(), "PLAY");
    EXPECT_TRUE(log_.contains("FBTextTranslate: no game controller texts"));
    // Puts the fixture's texts back as the source, so that bind_ is later destroyed with the same
    // source in place as in the other tests.
    text::ControllerTexts::bind([this] { return &texts_; });
}

}  // namespace
