// The interface effects on the engine clock: the shaker's one-axis shake back to its rest
// and the shine's sweep that clears its own request.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/ui_object_shaker.h"
#include "effects/ui_uv_shine_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "hud/hud_widgets.h"
#include "shell/start_up_scenes.h"
#include "support/engine_fixture.h"

namespace {

namespace widgets = hud::widgets;

// Every call to picture() builds a new canvas and image, and at() reads the anchored position
// through the rect transform, so the tests judge an effect by where the picture ends up.
class UiEffectsTest : public testing_support::EngineTest {
protected:
    engine::Image& picture() {
        engine::GameObject& canvas = engine::GameObject::create("Canvas");
        shell::screenCanvas(canvas, 0);
        return widgets::image("Button", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, -30.0f}, {100, 100}}, "");
    }
    static engine::Vec2 at(const engine::Component& c) {
        return engine::rectTransformOf(c.gameObject()).anchoredPosition();
    }
};

TEST_F(UiEffectsTest, AShakeMovesOnlyItsAxisAndEndsAtRest) {
    struct Case {
        int axis;
        bool alongX;
    };
    // Axis 0 shakes along x and axis 1 along y; 7 names no axis of its own and is expected to act
    // like 1.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{7, false}}) {
        SCOPED_TRACE("axis " + std::to_string(c.axis));
        engine::Image& image = picture();
        auto& shaker = image.gameObject().addComponent<effects::UIObjectShaker>();
        const engine::Vec2 rest = at(shaker);
        shaker.Shake(c.axis);
        float furthest = 0.0f;
        // Stepping frame by frame catches the peak wherever it falls within the shake, and
        // furthest keeps the largest offset seen.
        while (shaker.isShaking()) {
            step();
            const engine::Vec2 now = at(shaker);
            EXPECT_EQ(c.alongX ? now.y : now.x, c.alongX ? rest.y : rest.x) << "the other axis stays";
            furthest = std::max(furthest, std::abs(c.alongX ? now.x - rest.x : now.y - rest.y));
        }
        EXPECT_GT(furthest, shaker.strength * 0.5f) << "it does move";
        EXPECT_EQ(at(shaker), rest);
        // The next case makes another object named Canvas, so this one goes first; the step lets
        // the destruction be carried out.
        engine::GameObject::destroy(engine::GameObject::find("Canvas"));
        step();
    }
}

TEST_F(UiEffectsTest, OverlappingShakesEndAtTheFirstRest) {
    engine::Image& image = picture();
    auto& shaker = image.gameObject().addComponent<effects::UIObjectShaker>();
    const engine::Vec2 rest = at(shaker);
    // Each shake after the first starts a fifth of a duration into the one before, while the
    // picture is off its place. Taking the rest from the current position would make it drift.
    for (int i = 0; i < 3; ++i) {
        shaker.Shake(0);
        runFor(shaker.duration * 0.2);
        EXPECT_NE(at(shaker), rest) << "shake " << i << " is under way";
    }
    runFor(shaker.duration + 0.1);
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(at(shaker), rest);
}

TEST_F(UiEffectsTest, AShakeCutShortByHidingComesBackAtRest) {
    engine::Image& image = picture();
    auto& shaker = image.gameObject().addComponent<effects::UIObjectShaker>();
    const engine::Vec2 rest = at(shaker);
    shaker.Shake(1);
    runFor(shaker.duration * 0.2);
    // No step follows, so the rest position has to be back by the time setActive returns.
    image.gameObject().setActive(false);
    EXPECT_EQ(at(shaker), rest);
}

TEST_F(UiEffectsTest, TheShineSweepsAcrossOnceAndClearsItsFlag) {
    engine::Image& image = picture();
    auto& shine = image.gameObject().addComponent<effects::UIUVShineController>();
    EXPECT_FALSE(shine.IsEffectActive());
    shine.IsEffectActive(true);
    EXPECT_TRUE(shine.IsEffectActive());
    runFor(0.5);
    EXPECT_TRUE(shine.IsEffectActive());
    const engine::Image::Band half = image.band();
    EXPECT_NEAR(half.position, (shine.shineStart + shine.shineEnd) * 0.5f, 0.05f);
    EXPECT_GT(half.opacity, 0.5f) << "brightest half-way";
    // This makes 0.8 s, still inside the 1 s sweep; the 0.25 s below brings it to 1.05 s, past the
    // end.
    runFor(0.3);
    EXPECT_GT(image.band().position, half.position) << "it moves one way";
    runFor(0.25);
    EXPECT_FALSE(shine.IsEffectActive()) << "cleared after its 1 s";
    EXPECT_EQ(image.band().opacity, 0.0f) << "and the band is gone";
}

}  // namespace
