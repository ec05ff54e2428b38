/*
 * Builds the language window, its confirmation and the map button that opens it, then wires them
 * together. A click on the map button lets the controller set up the window before the animation
 * shows it. The yes button calls the controller and the no button only hides the confirmation. The
 * window and its controller come before the confirmation, because the yes button is bound to that
 * controller. Captions are filled through TextTranslate by key, apart from the fixed "X" on the no
 * button.
 */
#include "map/map_language_window.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "hud/hud_widgets.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"
#include "text/languages_button.h"
#include "text/languages_controller.h"
#include "text/text_translate.h"

namespace map {
namespace {

namespace widgets = hud::widgets;
using engine::GameObject;

const engine::Color kWindowPanel{0.07f, 0.1f, 0.22f, 1.0f};

// Returns the button and, through `r_caption`, its text, so that the caller can translate the
// caption or set it directly.
engine::Button& captionedButton(const std::string& name, GameObject& parent, const widgets::Place& place,
                                const engine::Color& colour, engine::Text*& r_caption) {
    // The button's own caption stays empty because a separate label is added below; filling both
    // would draw two texts over each other.
    engine::Button& button = widgets::button(name, parent, place, "");
    if (auto* picture = button.gameObject().getComponent<engine::Image>()) picture->setColor(colour);
    r_caption = &widgets::label(name + "Text", button.gameObject(), widgets::fill(4), 28,
                                engine::TextAnchor::MiddleCenter, true);
    return button;
}

// "Are you sure?" with a yes that confirms and a no that only closes.
shell::WindowAnimation& buildConfirmation(GameObject& windows, text::LanguagesController& controller) {
    GameObject& confirm = widgets::element("LanguageConfirm", windows, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 280}});
    widgets::image("LanguageConfirmPanel", confirm, widgets::fill(), "", kWindowPanel);
    engine::Text& question = widgets::label("LanguageConfirmQuestion", confirm, {{0.5f, 1}, {0.5f, 1}, {0, -30}, {480, 120}},
                                            34, engine::TextAnchor::MiddleCenter, true);
    engine::Text* yesCaption = nullptr;
    engine::Text* noCaption = nullptr;
    // Centred 110 to either side and 180 wide, the two buttons reach from 20 to 200 off the
    // middle. That leaves a gap of 40 between them and keeps them inside the 520 wide window.
    engine::Button& yes = captionedButton("LanguageYes", confirm, {{0.5f, 0}, {0.5f, 0}, {110, 70}, {180, 64}},
                                          engine::Color{0.2f, 0.6f, 0.3f, 1}, yesCaption);
    engine::Button& no = captionedButton("LanguageNo", confirm, {{0.5f, 0}, {0.5f, 0}, {-110, 70}, {180, 64}},
                                         engine::Color{0.7f, 0.25f, 0.2f, 1}, noCaption);
    noCaption->setText("X");
    auto& labels = confirm.addComponent<text::TextTranslate>();
    // The no caption is left out of this list, so a change of language does not replace its "X".
    labels.translatableObjects = {{&question, "sure"}, {yesCaption, "yes"}};
    shell::WindowAnimation& animation = shell::animateWindow(confirm, windows, 2);
    yes.onClick().add(&controller, &text::LanguagesController::yesChangeLanguage);
    // The cast selects the HideWindow that takes no arguments, the form a click can call.
    no.onClick().add(&animation, static_cast<void (shell::WindowAnimation::*)()>(&shell::WindowAnimation::HideWindow));
    return animation;
}

}  // namespace

void buildLanguageWindow(GameObject& windows, GameObject& mapCanvas, GameObject* loadingOverlay) {
    text::registerSelectButtonTemplate();
    GameObject& window = widgets::element("LanguagesWindow", windows, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 420}});
    widgets::image("LanguagesPanel", window, widgets::fill(), "", kWindowPanel);
    engine::Text& title = widgets::label("LanguagesTitle", window, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {500, 80}}, 38,
                                         engine::TextAnchor::MiddleCenter, true);
    auto& titleText = window.addComponent<text::TextTranslate>();
    titleText.translatableObjects = {{&title, "lang"}};
    GameObject& list = widgets::element("LanguageList", window, {{0.5f, 1}, {0.5f, 1}, {0, -120}, {440, 260}});
    auto& column = list.addComponent<engine::VerticalLayoutGroup>();
    column.setSpacing(16);
    column.setChildAlignment(engine::TextAnchor::UpperCenter);

    // The controller is given the list object, where the layout group above stacks children from
    // the top with a gap of 16, and the overlay for loading.
    auto& controller = window.addComponent<text::LanguagesController>();
    controller.scrollView = &list;
    controller.loadingwin = loadingOverlay;
    shell::WindowAnimation& animation = shell::animateWindow(window, windows);
    // Controller and confirmation refer to each other: the yes button needs the controller, and
    // the controller needs the confirmation's animation. The field can therefore be filled only
    // after both exist.
    controller.areyouSureWindoiw = &buildConfirmation(windows, controller);
    shell::stackUpperWindows(windows);

    engine::Text* caption = nullptr;
    // Below the lives read-out, clear of the sound switches at the top right.
    engine::Button& open = captionedButton("LanguageButton", mapCanvas, {{0, 1}, {0, 1}, {16, -92}, {220, 56}},
                                           engine::Color{0.16f, 0.3f, 0.62f, 1}, caption);
    auto& captionText = open.gameObject().addComponent<text::TextTranslate>();
    // The same key as the window's title, so button and title get the same translation.
    captionText.translatableObjects = {{caption, "lang"}};
    // The button sits on another canvas than the window it opens, so the click keeps handles and
    // checks each one when it runs, instead of holding raw pointers to the window's components.
    open.onClick().add(open, [c = engine::Handle<text::LanguagesController>(&controller),
                              w = engine::Handle<shell::WindowAnimation>(&animation)] {
        // This comes first so that the window's set-up has run by the time it is shown.
        if (text::LanguagesController* languages = c.get()) languages->setWindow();
        if (shell::WindowAnimation* shown = w.get()) shown->ShowWindow();
    });
}

}  // namespace map
