/*
 * Checks how an event treats its listeners when they throw, change the list during a raise, or
 * lose their owner. Listeners run in the order they were added, and a component given as owner
 * ties a listener to its own lifetime.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

class EventTest : public testing_support::EngineTest {};

class Hearer final : public engine::Component {
public:
    std::vector<int> heard;
    void hear(int v) { heard.push_back(v); }
};

TEST_F(EventTest, ListenersRunInOrderAndOneThatThrowsDoesNotStopTheOthers) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    event.add([&calls](int) { calls.push_back("first"); });
    event.add([](int) { throw std::runtime_error("broken handler"); });
    event.add([&calls](int) { calls.push_back("third"); });
    event.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log_.contains("broken handler"));
}

TEST_F(EventTest, RemovingDuringARaiseSkipsTheRemovedAndAddingWaitsForTheNextRaise) {
    engine::Event<> event;
    int a = 0, b = 0, late = 0;
    engine::Event<>::Id idB = 0;
    event.add([&] {
        ++a;
        // idB is captured by reference because it gets its value only after this listener is
        // added.
        event.remove(idB);
        event.add([&late] { ++late; });
    });
    idB = event.add([&b] { ++b; });
    event.raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(late, 0);
    event.raise();
    // The second raise adds another late listener, which waits in turn, so only the first one has
    // run.
    EXPECT_EQ(late, 1);
}

TEST_F(EventTest, OwnedListenersGoWithTheirOwner) {
    engine::Event<int> event;
    auto& keep = engine::GameObject::create("Keep").addComponent<Hearer>();
    auto& gone = engine::GameObject::create("Gone").addComponent<Hearer>();
    event.add(&keep, &Hearer::hear);
    event.add(&gone, &Hearer::hear);
    // A lambda can have an owner too; it must go along with the member listener for the size below
    // to be 1.
    event.add(gone, [](int) {});
    engine::GameObject::destroy(&gone.gameObject());
    event.raise(1);  // marked for destruction: already deaf
    EXPECT_TRUE(gone.heard.empty());
    step(1);
    event.raise(2);
    EXPECT_EQ(keep.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(event.size(), 1u);
    event.removeAll(keep);
    EXPECT_TRUE(event.empty());
}

}  // namespace
