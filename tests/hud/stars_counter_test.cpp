/*
 * Builds a parent with three children and checks that a count of 1 to 3 shows that many of them,
 * from the first on, while a count outside that range hides them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "hud/stars_counter_script.h"
#include "support/engine_fixture.h"

namespace {

class StarsCounter : public testing_support::EngineTest {
protected:
    // The children are made before the component is added and the first step runs, so they are
    // already in place when it starts.
    StarsCounter() {
        engine::GameObject& root = engine::GameObject::create("StarsCounter");
        for (const char* name : {"1", "2", "3"}) {
            children.push_back(&engine::GameObject::create(name, &root));
        }
        counter = &root.addComponent<hud::StarsCounterScript>();
        step();
    }
    // In order of creation, so index 0 is the child named "1".
    std::vector<bool> shownChildren() const {
        std::vector<bool> v;
        for (engine::GameObject* c : children) v.push_back(c->activeSelf());
        return v;
    }
    std::vector<engine::GameObject*> children;
    hud::StarsCounterScript* counter = nullptr;
};

TEST_F(StarsCounter, ShowsAsManyChildrenAsStarsAndNoneOutsideOneToThree) {
    struct Case {
        int stars;
        std::vector<bool> shown;
    };
    // A count of 4 is not cut down to 3: it shows nothing, just as 0 and -1 do.
    const Case cases[] = {{0, {false, false, false}}, {1, {true, false, false}}, {2, {true, true, false}},
                          {3, {true, true, true}},    {4, {false, false, false}}, {-1, {false, false, false}}};
    for (const Case& c : cases) {
        counter->SetStars(3);  // from a full display each time, so a hidden child is the count's doing
        counter->SetStars(c.stars);
        EXPECT_EQ(shownChildren(), c.shown) << c.stars;
        // The count is kept as given even when no child is shown for it, so 4 reads back as 4.
        EXPECT_EQ(counter->numberStars, c.stars);
        EXPECT_EQ(counter->starsCounter.get(), &counter->gameObject());
    }
}

}  // namespace
