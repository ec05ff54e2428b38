/*
 * Assembles the window objects of a canvas in code. The background manager has to be built first,
 * because each window looks it up on the canvas when it is animated and keeps what it finds.
 * Windows then get their animation and level, and the stacking step reorders those that already
 * exist. The quit prompt is an ordinary level 1 window with a second animated section and a
 * handler on the same object.
 */
#include "shell/window_scene.h"

#include "engine/core/transform.h"
#include "engine/ui/event_trigger.h"
#include "hud/hud_widgets.h"
#include "shell/background_manager.h"
#include "shell/back_ground_to_camera.h"
#include "shell/exit_script.h"
#include "shell/quit_prompt_labels.h"
#include "shell/window_animation.h"

namespace shell {
namespace {

namespace widgets = hud::widgets;

constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.2f;
// Serves both as the window level and as the index of that level's picture in the manager's list.
constexpr int kUpperLevel = 2;
constexpr float kPromptButtonsDelay = 0.15f;

// Partly transparent pictures: at full opacity the view behind still shows, darkened.
engine::Image& dimmingPicture(const std::string& name, engine::GameObject& canvas, const char* picture) {
    // The colour starts with alpha 0, matching the zeros that buildBackgroundManager puts in
    // backgroundsAlpha.
    engine::Image& dim = widgets::image(name, canvas, widgets::fill(), std::string("Sprites/Windows/") + picture,
                                        engine::Color{1, 1, 1, 0});
    dim.setRaycastTarget(true);
    dim.gameObject().addComponent<engine::EventTrigger>();
    dim.gameObject().addComponent<WindowBackgroundController>();
    dim.gameObject().setActive(false);
    return dim;
}

// Fast at first, settling softly on the end value.
engine::AnimationCurve windowCurve() {
    // The curve leaves 0 with slope 2 and reaches 1 with slope 0, which gives the quick start and
    // the soft end.
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// The button is created with an empty text and gets its own label, whose handle goes out through
// `caption`. That lets QuitPromptLabels reach the wording later. With centres at -120 and 120 and
// a width of 200, the two prompt buttons stay 40 units apart.
engine::Button& promptButton(const std::string& name, engine::GameObject& parent, float x, const engine::Color& colour,
                             engine::Handle<engine::Text>& caption) {
    engine::Button& b = widgets::button(name, parent, {{0.5f, 0}, {0.5f, 0}, {x, 28}, {200, 64}}, "");
    if (auto* picture = b.gameObject().getComponent<engine::Image>()) picture->setColor(colour);
    caption = &widgets::label(name + "Text", b.gameObject(), widgets::fill(4), 26, engine::TextAnchor::MiddleCenter, true);
    return b;
}

}  // namespace

BackgroundManager& buildBackgroundManager(engine::GameObject& canvas) {
    auto& manager = canvas.addComponent<BackgroundManager>();
    // Index 0 is a null entry, so a window level can be used directly as an index: 1 is the
    // gradient, 2 the dim picture.
    manager.backgrounds = {nullptr, &dimmingPicture("WindowBackground1", canvas, "background_gradient"),
                           &dimmingPicture("WindowBackground2", canvas, "background_dim")};
    manager.backgroundsAlpha.assign(manager.backgrounds.size(), 0.0f);
    return manager;
}

WindowAnimation& animateWindow(engine::GameObject& window, engine::GameObject& canvas, int level) {
    auto& animation = window.addComponent<WindowAnimation>();
    animation.animatedSections = {{&window, -1.0f, -1.0f, 0.0f}};
    animation.curve = windowCurve();
    animation.fadeInDuration = kFadeIn;
    animation.fadeOutDuration = kFadeOut;
    animation.deactivateAfterStart = false;
    animation.windowLevel = level;
    // A null result is kept as it is, so calling this before buildBackgroundManager leaves the
    // window without a background for good unless the field is set again.
    animation.backgroundManager = canvas.getComponent<BackgroundManager>();
    window.setActive(false);
    return animation;
}

// Call this after the windows of the canvas exist, since one added later is not moved. A canvas
// without a manager, or with too few pictures, is left unchanged.
void stackUpperWindows(engine::GameObject& canvas) {
    auto* manager = canvas.getComponent<BackgroundManager>();
    if (manager == nullptr || manager->backgrounds.size() <= kUpperLevel) return;
    // The windows are collected first because setSiblingIndex reorders the very child list this
    // loop walks.
    std::vector<engine::Transform*> upper;
    for (engine::Transform* child : canvas.transform().children()) {
        const auto* w = child->gameObject().getComponent<WindowAnimation>();
        if (w != nullptr && w->windowLevel == kUpperLevel) upper.push_back(child);
    }
    const int last = static_cast<int>(canvas.transform().childCount());
    // The picture goes to the end first and the windows follow in their old order. Children A(1),
    // B(2), C(1), D(2) and the picture become A, C, picture, B, D.
    if (engine::Image* picture = manager->backgrounds[kUpperLevel].get()) picture->transform().setSiblingIndex(last);
    for (engine::Transform* w : upper) w->setSiblingIndex(last);
}

// The prompt keeps the default level 1, so a later stackUpperWindows would put the level 2 windows
// above it.
ExitScript& buildExitScript(engine::GameObject& canvas) {
    engine::GameObject& prompt = widgets::element("ExitScript", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 320}});
    widgets::image("ExitPanel", prompt, widgets::fill(), "", engine::Color{0.07f, 0.1f, 0.22f, 1.0f});
    auto& labels = prompt.addComponent<QuitPromptLabels>();
    labels.question = &widgets::label("ExitQuestion", prompt, {{0.5f, 1}, {0.5f, 1}, {0, -40}, {560, 140}}, 34,
                                      engine::TextAnchor::MiddleCenter, true);
    // The buttons grow in just after the panel: the prompt counts as open once they start.
    engine::GameObject& buttons = widgets::element("ExitButtons", prompt, widgets::fill());
    engine::Button& no = promptButton("NoExitButton", buttons, -120, engine::Color{0.2f, 0.45f, 0.85f, 1}, labels.decline);
    engine::Button& yes = promptButton("YesExitButton", buttons, 120, engine::Color{0.7f, 0.25f, 0.2f, 1}, labels.confirm);
    // The handler shares the prompt's object, so the prompt stays active, at scale 0, while
    // it is closed: the handler hears the back key all the time.
    WindowAnimation& animation = animateWindow(prompt, canvas);
    animation.stayActive = true;
    animation.animatedSections.push_back({&buttons, kPromptButtonsDelay, -1.0f, 0.0f});
    // animateWindow has just deactivated the prompt. Scale 0 is set before it is activated again,
    // so it does not flash up at full size.
    prompt.transform().setLocalScale(engine::Vec3(0.0f));
    prompt.setActive(true);
    auto& exit = prompt.addComponent<ExitScript>();
    // The callback holds a handle instead of a reference, so a click after the handler is gone
    // does nothing.
    no.onClick().add(no, [h = engine::Handle<ExitScript>(&exit)] {
        if (ExitScript* self = h.get()) self->NoExit();
    });
    yes.onClick().add(yes, [h = engine::Handle<ExitScript>(&exit)] {
        if (ExitScript* self = h.get()) self->YesExit();
    });
    return exit;
}

}  // namespace shell
