// The dimming pictures behind windows: one per window level, the first level fully
// opaque, a window opened above it dimming at 0.75 while the one below stays.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "shell/back_ground_to_camera.h"
#include "engine/ui/canvas.h"
#include "window_fixture.h"

namespace {

using shell::WindowAnimation;

// Opens and closes windows of different levels on the map and checks the opacity of the dimming
// picture that belongs to each level, along with the taps it blocks and the scale of a
// camera-filling picture. The open and close helpers run half a second of frames after the call,
// so the checks see a settled fade and not one in progress. Opacity is read per level and IsClosed
// per window, which lets a test tell the two apart.
class WindowBackgroundTest : public shell_tests::WindowTest {
protected:
    void SetUp() override { openMap(); }
    void open(WindowAnimation& w) {
        w.ShowWindow();
        runFor(0.5);
    }
    void close(WindowAnimation& w) {
        w.HideWindow();
        runFor(0.5);
    }
};

TEST_F(WindowBackgroundTest, AnUpperWindowDimsAboveTheLowerOneWhichStaysInPlace) {
    WindowAnimation& lower = sceneWindow("Lower", 1);
    WindowAnimation& upper = sceneWindow("Upper", 2);
    open(lower);
    EXPECT_EQ(pictureAlpha(1), 1.0f) << "the gradient level is fully opaque";
    EXPECT_EQ(pictureAlpha(2), 0.0f);

    open(upper);
    EXPECT_FLOAT_EQ(pictureAlpha(2), 0.75f);
    EXPECT_EQ(pictureAlpha(1), 1.0f) << "covered, the gradient level stays opaque";
    EXPECT_EQ(backgrounds().storedValue(1), 1.0f) << "and still counts as open";

    close(upper);
    EXPECT_EQ(pictureAlpha(2), 0.0f);
    EXPECT_EQ(pictureAlpha(1), 1.0f);
    EXPECT_FALSE(lower.IsClosed());

    close(lower);
    EXPECT_EQ(pictureAlpha(1), 0.0f);
}

TEST_F(WindowBackgroundTest, TwoWindowsOfOneLevelShareOneBackground) {
    WindowAnimation& first = sceneWindow("First", 1);
    WindowAnimation& second = sceneWindow("Second", 1);
    open(first);
    open(second);
    EXPECT_EQ(pictureAlpha(1), 1.0f);
    EXPECT_EQ(pictureAlpha(2), 0.0f);
    // The picture follows the level and does not count its windows, so it fades although the first
    // window is still open.
    close(second);
    EXPECT_EQ(pictureAlpha(1), 0.0f) << "closing either fades the shared picture out";
    EXPECT_FALSE(first.IsClosed());
}

TEST_F(WindowBackgroundTest, ABadWindowLevelShowsNoBackgroundAndSaysSoOnce) {
    WindowAnimation& w = sceneWindow("Odd", 7);
    open(w);
    close(w);
    open(w);
    EXPECT_EQ(pictureAlpha(1), 0.0f);
    EXPECT_EQ(pictureAlpha(2), 0.0f);
    EXPECT_FALSE(w.IsClosed()) << "the window itself opens as usual";
    // Two opens and a close ran by now, yet the message may appear only once.
    EXPECT_EQ(log_.count("window level 7 has no background picture"), 1);
}

TEST_F(WindowBackgroundTest, AShownBackgroundTakesTheTapMeantForAButtonUnderIt) {
    // A button of the map beneath the window canvas, away from the window itself.
    engine::GameObject& map = engine::GameObject::create("MapButtons");
    map.addComponent<engine::Canvas>().setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    map.getComponent<engine::Canvas>()->fitToScreen();
    engine::Button& b = hud::widgets::button("MapButton", map, {{0, 0}, {0, 0}, {60, 60}, {80, 80}}, "");
    int clicks = 0;
    b.onClick().add(b, [&clicks] { ++clicks; });
    step();
    tapAt(middleOf(b.gameObject()));
    // Proves the tap reaches the button while nothing covers it; without this, an unchanged count
    // under the window would prove nothing.
    ASSERT_EQ(clicks, 1);

    WindowAnimation& w = sceneWindow("Cover", 1);
    open(w);
    tapAt(middleOf(b.gameObject()));
    EXPECT_EQ(clicks, 1) << "no tap reaches the map under an open window";
    close(w);
    tapAt(middleOf(b.gameObject()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowBackgroundTest, APictureFillsTheOrthographicCamerasViewOnce) {
    engine::GameObject& cameraObject = engine::GameObject::create("BackgroundCamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(5.0f);
    engine::GameObject& picture = engine::GameObject::create("BackgroundPicture");
    // Kept inactive until cam is assigned, so the component has its camera when the object is
    // first activated.
    picture.setActive(false);
    picture.addComponent<shell::BackGroundToCamera>().cam = &camera;
    picture.setActive(true);
    const engine::Vec3 scale = picture.transform().localScale();
    // An orthographic size of 5 is half the view height, so the view is 10 units high and, at
    // 16:9, about 17.7778 wide. The expected scale is 100 times that: 1777.78 by 1000.
    EXPECT_NEAR(scale.x, 1777.78f, 0.01f);
    EXPECT_FLOAT_EQ(scale.y, 1000.0f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);

    // Not repeated when the screen changes later.
    engine::Screen::setSize(720, 1280);
    // Switching off and on gives the component a second activation on a portrait screen. A new
    // calculation would give 10 * 720 / 1280 * 100 = 562.5, so the old width shows that the first
    // result was kept.
    picture.setActive(false);
    picture.setActive(true);
    EXPECT_NEAR(picture.transform().localScale().x, 1777.78f, 0.01f);
    // The screen size is set through a static call and is not tied to this test's objects, so it
    // is put back for whatever runs next.
    engine::Screen::setSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

}  // namespace
