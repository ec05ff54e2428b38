/*
 * Builds the object tree of either loading scene in one pass and hands its parts to the
 * LoadingGameControll that runs it. Both screen shapes are built from a table of places, and the
 * one that does not fit is switched off as a group. The hint picture and the first-run buttons
 * exist once, on a second canvas laid out for the chosen shape. Presses reach the controller
 * through handles, and the voices, the hint's button and the button set start switched off,
 * waiting for later code to turn them on.
 */
#include "shell/loading_screen_scenes.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/placeholder_scenes.h"
#include "hud/hud_widgets.h"
#include "services/ad_banner.h"
#include "shell/loader.h"
#include "shell/loading_game_controll.h"
#include "shell/play_game.h"
#include "shell/start_up_scenes.h"

namespace shell {
namespace {

using engine::GameObject;
namespace widgets = hud::widgets;

const engine::Color kBackground{0.99f, 0.9f, 0.76f, 1.0f};
const engine::Color kBackgroundPortrait{0.98f, 0.86f, 0.72f, 1.0f};
const engine::Color kButton{0.18f, 0.55f, 0.32f, 1.0f};
const engine::Color kDarkText{0.25f, 0.16f, 0.1f, 1.0f};

// Where the parts of one form stand, in its reference screen's units. The spinner turns
// about its middle, and the logo stands clear of the banner's strip.
struct Form {
    // Ends the name of the form's group, and the names of its parts when the form is not the
    // chosen one.
    const char* suffix;
    engine::Vec2 reference;
    engine::Color background;
    // Each place reads as anchor, pivot, offset and size. The landscape logo hangs from the top
    // edge: with a height of 720 and an offset of -64 it runs from 656 down to 523, clear of the
    // hint, which is centred at 320 and ends at 480.
    widgets::Place logo, hint, loader, tiger, buttons;
};

const Form kLandscape{"Landscape", {1280.0f, 720.0f}, kBackground,
                      {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -64}, {460, 133}},
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {640, 320}},
                      {{1.0f, 0.0f}, {0.5f, 0.5f}, {-100, 100}, {96, 96}},
                      {{0.0f, 0.0f}, {0.0f, 0.0f}, {30, 20}, {220, 220}},
                      {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 30}, {640, 150}}};
const Form kPortrait{"Portrait", {720.0f, 1280.0f}, kBackgroundPortrait,
                     {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -80}, {560, 160}},
                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {640, 320}},
                     {{0.5f, 0.0f}, {0.5f, 0.5f}, {0, 160}, {110, 110}},
                     {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 250}, {260, 260}},
                     {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 60}, {640, 150}}};

// A switched-off sound source that plays its clip when switched on.
void addVoice(GameObject& object) {
    // No clip is given here. One has to be in place before the source is enabled, because enabling
    // it is what starts the sound.
    auto& voice = object.addComponent<engine::AudioSource>();
    voice.setPlayOnAwake(true);
    voice.setEnabled(false);
}

// The chosen form's parts carry the controller's field names; the other form's carry
// their own, and stay hidden.
struct FormParts {
    // Plain pointers that own nothing; they serve only while the scene is being built, after which
    // the controller keeps handles.
    GameObject* logo = nullptr;
    GameObject* loader = nullptr;
    GameObject* tiger = nullptr;
};

FormParts buildForm(GameObject& root, const Form& form, bool chosen) {
    const std::string suffix = form.suffix;
    // With landscape chosen, its logo is "LogoV" and the hidden one is "logoPortrait", so a search
    // by field name can't meet the hidden form's part.
    auto name = [&](const char* field, const char* own) { return chosen ? std::string(field) : own + suffix; };
    GameObject& group = GameObject::create("loadingForm" + suffix, &root);
    screenCanvas(group, 0, form.reference);
    widgets::image(name("background", "background"), group, widgets::fill(), "", form.background);
    FormParts parts;
    parts.logo = &widgets::image(name("LogoV", "logo"), group, form.logo, "Sprites/Loading/logo").gameObject();
    addVoice(*parts.logo);
    parts.tiger = &widgets::image(name("selectedTiger", "tiger"), group, form.tiger, "Sprites/Figures/mascot_idle").gameObject();
    parts.loader = &widgets::image(name("selectedLoader", "loader"), group, form.loader, "Sprites/Loading/spinner").gameObject();
    parts.loader->addComponent<Loader>();
    // Switching the group off hides all its parts at once, so they need no switching of their own.
    group.setActive(chosen);
    return parts;
}

void buildFirstRunButtons(GameObject& parent, const Form& form, LoadingGameControll& screen) {
    GameObject& set = widgets::element("buttonSet", parent, form.buttons);
    // The set is hidden twice, by a zero scale and by being inactive, so whoever shows it must
    // undo both.
    set.transform().setLocalScale(engine::Vec3(0.0f));
    // The click handlers hold a handle instead of the reference, so a press that comes after the
    // controller is gone finds null and does nothing.
    const engine::Handle<LoadingGameControll> self(&screen);
    engine::Button& play = widgets::button("playButton", set, {{0.3f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {260, 80}}, "");
    play.gameObject().getComponent<engine::Image>()->setColor(kButton);
    play.gameObject().addComponent<PlayGame>();
    play.onClick().add(play, [self] {
        if (LoadingGameControll* s = self.get()) s->OnPlayButton();
    });
    screen.playText = &widgets::label("playText", play.gameObject(), widgets::fill(), 34, engine::TextAnchor::MiddleCenter, true);
    engine::Button& connect = widgets::button("conectButton", set, {{0.7f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {260, 80}}, "");
    connect.gameObject().getComponent<engine::Image>()->setColor(widgets::kPanel);
    connect.onClick().add(connect, [self] {
        if (LoadingGameControll* s = self.get()) s->OnConectButton();
    });
    screen.conectText = &widgets::label("conectText", connect.gameObject(), widgets::fill(), 26);
    screen.policyText = &widgets::label("policyText", set, {{0.5f, 0.1f}, {0.5f, 0.5f}, {0, 0}, {620, 40}}, 18,
                                        engine::TextAnchor::MiddleCenter, false, kDarkText);
    // Switched off on its own, so that activating the set does not bring up the policy line with
    // the buttons.
    screen.policyText->gameObject().setActive(false);
    set.setActive(false);
    screen.buttonSet = &set;
}

void buildLoadingScreen(bool intro) {
    game::buildControllerObject();
    GameObject& root = GameObject::create("LoadingScreen");
    // The component's handles are still empty here and are filled step by step below, so its code
    // must not rely on them until this function has ended.
    auto& screen = GameObject::create("LoadingGameControll").addComponent<LoadingGameControll>();
    screen.intro = intro;
    // Measured once. The comparison is strict, so a square screen of 720 by 720 gets the landscape
    // form.
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    const FormParts landscape = buildForm(root, kLandscape, !portrait);
    const FormParts tall = buildForm(root, kPortrait, portrait);
    const FormParts& chosen = portrait ? tall : landscape;
    const Form& form = portrait ? kPortrait : kLandscape;
    screen.LogoV = chosen.logo;
    screen.selectedLoader = chosen.loader;
    screen.selectedTiger = chosen.tiger;
    // The hint picture and the first-run buttons sit over the chosen form.
    GameObject& front = GameObject::create("loadingFront", &root);
    screenCanvas(front, 1, form.reference);
    // Starts with picture "1" of the hint folder. The path is made a std::string first because two
    // C strings can't be joined with +.
    engine::Image& hint = widgets::image("imageA", front, form.hint, std::string(LoadingGameControll::HintPicturePath) + "1");
    hint.setRaycastTarget(true);
    addVoice(hint.gameObject());
    auto& invite = hint.gameObject().addComponent<engine::Button>();
    // While this stays disabled a press on the picture does not call comment().
    invite.setEnabled(false);
    invite.onClick().add(invite, [self = engine::Handle<LoadingGameControll>(&screen)] {
        if (LoadingGameControll* s = self.get()) s->comment();
    });
    hint.gameObject().setActive(!intro);  // no hint on the way home
    screen.imageA = &hint;
    buildFirstRunButtons(front, form, screen);
    services::buildBannerStrip(form.reference);
}

// The plain function pointer is captured by value, so it outlives this call; the scene passed to
// the lambda is not used by the builder.
void registerIfMissing(const char* name, void (*build)()) {
    if (!engine::SceneManager::isRegistered(name)) engine::SceneManager::registerScene(name, [build](engine::Scene&) { build(); });
}

}  // namespace

// The flag changes just two things in the build: the controller's `intro` and whether the hint
// picture starts active.
void buildIntroGameScene() { buildLoadingScreen(true); }
void buildLoadingGameScene() { buildLoadingScreen(false); }

// A repeated call changes nothing, since the second one finds both names taken.
void registerLoadingScenes() {
    registerIfMissing("IntroGame", &buildIntroGameScene);
    registerIfMissing("LoadingGame", &buildLoadingGameScene);
}

}  // namespace shell
