// The lives displays' heart: PutAway hides its panel, lets the texts travel off first when
// it has them, and then flies the heart to its target.
#include <gtest/gtest.h>

#include "effects/curve_animation.h"
#include "effects/pickup_heart_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "hud/hud_widgets.h"
#include "shell/start_up_scenes.h"
#include "support/engine_fixture.h"

namespace {

namespace widgets = hud::widgets;

class PickupHeartTest : public testing_support::EngineTest {
protected:
    // A display: its panel, a title and a subtitle, and the heart, each with a flight to
    // the lives counter in the corner.
    effects::PickupHeartAnimation& build(bool withText) {
        engine::GameObject& canvas = engine::GameObject::create("Canvas");
        shell::screenCanvas(canvas, 0);
        engine::GameObject& counter = widgets::element("LivesCounter", canvas, {{0.0f, 1.0f}, {0.0f, 1.0f}, {60, -60}, {80, 80}});
        engine::GameObject& root = widgets::element("PickupHeart", canvas, widgets::fill());
        auto& heart = root.addComponent<effects::PickupHeartAnimation>();
        heart.withText = withText;
        heart.backgroundPanel = &widgets::image("Panel", root, widgets::fill(100.0f), "").gameObject();
        auto flight = [&](const char* name, float y) -> effects::CurveAnimation& {
            engine::GameObject& part = widgets::element(name, root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {120, 40}});
            part.setActive(false);  // travels once started
            auto& travel = part.addComponent<effects::CurveAnimation>();
            travel.finalPosGO = &counter;
            travel.duration = 0.5f;
            return travel;
        };
        heart.titleAnimation = &flight("Title", 120.0f);
        heart.subtitleAnimation = &flight("Subtitle", 80.0f);
        heart.itemAnimation = &flight("Heart", 0.0f);
        step();
        return heart;
    }
    static bool travelling(const engine::Handle<effects::CurveAnimation>& a) {
        return a.get() != nullptr && a->gameObject().activeInHierarchy() && a->IsPlaying;
    }
};

TEST_F(PickupHeartTest, PutAwayLetsTheTextsGoFirstOnlyWhenThereAreTexts) {
    struct Case {
        bool withText;
        double heartAfter;  // seconds from PutAway to the heart's flight
    };
    for (const Case c : {Case{false, 0.0}, Case{true, 1.0}}) {
        SCOPED_TRACE(c.withText ? "with a text" : "without a text");
        effects::PickupHeartAnimation& heart = build(c.withText);
        heart.PutAway();
        step();
        EXPECT_FALSE(heart.backgroundPanel->activeSelf()) << "the panel goes at once";
        EXPECT_EQ(travelling(heart.titleAnimation), c.withText);
        EXPECT_EQ(travelling(heart.subtitleAnimation), c.withText);
        if (c.heartAfter > 0.0) {
            EXPECT_FALSE(travelling(heart.itemAnimation));
            runFor(c.heartAfter - 0.1);
            EXPECT_FALSE(travelling(heart.itemAnimation)) << "the heart waits for the texts";
            runFor(0.15);
        }
        EXPECT_TRUE(travelling(heart.itemAnimation)) << "then the heart flies to its target";
        engine::GameObject::destroy(engine::GameObject::find("Canvas"));
        step();
    }
}

}  // namespace
