/*
 * Checks the order in which a change of application focus reaches components, and that a component
 * destroyed during the round is skipped. Listeners append their label and a sign to one shared
 * list, which each test clears first because it outlives the fixture. The tests then step a frame,
 * switch focus and compare the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

// Focus changes reach the components that ask to be told last after every other one, in
// whichever scene and order the objects were made.
namespace {

std::vector<std::string> heard;

class Listener : public engine::Component {
public:
    bool last = false;
    std::string label;
    // Plus stands for focus gained and minus for focus lost, so one list shows both order and
    // direction.
    void onApplicationFocus(bool hasFocus) override { heard.push_back(label + (hasFocus ? "+" : "-")); }
    bool focusAfterOthers() const override { return last; }
};

class FocusOrder : public testing_support::EngineTest {
protected:
    Listener& make(const std::string& label, bool last) {
        auto& l = engine::GameObject::create(label).addComponent<Listener>();
        l.label = label;
        l.last = last;
        return l;
    }
};

TEST_F(FocusOrder, ComponentsThatAskToBeLastHearAfterEveryOther) {
    heard.clear();
    // In the persistent scene, which the engine visits first.
    engine::GameObject::dontDestroyOnLoad(make("clock", true).gameObject());
    make("rig", false);
    make("hud", false);
    step();
    engine().setApplicationFocus(false);
    engine().setApplicationFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"rig-", "hud-", "clock-", "rig+", "hud+", "clock+"}));
}

TEST_F(FocusOrder, ALateListenerDestroyedByAnEarlierOneIsNotTold) {
    heard.clear();
    Listener& late = make("late", true);
    class Destroyer : public engine::Component {
    public:
        engine::GameObject* target = nullptr;
        void onApplicationFocus(bool) override { engine::GameObject::destroy(target); }
    };
    auto& destroyer = engine::GameObject::create("destroyer").addComponent<Destroyer>();
    destroyer.target = &late.gameObject();
    step();
    engine().setApplicationFocus(false);
    // Destruction itself waits for the frame's end, so being marked for it is already enough to be
    // passed over in the same round.
    EXPECT_TRUE(heard.empty());
}

}  // namespace
