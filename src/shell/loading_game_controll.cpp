/*
 * Runs the loading screen with two routines side by side: one requests the map or level, the other
 * settles what the player meets meanwhile, which is the first-run buttons, an interstitial or the
 * waiting pictures. The timed wait, the end of an interstitial and the play button each lead to
 * activeAsyncLoadedScene on the running controller. That controller is looked up again after each
 * wait, since it may be gone by then. Its firstIntroLoad flag holds back banner and interstitial
 * until the buttons or the first full wait clear it.
 */
#include "shell/loading_game_controll.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"
#include "services/ad_mediation.h"
#include "services/ad_settings.h"
#include "services/internet_class.h"
#include "shell/korvanta_splash.h"
#include "shell/play_game.h"
#include "text/system_language.h"

namespace shell {
namespace {

constexpr float kSplashFade = 1.0f;
// The load step is due before the button step, so the firstPlay that startUpLoad sets for a new
// player is in place when buttonStep tests it.
constexpr double kLoadAfter = 0.1;
constexpr double kButtonsAfter = 0.2;
constexpr double kWait = 3.0;
// The time an interstitial gets between its request and the check that it is ready.
constexpr double kInterstitialWait = 3.0;
constexpr double kRunAfter = 0.1;
// The first-run buttons show only above this highest unlocked level.
constexpr int kFirstRunButtonsAbove = 2000;

const char* trueFalse(bool value) { return value ? "True" : "False"; }

// One purchase is enough to end both the banner and the interstitial.
bool adsAllowed(const game::GameControll& gc) { return gc.allowAnyVideo() && gc.getPurchasesCount() == 0; }

// With no engine or no active scene the name is empty, so the test for "IntroGame" in
// validInterstitial fails.
std::string activeSceneName() {
    engine::Engine* engine = engine::Engine::instance();
    const engine::Scene* scene = engine != nullptr ? engine->scenes().activeScene() : nullptr;
    return scene != nullptr ? scene->name() : std::string();
}

// A null text clears the label instead of leaving its old words; an unset label is skipped.
void setText(const engine::Handle<engine::Text>& label, const std::string* text) {
    if (engine::Text* t = label.get()) t->setText(text != nullptr ? *text : std::string());
}

// Sets the clip of the object's sound source and switches the source on, which plays it.
void playOnObject(engine::GameObject* object, const engine::AudioClip& clip) {
    auto* source = object != nullptr ? object->getComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) return;
    source->setClip(clip);
    // A source that is already on goes off first, so that the next line is a real switch from off
    // to on.
    if (source->enabled()) source->setEnabled(false);
    source->setEnabled(true);
}

}  // namespace

void LoadingGameControll::start() {
    // The special event is tested before the DLC map, so its stored level wins when both are set;
    // with no controller the ordinary level is read.
    const int stored = [] {
        const game::GameControll* gc = game::runningController();
        if (gc != nullptr && gc->specialEvent) return save::SqlQuery::getMaxLevelSE();
        if (gc != nullptr && gc->dlcMap) return save::SqlQuery::getMaxLevelDLC();
        return save::SqlQuery::getMaxLevel();
    }();
    // One above the stored level: stored 0 gives 1, which startUpLoad takes as a new player, and
    // stored 7 gives 8. It is set before the routines start because both depend on it.
    maxLevel = game::saturatingAdd(stored, 1);
    startRoutine(loadStep());
    startRoutine(buttonStep());
    // Only the first start-up loading of a run has the splash underneath: its studio logo
    // goes, its background fades to show this screen, and then the logo voice plays.
    if (KorvantaSplash* splash = KorvantaSplash::find()) {
        if (engine::Image* logo = splash->KorvaLogo.get()) logo->gameObject().setActive(false);
        if (engine::Image* background = splash->KorvaBackground.get()) {
            // The fade runs on the splash's picture and may outlast this screen, so the callback
            // reaches the screen through a handle.
            engine::Tween::fade(*background, 0.0f, kSplashFade).onComplete([self = engine::Handle<LoadingGameControll>(this)] {
                if (LoadingGameControll* screen = self.get()) screen->logoVO();
            });
        }
    }
}

void LoadingGameControll::onDestroy() {
    // A screen torn down with its interstitial open leaves no handler behind, and the sound on.
    if (interstitialListener_ == 0) return;
    dropInterstitial();
    engine::AudioListener::setVolume(1.0f);
}

void LoadingGameControll::logoVO() {
    // The device's language decides, not the one chosen in the game.
    playOnObject(LogoV.get(), text::SystemLanguage::isSpanish() ? plumwickSPA : plumwickENG);
}

// --- Steps ---------------------------------------------------------------------------------

engine::Routine LoadingGameControll::loadStep() {
    co_await engine::waitSeconds(kLoadAfter);
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) {
        engine::Log::error("Loading screen: no game controller; nothing is loaded");
        co_return;
    }
    // On this path the buttons, the ad or the wait are left to buttonStep, and no hint picture is
    // loaded.
    if (intro) {
        startUpLoad(*gc);
        co_return;
    }
    gc->loadLevelAsync(gc->level, static_cast<int>(gc->typeGameplay));
    if (validInterstitial()) {
        startRoutine(interstitialStep());
    } else {
        startRoutine(waitStep());
    }
    loadTutorials();
}

void LoadingGameControll::startUpLoad(game::GameControll& gc) {
    // A stored level of 1 gives maxLevel 2 and goes to the map. A special event or the DLC map
    // goes there even with nothing stored.
    if (maxLevel > 1 || gc.specialEvent || gc.dlcMap) {
        gc.loadMap();
        return;
    }
    // A new player goes straight into level 1 as the map's play button enters it: by the
    // Defend rules (a new controller's Conquer rules would play the climbing file, whose win
    // stores no progress).
    gc.firstPlay = true;
    // Set before the load call, which reads the mode back from the controller.
    gc.typeGameplay = game::GameControll::gamplayType::Defend;
    gc.loadLevelAsync(maxLevel, static_cast<int>(gc.typeGameplay));
}

engine::Routine LoadingGameControll::buttonStep() {
    // The waiting pictures stay hidden until it is settled that neither the buttons nor an ad
    // takes the screen.
    showWaiting(false);
    const std::string backEndId = save::keys::PlayFabID.get();
    co_await engine::waitSeconds(kButtonsAfter);
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) co_return;
    // The limit is compared with the stored level plus one: stored 1999 gives 2000 and no buttons,
    // stored 2000 gives 2001 and can show them. A stored back-end id rules them out as well.
    if (maxLevel > kFirstRunButtonsAbove && gc->firstIntroLoad && backEndId.empty() && buttonSet && !gc->firstPlay) {
        showFirstRunButtons(*gc);
    } else if (validInterstitial()) {
        startRoutine(interstitialStep());
    } else {
        showWaiting(true);
        startRoutine(waitStep());
    }
}

void LoadingGameControll::showFirstRunButtons(game::GameControll& gc) {
    if (const game::DataBase* db = gc.dataBase.get()) {
        setText(playText, db->getGUI_Text("jugar"));
        setText(conectText, db->getInGameText("conect2"));
        setText(policyText, db->getInGameText("policy"));
    }
    if (engine::Text* policy = policyText.get()) policy->gameObject().setActive(true);
    if (engine::GameObject* set = buttonSet.get()) {
        set->setActive(true);
        engine::Tween::scale(set->transform(), engine::Vec3(1.0f), 0.2f);
        for (PlayGame* beat : set->getComponentsInChildren<PlayGame>()) beat->beat();
    }
    // From here on buttonStep's own test for the buttons fails, and the banner and interstitial
    // tests no longer stop at this flag. No wait is started on this path: the buttons' handlers
    // carry on from here.
    gc.firstIntroLoad = false;
}

engine::Routine LoadingGameControll::waitStep() {
    // ShowBanner tests firstIntroLoad, which this routine clears only after its wait, so a wait
    // begun with the flag set shows no banner. Clearing it earlier would change that.
    ShowBanner();
    if (game::GameControll* gc = game::runningController()) gc->setLoaderSummoner(this);
    co_await engine::waitSeconds(kWait);
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) co_return;
    gc->firstIntroLoad = false;
    gc->activeAsyncLoadedScene(this);
}

bool LoadingGameControll::validInterstitial() {
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) return false;
    // The connectivity check answers from its cached state, so this order costs no wait.
    if (!adsAllowed(*gc) || !services::InternetClass::reachable() || !services::InternetClass::hasConnection()) {
        engine::Log::info("No Internet connection!");
        return false;
    }
    engine::Log::info(" *********** Level: " + std::to_string(gc->level) + " MaxLevel: " + std::to_string(gc->maxLevel) +
                      " FirstTime: " + trueFalse(gc->firstIntroLoad));
    if (activeSceneName() != "IntroGame") return false;
    if (gc->firstIntroLoad) return false;
    // This is the controller's maxLevel, not the screen's own field: 3 gives no ad, 4 allows one.
    return gc->maxLevel > 3;
}

engine::Routine LoadingGameControll::interstitialStep() {
    game::GameControll* gc = game::runningController();
    // Tested again here, as the connection can drop after validInterstitial answered; the step
    // then falls through to the plain wait.
    if (gc != nullptr && gc->allowAnyVideo() && services::InternetClass::reachable() &&
        services::InternetClass::hasConnection()) {
        services::AdMediation::loadInterstitial();
        engine::Log::info("*************** Show  interstitial");
        co_await engine::waitSeconds(kInterstitialWait);
        gc = game::runningController();
        if (gc != nullptr && services::AdMediation::isInterstitialReady()) {
            gc->pauseAudioOnVideo();
            // Subscribed before the show call, so that a close or failure reported during that
            // call is not missed.
            subscribeInterstitial();
            services::AdMediation::showInterstitial();
            gc = game::runningController();
            if (gc != nullptr) gc->saveExtraMove();
            // The routine ends here because the listener's handlers now carry on, through runGame.
            co_return;
        }
        engine::Log::info("*************** No  interstitial ready");
    }
    // Reached without an ad to show. An ad that was requested but is not ready costs 3 s here and
    // 3 s more in waitStep, 6 s together.
    showWaiting(true);
    startRoutine(waitStep());
}

void LoadingGameControll::subscribeInterstitial() {
    // An earlier registration goes first, so this screen holds one listener at most; otherwise its
    // id would be overwritten and the old listener could not be removed.
    dropInterstitial();
    services::AdMediation::InterstitialListener listener;
    const engine::Handle<LoadingGameControll> self(this);
    // The listener is kept outside this screen and may be called after it is gone, so both
    // handlers go through the handle.
    listener.closed = [self] {
        if (LoadingGameControll* screen = self.get()) screen->onInterstitialClosed();
    };
    listener.showFailed = [self](const services::AdMediation::ShowError&) {
        if (LoadingGameControll* screen = self.get()) screen->onInterstitialShowFailed();
    };
    interstitialListener_ = services::AdMediation::addInterstitialListener(std::move(listener));
}

void LoadingGameControll::dropInterstitial() {
    // An id of 0 means that nothing is registered, which makes a repeated drop do nothing.
    if (interstitialListener_ == 0) return;
    services::AdMediation::removeInterstitialListener(interstitialListener_);
    interstitialListener_ = 0;
}

void LoadingGameControll::onInterstitialClosed() {
    // Dropped before anything else, so a later report about the same ad cannot start runGame a
    // second time.
    dropInterstitial();
    if (game::GameControll* gc = game::runningController()) {
        gc->restoreAudioAfterVideo();
        // Called only for an ad that was closed; a failed show restores the sound and moves on
        // without it.
        gc->afView("INLOADING", false);
    }
    runGame();
}

void LoadingGameControll::onInterstitialShowFailed() {
    dropInterstitial();
    if (game::GameControll* gc = game::runningController()) gc->restoreAudioAfterVideo();
    runGame();
}

void LoadingGameControll::runGame() { startRoutine(runStep()); }

// The short counterpart of waitStep: 0.1 s instead of 3 s and no banner. It leaves firstIntroLoad
// alone, since validInterstitial lets an ad through only when that flag is already false.
engine::Routine LoadingGameControll::runStep() {
    if (game::GameControll* gc = game::runningController()) gc->setLoaderSummoner(this);
    co_await engine::waitSeconds(kRunAfter);
    if (game::GameControll* gc = game::runningController()) gc->activeAsyncLoadedScene(this);
}

void LoadingGameControll::showWaiting(bool shown) {
    for (const engine::Handle<engine::GameObject>* part : {&selectedLoader, &selectedTiger}) {
        if (engine::GameObject* object = part->get()) object->setActive(shown);
    }
}

// --- Banner --------------------------------------------------------------------------------

void LoadingGameControll::ShowBanner() {
    engine::Log::info("esta tratando de mostrar banner en el loadinggame");
    const game::GameControll* gc = game::runningController();
    // A controller maxLevel of 2 shows no banner, 3 can. bannerOnScene keeps a second call from
    // loading another banner over the first.
    if (gc == nullptr || !adsAllowed(*gc) || gc->firstIntroLoad || bannerOnScene || gc->maxLevel <= 2) return;
    engine::Log::info("Entro al showbanner del loading game");
    bannerOnScene = true;
    services::AdMediation::loadBanner();
}

void LoadingGameControll::HideBanner() {
    engine::Log::info("Entro al hidebanner del loadinggame");
    const game::GameControll* gc = game::runningController();
    if (gc == nullptr || !adsAllowed(*gc) || !bannerOnScene || gc->maxLevel <= 2) return;
    engine::Log::info("Entro al hidebanner del loading game");
    // With the flag cleared, a later ShowBanner can load a banner again.
    bannerOnScene = false;
    services::AdMediation::destroyBanner();
}

// --- Hint picture --------------------------------------------------------------------------

float LoadingGameControll::hintDrawTop(int level) {
    // Tested from the highest level down, as level 300 would pass all three tests. Each top lies
    // just under a whole number, so rounding down gives 0 to 4 below level 22, 0 to 5 from 22, 0
    // to 6 from 160 and 0 to 7 from 251.
    if (level > 250) return 7.99f;
    if (level > 159) return 6.99f;
    if (level >= 22) return 5.99f;
    return 4.99f;
}

int LoadingGameControll::hintPictureFor(int level, int draw) {
    // Some levels have a fixed picture and ignore the draw. Pictures 5, 6 and 7 are fixed on
    // levels 22, 160 and 251, the same levels from which hintDrawTop lets them be drawn, so a
    // change here needs a matching change there.
    switch (level) {
        case 18: return 1;
        case 20: return 2;
        case 22: return 5;
        case 25: return 1;
        case 30: return 2;
        case 160: return 6;
        case 251:
        case 252: return 7;
        default: return draw;
    }
}

void LoadingGameControll::loadTutorials() {
    const game::GameControll* gc = game::runningController();
    // Without a controller the hint is chosen as for level 1, from pictures 0 to 4.
    const int level = gc != nullptr ? gc->level : 1;
    const int draw = engine::safeFloorToInt(engine::Random::range(0.0f, hintDrawTop(level)));
    const int picture = hintPictureFor(level, draw);
    engine::Image* image = imageA.get();
    // Picture 0 comes only from the draw, as no fixed level returns it; on level 18, for example,
    // the invitation cannot appear.
    if (picture == 0 && image != nullptr) {
        // The comment invitation: its button and its voice.
        if (auto* button = image->gameObject().getComponent<engine::Button>()) button->setEnabled(true);
        playOnObject(&image->gameObject(), text::SystemLanguage::isSpanish() ? commentSPA : commentENG);
    }
    const std::string path = HintPicturePath + std::to_string(picture);
    const auto sprite = engine::Resources::picture(path);
    if (!sprite) {
        engine::Log::warning("Loading screen: hint picture \"" + path + "\" is missing or unreadable; the screen keeps its own");
        return;
    }
    a = *sprite;
    if (image != nullptr) image->setSprite(a);
}

// --- Controls ------------------------------------------------------------------------------

void LoadingGameControll::comment() {
    // Called before the page is looked up, so a press is passed on even when no page is set and
    // nothing opens.
    if (game::GameControll* gc = game::runningController()) gc->GA_Comment("LoadingScreen");
    engine::Log::info("Se abre el rate de Android");
    const std::string page = services::AdSettings::storeUrl();
    if (page.empty()) {
        engine::Log::warning("Loading screen: no store page is set (storeUrl in ads.conf); nothing opened");
        return;
    }
    engine::Platform::openUrl(page);
}

void LoadingGameControll::OnPlayButton() {
    showWaiting(true);
    // Passes nullptr, where waitStep and runStep pass this screen.
    if (game::GameControll* gc = game::runningController()) gc->activeAsyncLoadedScene(nullptr);
}

void LoadingGameControll::OnConectButton() {
    // Set before OnPlayButton, so the flag is already up when the controller is asked to activate
    // the scene.
    if (game::GameControll* gc = game::runningController()) gc->autoFireLogin = true;
    OnPlayButton();
}

}  // namespace shell
