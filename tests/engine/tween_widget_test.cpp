// The tween layer drives the engine's own widgets and renderers through their properties.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vec2;

// Supplies a canvas for the widgets to sit under. Being a reference, canvas_ must be bound in the
// initialiser list, which runs after the base fixture is constructed but before SetUp, so
// GameObject::create has to work by then.
class TweenWidgetTest : public testing_support::EngineTest {
protected:
    TweenWidgetTest() : canvas_(GameObject::create("Canvas")) {
        canvas_.addComponent<engine::Canvas>();
        canvas_.addComponent<engine::RectTransform>();
    }
    GameObject& widget(const char* name) {
        GameObject& go = GameObject::create(name, &canvas_);
        go.addComponent<engine::RectTransform>();
        return go;
    }
    GameObject& canvas_;
};

// Four tweens with different easings share one object. After 15 of 30 frames OutQuad has the alpha
// at 0.75, while the linear fill has gone halfway from 1 to 0. The rectangle pointer can be
// dereferenced because widget() adds that component.
TEST_F(TweenWidgetTest, ImageFadesAndFillsAndItsRectangleMoves) {
    GameObject& go = widget("bubble");
    auto& image = go.addComponent<engine::Image>();
    auto& rect = *go.getComponent<engine::RectTransform>();
    image.setColor(Color{1, 1, 1, 0});
    Tween::fade(image, 1.0f, 0.5f).setEase(Ease::OutQuad);
    Tween::fillAmount(image, 0.0f, 0.5f).setEase(Ease::Linear);
    Tween::anchorMove(rect, Vec2(0, 120), 0.5f).setEase(Ease::OutQuart);
    Tween::sizeDelta(rect, Vec2(1150, 380), 0.5f);
    step(15);
    EXPECT_NEAR(image.color().a, 0.75f, 1e-4f);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);
    step(15);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, 120.0f, 1e-3f);
    EXPECT_EQ(rect.sizeDelta(), Vec2(1150, 380));
}

// The fade lasts 15 frames and acts on the group's alpha; the object has no image whose colour
// could be changed.
TEST_F(TweenWidgetTest, CanvasGroupFadesByItsOwnOpacity) {
    GameObject& go = widget("window");
    auto& group = go.addComponent<engine::CanvasGroup>();
    Tween::fade(group, 0.0f, 0.25f).setEase(Ease::Linear);
    step(15);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

// Text and renderer sit on one object, yet killing the renderer's tween must leave the text's
// running. The kill comes at frame 30, partway from blue to white.
TEST_F(TweenWidgetTest, RendererAndTextMeshColoursTweenAndStopWithTheirComponent) {
    GameObject& label = GameObject::create("VanishingLabel");
    auto& text = label.addComponent<engine::TextMesh>();
    auto& renderer = label.addComponent<engine::Renderer>();
    renderer.setColor(Color::white());
    Tween::color(text, Color{1, 0, 0, 0}, 1.0f).setEase(Ease::Linear);
    Tween::color(renderer, Color::white(), 1.0f).from(Color{0, 0, 1, 1});
    EXPECT_EQ(renderer.color(), (Color{0, 0, 1, 1}));
    step(30);
    EXPECT_NEAR(text.color().a, 0.5f, 1e-4f);
    EXPECT_EQ(Tween::kill(renderer), 1);  // its colour tweens only
    EXPECT_TRUE(Tween::isTweening(text));
    step(30);
    EXPECT_EQ(text.color(), (Color{1, 0, 0, 0}));
    // White is where the killed tween was heading, so a renderer that is still not white after its
    // deadline shows that the tween stopped.
    EXPECT_NE(renderer.color(), Color::white());
}

}  // namespace
