// The back key on a map with two windows, through the input layer: its release closes the
// newest open window, or with none open asks whether to quit.
#include <gtest/gtest.h>

#include "engine/core/platform.h"
#include "window_fixture.h"

namespace {

using shell::WindowAnimation;

// Holds the two windows as pointers because they can only be made once the map is open. The names
// match the order in which the tests show them: "newest" means shown last.
class BackKeyTest : public shell_tests::WindowTest {
protected:
    void SetUp() override {
        openMap();
        older_ = &sceneWindow("OlderWindow", 1);
        newer_ = &sceneWindow("NewerWindow", 2);
    }
    WindowAnimation& older() { return *older_; }
    WindowAnimation& newer() { return *newer_; }
    // The count runs on over the whole test, so a test compares it with a value taken earlier.
    int closeSounds() { return audio().playCount("closeSound"); }

    WindowAnimation* older_ = nullptr;
    WindowAnimation* newer_ = nullptr;
};

TEST_F(BackKeyTest, WithNoWindowOpenTheQuitPromptOpensAndTheNextPressClosesIt) {
    pressBack();
    EXPECT_EQ(listed(), std::vector<std::string>{"ExitScript"});
    // A window is listed as soon as it begins to open, but IsClosed() turns false only when it has
    // finished; between the two a back press is ignored.
    EXPECT_TRUE(prompt().IsClosed()) << "still opening";
    pressBack();
    EXPECT_EQ(listed(), std::vector<std::string>{"ExitScript"}) << "a press while it opens does nothing";
    EXPECT_FALSE(prompt().isHiding());
    runFor(0.5);
    ASSERT_FALSE(prompt().IsClosed());
    pressBack();
    EXPECT_TRUE(prompt().isHiding());
    runFor(0.5);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(prompt().IsClosed());
    // The prompt's own closing must not switch the handler off, or the next back press would go
    // unheard.
    EXPECT_TRUE(handler().isActiveAndEnabled()) << "the handler hears the key with its prompt closed";
    EXPECT_EQ(prompt().transform().localScale().x, 0.0f);
    EXPECT_FALSE(engine::Platform::quitRequested());
}

TEST_F(BackKeyTest, TheQuitPromptsConfirmEndsTheRunAndItsDeclineClosesIt) {
    pressBack();
    runFor(0.5);
    engine::GameObject& no = *engine::GameObject::find("NoExitButton");
    // The decline goes through a real tap, which only works once the prompt has finished opening.
    // The prompt is then opened a second time, which shows that declining leaves it usable.
    tapAt(middleOf(no));
    EXPECT_TRUE(prompt().isHiding());
    runFor(0.5);
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(engine::Platform::quitRequested());

    pressBack();
    runFor(0.5);
    tapAt(middleOf(*engine::GameObject::find("YesExitButton")));
    EXPECT_TRUE(engine::Platform::quitRequested());
}

// Presses back twice during one hide. The second press goes to the same window, which is still
// listed while it shrinks, and never to the one beneath it.
TEST_F(BackKeyTest, OnlyTheNewestWindowClosesAndAPressDuringItsShrinkRestartsIt) {
    older().ShowWindow();
    newer().ShowWindow();
    runFor(0.5);
    EXPECT_EQ(listed(), (std::vector<std::string>{"OlderWindow", "NewerWindow"}));
    const int before = closeSounds();
    pressBack();
    EXPECT_TRUE(newer().isHiding());
    EXPECT_FALSE(older().isHiding());
    step(3);
    // The size after three frames of shrinking. A restarted hide that began again at full size
    // would be larger than this, so the smaller size below proves that it carries on from here.
    const float shrunk = newer().transform().localScale().x;
    pressBack();
    EXPECT_EQ(closeSounds(), before + 2) << "the hide restarts with another close sound";
    EXPECT_LT(newer().transform().localScale().x, shrunk) << "from where it stood";
    EXPECT_EQ(listed(), (std::vector<std::string>{"OlderWindow", "NewerWindow"}));
    runFor(0.5);
    EXPECT_EQ(listed(), std::vector<std::string>{"OlderWindow"});
    EXPECT_FALSE(older().IsClosed());
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(older().IsClosed());
}

// A window hidden while it opened leaves no entry behind that would keep the key from
// every window beneath it.
TEST_F(BackKeyTest, AWindowHiddenWhileOpeningAndShownAgainStillCloses) {
    older().ShowWindow();
    runFor(0.5);
    newer().ShowWindow();
    // Hides the window in the same frame in which it was shown, before its opening could finish.
    newer().HideWindow();
    runFor(0.5);
    EXPECT_EQ(listed(), std::vector<std::string>{"OlderWindow"});
    newer().ShowWindow();
    // A second show during the opening must not add a second entry, or one back press would leave
    // a stale one behind.
    newer().ShowWindow();
    runFor(0.5);
    EXPECT_EQ(listed(), (std::vector<std::string>{"OlderWindow", "NewerWindow"})) << "listed once";
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(newer().IsClosed());
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(older().IsClosed());
    EXPECT_TRUE(listed().empty());
}

TEST_F(BackKeyTest, AWindowsBackActionTakesThePlaceOfItsHideWhileItIsOpen) {
    int actions = 0;
    // Counts instead of hiding, so the window can only go away if the test hides it itself.
    newer().backAction = [&actions] { ++actions; };
    newer().animatedSections[0].overrideDelay = 0.2f;  // so a press finds it opening
    newer().ShowWindow();
    pressBack();
    EXPECT_EQ(actions, 0) << "not while it opens";
    runFor(0.5);
    // The window is fully open now, so this press runs the action once and starts no hide.
    pressBack();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(newer().isHiding()) << "the action alone decides";
    newer().HideWindow();
    pressBack();
    EXPECT_EQ(actions, 1) << "not while it hides";
    runFor(0.5);
    EXPECT_TRUE(listed().empty());
}

TEST_F(BackKeyTest, ASwitchedOffHandlerLeavesTheKeyWithoutMeaning) {
    // With the handler off the press is not passed on to the prompt either, so nothing opens.
    handler().setEnabled(false);
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(prompt().IsClosed());
}

TEST_F(BackKeyTest, ADestroyedWindowLeavesTheList) {
    older().ShowWindow();
    newer().ShowWindow();
    runFor(0.5);
    engine::GameObject::destroy(&newer().gameObject());
    // The list is read a frame after the destruction, and the next back press has to reach the
    // older window instead of the entry that is gone.
    step();
    EXPECT_EQ(listed(), std::vector<std::string>{"OlderWindow"});
    pressBack();
    runFor(0.5);
    EXPECT_TRUE(older().IsClosed());
}

}  // namespace
