// The map's lockable feature buttons: the lock look for each state, and what a tap does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "effects/ui_object_shaker.h"
#include "effects/ui_uv_shine_controller.h"
#include "engine/input/touch_input.h"
#include "engine/ui/rect_transform.h"
#include "hud/hud_widgets.h"
#include "shell/button_controller.h"
#include "shell/start_up_scenes.h"
#include "shell/window_animation.h"
#include "support/engine_fixture.h"
#include "text/controller_texts.h"
#include "text/language_state.h"

namespace {

namespace widgets = hud::widgets;
using shell::ButtonController;
using States = ButtonController::ButtonStates;

// One feature button as the map lays it out: a picture that takes taps, a label, a lock
// group (with or without its number), a shine and a shaker, and maybe a window.
struct FeatureButton {
    ButtonController* controller = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* lock = nullptr;
    // Null when the layout asks for a lock group without a number; shine, shaker and window can be
    // null in the same way.
    engine::Text* lockNumber = nullptr;
    effects::UIUVShineController* shine = nullptr;
    effects::UIObjectShaker* shaker = nullptr;
    shell::WindowAnimation* window = nullptr;
};

// What build() varies. The defaults give the full button: a number on the lock, a window and both
// effects, with no text key, so the label keeps the text it was given.
struct Layout {
    std::optional<int> unlockLvl;  // none: the level it has at creation
    bool lockLabel = true;
    bool withWindow = true;
    bool withEffects = true;
    std::string textKey;
};

class ButtonControllerTest : public testing_support::EngineTest {
protected:
    // Builds the button under a new canvas and returns it after its first frame. The order
    // matters: the parts are made and linked while the root is inactive, then the root is switched
    // on, then the level is set.
    FeatureButton build(const Layout& layout) {
        engine::GameObject& canvas = engine::GameObject::create("MapCanvas");
        shell::screenCanvas(canvas, 5);
        FeatureButton made;
        if (layout.withWindow) {
            engine::GameObject& windowObject = widgets::element("RouletteWindow", canvas, widgets::fill(200.0f));
            made.window = &windowObject.addComponent<shell::WindowAnimation>();
            // Placed inactive, so it must not close itself at its first start.
            made.window->deactivateAfterStart = false;
            // Hidden from the start, so a window that is visible after a tap can only have been
            // opened by that tap.
            windowObject.setActive(false);
        }
        // Built switched off, as a scene template is: its links are set before it wakes.
        engine::Button& button = widgets::button("RouletteButton", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {160, 160}}, "");
        engine::GameObject& root = button.gameObject();
        root.setActive(false);
        made.label = &widgets::label("Label", root, widgets::fill(), 24);
        made.label->setText("Roulette");
        made.lock = &widgets::element("Lock", root, widgets::fill());
        if (layout.lockLabel) made.lockNumber = &widgets::label("LockNumber", *made.lock, widgets::fill(), 30);
        made.lock->setActive(false);  // its number is found all the same
        ButtonController& controller = root.addComponent<ButtonController>();
        if (layout.withEffects) {
            made.shine = &root.addComponent<effects::UIUVShineController>();
            made.shaker = &root.addComponent<effects::UIObjectShaker>();
            controller.shineController = made.shine;
            controller.shakerController = made.shaker;
        }
        controller.lockObject = made.lock;
        controller.buttonText = made.label;
        controller.buttonTextKey = layout.textKey;
        // Left unset for a button without a window; a tap must cope with that.
        if (made.window != nullptr) controller.windowToManage = made.window;
        root.setActive(true);
        // Set once the button is awake, so it replaces the level it had at creation. ButtonState()
        // is called later still and puts this level on the lock.
        if (layout.unlockLvl) controller.unlockLvl = *layout.unlockLvl;
        made.controller = &controller;
        // One frame lets the new components start before a test looks at them.
        step();
        return made;
    }

    // Taps the centre of the button's rectangle on the screen through the touch source, so the
    // canvas and the button picture take part as they do in play. The two frames give the input
    // time to arrive.
    void tap(const FeatureButton& b) {
        const engine::Vec2 middle = engine::rectTransformOf(b.controller->gameObject()).screenRect().center();
        engine::TouchInput::source().tap(middle);
        step(2);
    }

    // False for a missing object as well as for one that is switched off itself or by a parent.
    static bool shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
};

// Runs the same steps for each row: build, set the state, check the look, tap, check the reaction,
// let the effects end and remove the canvas.
TEST_F(ButtonControllerTest, TheLockLookAndTheTapFollowTheState) {
    struct Case {
        const char* what;
        std::optional<int> unlockLvl;  // none: the level it has at creation
        bool lockLabel, withWindow, withEffects;
        States state;
        const char* lockShows;  // the lock's number; nullptr without one
        bool opens;             // the tap opens the window
    };
    // The lock shows the level plus one: 9 gives "10" and 1000000 gives "1000001", so "11" means
    // that a new button has level 10. The rows also leave out the window, the number and the
    // effects in turn, since each is optional.
    const Case cases[] = {
        {"locked at the default level", std::nullopt, true, true, true, States::Locked, "11", false},
        {"locked at level 9", 9, true, true, true, States::Locked, "10", false},
        {"locked for the endless map", 1000000, true, true, true, States::Locked, "1000001", false},
        {"a free turn", std::nullopt, true, true, true, States::Spin, nullptr, true},
        {"a turn for a video", 9, true, true, true, States::Video, nullptr, true},
        {"unlocked without a window", std::nullopt, true, false, true, States::Spin, nullptr, false},
        {"a lock group without a number", std::nullopt, false, true, true, States::Locked, nullptr, false},
        {"locked without shine or shaker", std::nullopt, true, true, false, States::Locked, "11", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout layout;
        layout.unlockLvl = c.unlockLvl;
        layout.lockLabel = c.lockLabel;
        layout.withWindow = c.withWindow;
        layout.withEffects = c.withEffects;
        FeatureButton b = build(layout);
        ASSERT_NE(b.controller->iconButton.get(), nullptr);
        // build() never links the number; the controller has to find it by itself, inside a lock
        // group that is switched off. Without a number both sides are null.
        EXPECT_EQ(b.controller->lockText.get(), b.lockNumber);
        b.controller->ButtonState(c.state);
        const bool locked = c.state == States::Locked;
        EXPECT_EQ(b.controller->IsLocked(), locked);
        EXPECT_EQ(shown(b.lock), locked);
        // The label and the lock take turns: exactly one of them is visible once a state is set.
        EXPECT_EQ(shown(&b.label->gameObject()), !locked);
        EXPECT_EQ(b.label->text(), "Roulette") << "without a key the label keeps its text";
        if (b.lockNumber != nullptr) {
            EXPECT_EQ(b.lockNumber->text(), c.lockShows != nullptr ? c.lockShows : "");
        }
        // Taken before the tap, as the place the shake has to leave and come back to.
        const engine::Vec2 rest = engine::rectTransformOf(b.controller->gameObject()).anchoredPosition();

        tap(b);
        if (b.window != nullptr) {
            EXPECT_EQ(shown(&b.window->gameObject()), c.opens);
        }
        if (b.shine != nullptr) {
            // The effects answer a tap on a locked button only; an unlocked one stays still and
            // opens its window if it has one.
            EXPECT_EQ(b.shine->IsEffectActive(), locked) << "a locked button shines";
        }
        if (b.shaker != nullptr) {
            EXPECT_EQ(b.shaker->isShaking(), locked) << "and shakes";
        }
        if (locked && b.shaker != nullptr) {
            const engine::Vec2 now = engine::rectTransformOf(b.controller->gameObject()).anchoredPosition();
            EXPECT_NE(now.x, rest.x) << "the shake moves it sideways";
            EXPECT_EQ(now.y, rest.y);
        }
        // Long enough for the shake to end. The position must then equal the starting one exactly,
        // or repeated taps would make the button drift.
        runFor(1.5);
        EXPECT_EQ(engine::rectTransformOf(b.controller->gameObject()).anchoredPosition(), rest);
        // The next row builds a canvas of the same name; removing this one keeps the lookup by
        // name and the tap from meeting an old button.
        engine::GameObject::destroy(engine::GameObject::find("MapCanvas"));
        step();
    }
}

TEST_F(ButtonControllerTest, ALabelKeyShowsItsInGameTextWhenFirstEnabled) {
    text::LanguageState texts;
    // The binding has to stand before build(), because the label takes its text when the button is
    // first enabled. It is declared after the texts, so it is released before they are destroyed.
    text::ControllerTexts::ScopedBinding bind(texts);
    const std::string expected = texts.inGameTextOrEmpty("newTurn");
    // An empty expected text would let the comparisons below pass without a key having been looked
    // up.
    ASSERT_FALSE(expected.empty());
    Layout layout;
    layout.textKey = "newTurn";
    FeatureButton b = build(layout);
    EXPECT_EQ(b.label->text(), expected);
    b.controller->ButtonState(States::Locked);
    EXPECT_FALSE(shown(&b.label->gameObject()));
    b.controller->ButtonState(States::Spin);
    EXPECT_EQ(b.label->text(), expected) << "the lock look leaves the text alone";
}

TEST_F(ButtonControllerTest, ANewButtonShowsTheSceneUntilAStateIsSet) {
    FeatureButton b = build(Layout{});
    // The field starts as Locked, yet the button does not count as locked until ButtonState() has
    // been called. IsLocked() therefore cannot be replaced by a look at this field.
    EXPECT_EQ(b.controller->buttonState, States::Locked);
    EXPECT_FALSE(b.controller->IsLocked());
    EXPECT_FALSE(shown(b.lock));
    EXPECT_TRUE(shown(&b.label->gameObject()));
    tap(b);
    EXPECT_TRUE(shown(&b.window->gameObject())) << "not locked yet: the tap opens the window";
}

}  // namespace
