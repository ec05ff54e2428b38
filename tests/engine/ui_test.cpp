/*
 * Exercises the engine's UI layer by building small canvases in code, feeding simulated touches
 * and keys through TouchInput::source(), running frames with step(), and reading back rectangles,
 * values and event logs. The fixture gives the tests an 800 by 600 screen and one root canvas, so
 * expected numbers are plain pixel sums measured from the lower left corner. Input handed to the
 * source is looked at after at least one frame has run, whereas rectangle reads and direct ray
 * casts are often checked with no frame in between. Near the end, two small classes script the
 * immediate-mode layer, which draws developer screens apart from the canvases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/touch_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::TouchInput;
using engine::Vec2;
using engine::Vec3;

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Expected coordinates below are worked out from this size: the screen's centre is (400,
        // 300) and its top right corner (800, 600). A test that resizes the screen has to compute
        // its numbers from the new size.
        engine::Screen::setSize(800, 600);
        canvasObject_ = &GameObject::create("Canvas");
        canvas_ = &canvasObject_->addComponent<engine::Canvas>();
    }

    // A widget object under `parent` with an image, centred at `centre` (canvas pixels from
    // the lower left), of `size`.
    GameObject& widget(const std::string& name, GameObject& parent, const Vec2& centre, const Vec2& size) {
        GameObject& o = GameObject::create(name, &parent);
        RectTransform& rt = engine::rectTransformOf(o);
        // With both anchors on the parent's lower left corner, the anchored position is an offset
        // from that corner and the size delta is the full size. Under a parent other than the
        // canvas, `centre` therefore counts from that parent's corner, not from the screen's.
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(centre);
        // The image is what a ray cast finds. A widget without a graphic would let pointers pass,
        // so a button added to it would never be reached.
        o.addComponent<engine::Image>();
        return o;
    }

    // Runs two frames after handing over the tap, so that press and release have both been dealt
    // with when the caller reads its counters.
    void tapAt(const Vec2& p) {
        TouchInput::source().tap(p);
        step(2);
    }

    GameObject* canvasObject_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
};

// The rectangle is found in three steps: the anchors pick a span of the parent, the size delta is
// added to that span's size, and the pivot is put at the anchored position. In the second row the
// anchor is (800, 600) and the pivot the top right corner, set 10 in both ways at (790, 590);
// taking off 200 by 100 gives a lower left corner of (590, 490).
TEST_F(UiTest, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        engine::Rect expected;  // on screen
    };
    // In the stretched row the anchors span the whole 800 by 600, so a size delta of -20 means 20
    // less than the parent: 780 by 580, with a margin of 10 on each side.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {100, 100}, {50, 75, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}, {590, 490, 200, 100}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 780, 580}},  // stretched
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {300, 60}, {0, 20}, {250, 20, 300, 60}},
    };
    for (const Case& c : cases) {
        GameObject& o = GameObject::create("Panel", canvasObject_);
        RectTransform& rt = engine::rectTransformOf(o);
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchored);
        // No step() comes before this read, so the rectangle has to be right as soon as the
        // setters have run.
        const engine::Rect r = rt.screenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
        // Reading the position back checks that it survives the round trip through the transform
        // unchanged.
        EXPECT_NEAR(rt.anchoredPosition().x, c.anchored.x, 1e-3f);
    }
}

// The match value chooses which screen side sets the scale: 0 follows the width, 1 the height. A
// 2160 by 1920 screen against a 1080 by 1920 reference is twice as wide but equally high, so it
// gives 2160 / 1080 = 2 at match 0 and 1920 / 1920 = 1 at match 1.
TEST_F(UiTest, ACanvasWithAReferenceResolutionScalesWithTheScreen) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // The 540 by 960 row halves both sides, so its scale is 0.5 whatever the match value is.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f}, {540, 960, 0.5f, 0.5f}, {2160, 1920, 0.0f, 2.0f}, {2160, 1920, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        engine::Screen::setSize(c.width, c.height);
        canvas_->setReferenceResolution({1080, 1920}, c.match);
        step(1);
        EXPECT_NEAR(canvas_->scaleFactor(), c.scale, 1e-4f);
        // The canvas still covers the screen, in its own units.
        const engine::Rect r = engine::rectTransformOf(*canvasObject_).screenRect();
        // screenRect() answers in screen pixels, so the scale must cancel out: at scale 2 the
        // canvas is 1080 units wide, which is 2160 pixels again.
        EXPECT_NEAR(r.width, static_cast<float>(c.width), 1e-2f);
    }
}

// The widget is 40 wide with its centre 20 in from the top right corner, so its edges touch that
// corner. After the resize to 1000 by 700 its lower left corner must be at 1000 - 40 = 960 and 700
// - 40 = 660.
TEST_F(UiTest, AnchoredWidgetsFollowAScreenResizeAndTransformMoves) {
    GameObject& corner = GameObject::create("Corner", canvasObject_);
    RectTransform& rt = engine::rectTransformOf(corner);
    rt.setAnchors({1, 1}, {1, 1});
    rt.setSizeDelta({40, 40});
    rt.setAnchoredPosition({-20, -20});
    engine::Screen::setSize(1000, 700);
    step(1);
    EXPECT_NEAR(rt.screenRect().x, 960.0f, 1e-3f);
    EXPECT_NEAR(rt.screenRect().y, 660.0f, 1e-3f);
    // A tween moves the transform: the anchored position follows.
    corner.transform().setLocalPosition(corner.transform().localPosition() + Vec3(-100, 0, 0));
    // The anchored position was -20 and the transform went 100 to the left, giving -120. No frame
    // is run in between, so the two views of the position must agree at once.
    EXPECT_NEAR(rt.anchoredPosition().x, -120.0f, 1e-3f);
}

// One pointer may go to the top button, a lower button, or the 3D scene. The steps below change
// who is entitled to it and check the click log and the scene's counter together, since a press
// must not be taken by both.
TEST_F(UiTest, AClickReachesTheTopmostInteractableButtonAndNotTheSceneBelow) {
    // The 3D scene: a box right in front of the main camera, under the screen's centre.
    auto& camObject = GameObject::create("Main Camera");
    camObject.setTag("MainCamera");
    camObject.addComponent<engine::Camera>();
    auto& box = GameObject::create("Box");
    box.transform().setPosition({0, 0, 10});
    box.addComponent<engine::BoxCollider>(Vec3(4));
    // Compared only as zero, above zero or unchanged, not as an exact number, so the test does not
    // depend on how many down events one tap causes.
    int sceneDowns = 0;
    TouchInput::onTouchDown().add([&sceneDowns](engine::Gesture&) { ++sceneDowns; });

    const Vec2 centre(400, 300);
    std::vector<std::string> clicks;
    GameObject& below = widget("Below", *canvasObject_, centre, {200, 100});
    below.addComponent<engine::Button>().onClick().add([&clicks] { clicks.push_back("below"); });
    GameObject& above = widget("Above", *canvasObject_, centre, {100, 50});  // later sibling: on top
    auto& aboveButton = above.addComponent<engine::Button>();
    aboveButton.onClick().add([&clicks] { clicks.push_back("above"); });
    step(1);

    tapAt(centre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));
    EXPECT_EQ(sceneDowns, 0);

    // The point is (480, 300). The lower button spans 300 to 500 across and the upper one 350 to
    // 450, so the tap misses the upper one.
    tapAt(centre + Vec2(80, 0));  // only the lower button is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

    // A button that cannot be used lets the pointer through to the scene.
    aboveButton.setInteractable(false);
    tapAt(centre);
    // The count staying at 2 also shows that the lower button got nothing: the disabled button
    // still covers it, and the press goes past both to the scene.
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_GT(sceneDowns, 0);

    tapAt({10, 10});  // no UI there: the scene's
    EXPECT_EQ(clicks.size(), 2u);

    // A window's backdrop on a canvas that blocks the scene keeps the press from it.
    GameObject& windowObject = GameObject::create("Window");
    auto& window = windowObject.addComponent<engine::Canvas>();
    // Puts the window in front of the fixture's canvas, whose sorting order is left at its
    // default.
    window.setSortingOrder(10);
    // The backdrop is a bare image without a button, so nothing on it would use the press. This
    // flag is what makes the canvas keep it from the scene anyway.
    window.setBlocksScenePointers(true);
    // At 800 by 600 around the centre the backdrop covers the whole screen, including the point
    // (10, 10) that reached the scene a moment ago.
    widget("Backdrop", windowObject, {400, 300}, {800, 600});
    step(1);
    // Earlier taps have already raised the counter, so the check is for no further change.
    const int downsBefore = sceneDowns;
    tapAt({10, 10});
    EXPECT_EQ(sceneDowns, downsBefore);
    EXPECT_EQ(clicks.size(), 2u);
}

// Both buttons fill the same square, so the canvas order and the group's flags alone decide
// between them. The taps build on each other: the counters are never reset.
TEST_F(UiTest, HigherSortingOrderCanvasesAndCanvasGroupsDecideWhoTakesThePointer) {
    int front = 0, back = 0;
    widget("Back", *canvasObject_, {400, 300}, {200, 200}).addComponent<engine::Button>().onClick().add([&back] { ++back; });
    GameObject& overlayObject = GameObject::create("Overlay");
    auto& overlay = overlayObject.addComponent<engine::Canvas>();
    overlay.setSortingOrder(5);
    widget("Front", overlayObject, {400, 300}, {200, 200}).addComponent<engine::Button>().onClick().add([&front] { ++front; });
    step(1);
    tapAt({400, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    auto& group = overlayObject.addComponent<engine::CanvasGroup>();
    // With ray casts off, the whole overlay is transparent to the pointer and the tap lands on the
    // button behind it.
    group.setBlocksRaycasts(false);
    tapAt({400, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);

    group.setBlocksRaycasts(true);
    // Differs from turning ray casts off: the front button is still hit and still hides the one
    // behind, so neither counter moves.
    group.setInteractable(false);  // blocks, but nothing there can be used: the pointer goes on
    tapAt({400, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(UiTest, DrawOrderLeavesSelfSortingCanvasesToTheirOwnTurnAndMasksClip) {
    GameObject& panel = widget("Panel", *canvasObject_, {400, 300}, {200, 200});
    panel.addComponent<engine::RectMask>();
    // Centred on the panel's lower left corner, (300, 200) on screen, and 500 wide, it reaches
    // from 50 to 550 and sticks out of the panel on both sides. That makes the mask's effect
    // visible in the clip rectangle.
    GameObject& inner = widget("Inner", panel, {0, 0}, {500, 50});
    GameObject& popup = GameObject::create("Popup", canvasObject_);
    auto& popupCanvas = popup.addComponent<engine::Canvas>();
    // From here the popup is sorted as a canvas of its own, so its image must be missing from the
    // root canvas's list even though it is a descendant.
    popupCanvas.setOverrideSorting(true);
    popupCanvas.setSortingOrder(3);
    widget("PopupImage", popup, {10, 10}, {10, 10});
    step(1);
    auto& ui = engine::UiSystem::current();
    std::vector<std::string> names;
    for (engine::Graphic* g : ui.graphicsInDrawOrder(*canvas_)) names.push_back(g->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Inner"}));
    // The list runs from back to front: the popup, with order 3, comes after the root canvas.
    const auto order = ui.canvasesInDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), &popupCanvas);
    // The clip is the panel's own rectangle, from 300 and 200 wide, and not the inner image's
    // larger one.
    const auto clip = engine::UiSystem::clipRectOf(*inner.getComponent<engine::Image>());
    ASSERT_TRUE(clip.has_value());
    EXPECT_NEAR(clip->x, 300.0f, 1e-3f);
    EXPECT_NEAR(clip->width, 200.0f, 1e-3f);
    // A mask clips what is below it in the hierarchy, not the graphic on its own object, so the
    // panel's image has no clip.
    EXPECT_FALSE(engine::UiSystem::clipRectOf(*panel.getComponent<engine::Image>()).has_value());
}

// Ray casts keep the interface's drawing order between them; each change in between that
// reorders, shows, hides, adds or removes a graphic is seen by the very next ray.
TEST_F(UiTest, ARayCastRightAfterAChangeOfTheInterfaceSeesIt) {
    const Vec2 spot{400, 300};
    GameObject& a = widget("A", *canvasObject_, spot, {100, 100});
    GameObject& b = widget("B", *canvasObject_, spot, {100, 100});
    GameObject& holder = GameObject::create("Holder", canvasObject_);  // no rectangle of its own
    // Null until the row that makes C has run. The rows capture it by reference, so the destroying
    // row sees the object made by the row before it.
    GameObject* c = nullptr;
    GameObject& nested = GameObject::create("Nested", canvasObject_);
    RectTransform& nestedRect = engine::rectTransformOf(nested);
    nestedRect.setAnchors({0, 0}, {1, 1});
    nestedRect.setSizeDelta({0, 0});
    auto& nestedCanvas = nested.addComponent<engine::Canvas>();
    // Has no effect while the canvas does not override sorting: until then it draws in its place
    // among its siblings, which is last and so on top.
    nestedCanvas.setSortingOrder(-5);
    GameObject& d = widget("D", nested, spot, {10, 10});
    // Keeps D out of the early rows. It lies on top from the start and would otherwise be the
    // answer to each of them.
    d.getComponent<engine::Image>()->setRaycastTarget(false);
    step(1);
    auto& ui = engine::UiSystem::current();
    // Asks for the topmost graphic at the shared spot directly, with no frame run, so an outdated
    // cached order would show up as a wrong name.
    auto hitName = [&] {
        engine::Graphic* g = ui.raycast(spot);
        return g != nullptr ? g->gameObject().name() : std::string("none");
    };
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* hit;
    };
    // The rows are cumulative and their order matters: each one starts from what the rows before
    // it left. For example, moving B under the holder brings it back on top because the holder is
    // a later sibling than A, and hiding the holder then uncovers A.
    const Change changes[] = {
        {"as built", [] {}, "B"},
        {"B first among its siblings", [&] { b.transform().setSiblingIndex(0); }, "A"},
        {"A hidden", [&] { a.setActive(false); }, "B"},
        {"A shown again", [&] { a.setActive(true); }, "A"},
        {"B moved under a plain holder", [&] { b.transform().setParent(&holder.transform(), false); }, "B"},
        {"the holder hidden", [&] { holder.setActive(false); }, "A"},
        {"the holder shown", [&] { holder.setActive(true); }, "B"},
        {"C made on top", [&] { c = &widget("C", *canvasObject_, spot, {100, 100}); }, "C"},
        {"C destroyed", [&] { GameObject::destroy(c); }, "B"},
        {"D takes rays in the nested canvas on top", [&] { d.getComponent<engine::Image>()->setRaycastTarget(true); }, "D"},
        {"the nested canvas sorts on its own, below", [&] { nestedCanvas.setOverrideSorting(true); }, "B"},
        {"B's image switched off", [&] { b.getComponent<engine::Image>()->setEnabled(false); }, "A"},
        {"B's image on, A's image removed", [&] {
             b.getComponent<engine::Image>()->setEnabled(true);
             GameObject::destroy(a.getComponent<engine::Image>());
         }, "B"},
        {"B hidden: A has no image left, D is below", [&] { b.setActive(false); }, "D"},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(hitName(), change.hit) << change.what;
    }
}

// The layer is compared first and the order only within a layer. Order 3 on the later layer
// therefore beats order 50 on the default one.
TEST_F(UiTest, SortingLayersComeBeforeSortingOrders) {
    engine::Canvas::setSortingLayers({"Default", "UILevel_00"});
    int low = 0, high = 0;
    GameObject& lowObject = GameObject::create("Low");
    auto& lowCanvas = lowObject.addComponent<engine::Canvas>();
    lowCanvas.setSortingOrder(50);  // a high order on the default layer
    widget("LowButton", lowObject, {100, 100}, {50, 50}).addComponent<engine::Button>().onClick().add([&low] { ++low; });
    GameObject& highObject = GameObject::create("High");
    auto& highCanvas = highObject.addComponent<engine::Canvas>();
    highCanvas.setSortingLayerName("UILevel_00");
    highCanvas.setSortingOrder(3);
    widget("HighButton", highObject, {100, 100}, {50, 50}).addComponent<engine::Button>().onClick().add([&high] { ++high; });
    step(1);
    tapAt({100, 100});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // The layer list belongs to the Canvas class and not to one canvas, so it is put back for the
    // tests that run afterwards.
    engine::Canvas::setSortingLayers({"Default"});
}

// The button spans 75 to 125 both ways. The press lands inside, and the pointer leaves for (400,
// 400) before the release.
TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    int clicks = 0;
    widget("A", *canvasObject_, {100, 100}, {50, 50}).addComponent<engine::Button>().onClick().add([&clicks] { ++clicks; });
    step(1);
    TouchInput::source().pointerDown({100, 100});
    step(1);
    TouchInput::source().pointerMove({400, 400});
    step(1);
    TouchInput::source().pointerUp({400, 400});
    step(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, TogglesAndSlidersNotifyOnChangesOnly) {
    GameObject& t = widget("Toggle", *canvasObject_, {100, 100}, {50, 50});
    auto& toggle = t.addComponent<engine::Toggle>();
    std::vector<bool> toggled;
    toggle.onValueChanged().add([&toggled](bool v) { toggled.push_back(v); });
    // A toggle starts switched on, so this sets the value it already has and must log nothing. The
    // silent change after it logs nothing either, which leaves one entry for the next call and one
    // for the tap.
    toggle.setIsOn(true);  // already on
    toggle.setIsOnWithoutNotify(false);
    toggle.setIsOn(true);
    step(1);
    tapAt({100, 100});
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.isOn());

    GameObject& s = widget("Slider", *canvasObject_, {400, 300}, {200, 20});
    auto& slider = s.addComponent<engine::Slider>();
    slider.setMaxValue(100);
    std::vector<float> values;
    slider.onValueChanged().add([&values](float v) { values.push_back(v); });
    // Values are clamped to 0 to 100 before they are compared with the old one: 150 is reported as
    // 100, -5 as 0, and the second 40 is no change and stays silent.
    const float inputs[] = {150.0f, -5.0f, 40.0f, 40.0f};
    for (float v : inputs) slider.setValue(v);
    EXPECT_EQ(values, (std::vector<float>{100.0f, 0.0f, 40.0f}));
    step(1);
    // The slider spans 300 to 500, so the tap gives (350 - 300) / 200 = 0.25 of the range, or 25
    // out of 100.
    tapAt({350, 300});  // a quarter along
    EXPECT_NEAR(slider.value(), 25.0f, 1e-3f);
}

// The fill starts at the bar's left edge, 300, and ends at 300 + 200 * (value - min) / (max -
// min). A value of 2 gives 350 in a range of 8 and 400 in a range of 4.
TEST_F(UiTest, ASlidersFillSpansItsShareOfTheRange) {
    GameObject& s = widget("Bar", *canvasObject_, {400, 300}, {200, 20});
    auto& slider = s.addComponent<engine::Slider>();
    GameObject& fill = GameObject::create("Fill", &s);
    RectTransform& rt = engine::rectTransformOf(fill);
    // Without a size delta the fill is exactly as large as its anchors' span, so the edges can be
    // compared with no margin to allow for, and its height is the bar's 20.
    rt.setSizeDelta({0, 0});
    slider.setFillRect(&rt);
    slider.setMaxValue(8);
    const struct {
        // The last row has an empty range, where the share would be a division of zero by zero.
        // The fill must then have no width.
        float min, max, value, right;  // the fill's right edge on screen
    } cases[] = {{0, 8, 2, 350}, {0, 8, 8, 500}, {0, 8, 0, 300}, {0, 4, 2, 400}, {0, 0, 0, 300}};
    for (const auto& c : cases) {
        // The limits go in before the value, because a value is clamped to the range in force when
        // it is set.
        slider.setMinValue(c.min);
        slider.setMaxValue(c.max);
        slider.setValue(c.value);
        step(1);
        const engine::Rect r = rt.screenRect();
        EXPECT_NEAR(r.x, 300.0f, 1e-3f) << c.max << " " << c.value;
        EXPECT_NEAR(r.x + r.width, c.right, 1e-3f) << c.max << " " << c.value;
        EXPECT_NEAR(r.height, 20.0f, 1e-3f);
    }
}

// Counts layout passes around different kinds of change. Sizing a rectangle, resizing the screen,
// hiding an object and giving it a new parent must cause a pass; idle frames and plain moves must
// not.
TEST_F(UiTest, TheLayoutRunsOnlyAfterAChangeThatSizesARectangle) {
    GameObject& panel = widget("Panel", *canvasObject_, {400, 300}, {200, 100});
    GameObject& corner = GameObject::create("Corner", &panel);
    RectTransform& cornerRect = engine::rectTransformOf(corner);
    cornerRect.setAnchors({1, 1}, {1, 1});
    cornerRect.setPivot({1, 1});
    cornerRect.setSizeDelta({20, 20});
    cornerRect.setAnchoredPosition({0, 0});
    // Lets the passes caused by building the objects finish, so that the count taken next is a
    // steady starting point.
    step(2);
    engine::UiSystem& ui = engine::UiSystem::current();
    auto passes = ui.layoutPasses();
    step(3);
    EXPECT_EQ(ui.layoutPasses(), passes) << "nothing changed: no pass";

    // The panel stays centred on 400, so at 300 wide its right edge is at 550. The corner's pivot
    // sits on that edge and must go with it.
    engine::rectTransformOf(panel).setSizeDelta({300, 100});  // grows 50 each way
    step(1);
    EXPECT_GT(ui.layoutPasses(), passes);
    EXPECT_NEAR(cornerRect.screenRect().x + cornerRect.screenRect().width, 550.0f, 1e-3f) << "the corner followed";

    passes = ui.layoutPasses();
    // A move is visible in the rectangle at once, 550 - 10 = 540, without any pass being counted.
    corner.transform().setLocalPosition(corner.transform().localPosition() + Vec3(-10, 0, 0));  // moved, not sized
    step(2);
    EXPECT_EQ(ui.layoutPasses(), passes);
    EXPECT_NEAR(cornerRect.screenRect().x + cornerRect.screenRect().width, 540.0f, 1e-3f);
    engine::rectTransformOf(panel).setSizeDelta({200, 100});
    step(1);
    // The panel's right edge is back at 500 and the corner keeps its offset of -10. A pass that
    // put the corner back to its first anchored position would give 500.
    EXPECT_NEAR(cornerRect.screenRect().x + cornerRect.screenRect().width, 490.0f, 1e-3f) << "the move is kept";

    // The changes run one after another on the same objects, so the corner is already hidden when
    // it gets its new parent, and that must still count as a change. A fresh count is taken before
    // each.
    for (const auto& change : std::vector<std::function<void()>>{
             [] { engine::Screen::setSize(1000, 600); },
             [&corner] { corner.setActive(false); },
             [&corner, &panel] { corner.transform().setParent(panel.transform().parent()); }}) {
        passes = ui.layoutPasses();
        change();
        step(1);
        EXPECT_GT(ui.layoutPasses(), passes);
    }
}

// A widget given a new parent where it stands keeps its place through the next layout pass,
// and from then on keeps to the new parent: it follows the parent's moves and sizes.
TEST_F(UiTest, AWidgetMovedToANewParentKeepsItsPlaceAndFollowsTheNewParent) {
    GameObject& frame = widget("Frame", *canvasObject_, {600, 400}, {100, 100});
    // A parent at half scale makes the test stricter: keeping the place on screen means converting
    // both position and size into the frame's units.
    frame.transform().setLocalScale(Vec3(0.5f, 0.5f, 1.0f));
    GameObject& block = widget("Block", *canvasObject_, {100, 500}, {80, 40});
    step(1);
    const engine::Rect before = engine::rectTransformOf(block).screenRect();
    // The second argument asks for the place in the world to be kept. The test stops here if the
    // move is refused, since the later numbers assume the new parent.
    ASSERT_TRUE(block.transform().setParent(&frame.transform(), true));
    step(1);
    // Forces a pass even if the frame above needed none, so a position that would be lost in the
    // next layout is caught here.
    engine::UiSystem::current().layOutNow();
    const engine::Rect after = engine::rectTransformOf(block).screenRect();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.width, before.width, 1e-3f);

    engine::rectTransformOf(frame).setAnchoredPosition({650, 400});  // 50 to the right
    engine::rectTransformOf(frame).setSizeDelta({140, 100});  // the block's anchor, the frame's corner, moves 20 (at 0.5)
    step(1);
    // The frame's centre moves 50 to the right, while its left edge moves 20 units to the left as
    // it widens by 40, which is 10 pixels at half scale. The block goes from 60 to 60 + 50 - 10 =
    // 100.
    EXPECT_NEAR(engine::rectTransformOf(block).screenRect().x, before.x + 50.0f - 10.0f, 1e-3f);
    EXPECT_NEAR(engine::rectTransformOf(block).screenRect().y, before.y, 1e-3f);
}

// The queries must give the answer a real press would get, yet leave no trace: no click, no touch
// event and no pressed state.
TEST_F(UiTest, APressQueryAnswersAsAPressWouldWithoutPressing) {
    int clicks = 0, downs = 0;
    GameObject& b = widget("Button", *canvasObject_, {200, 200}, {100, 50});
    auto& button = b.addComponent<engine::Button>();
    button.onClick().add([&clicks] { ++clicks; });
    widget("Picture", *canvasObject_, {600, 200}, {100, 50}).getComponent<engine::Image>()->setRaycastTarget(false);
    GameObject& label = GameObject::create("Label", canvasObject_);
    engine::rectTransformOf(label).setSizeDelta({100, 50});
    label.addComponent<engine::Text>().setText("read-out");  // texts take no pointer
    TouchInput::onTouchStart().add([&downs](engine::Gesture&) { ++downs; });
    step(1);
    engine::UiSystem& ui = engine::UiSystem::current();
    EXPECT_TRUE(ui.takesPress({200, 200}));
    EXPECT_EQ(ui.pressTargetAt({200, 200}), &b);
    EXPECT_FALSE(ui.takesPress({600, 200})) << "a plain picture takes no press";
    EXPECT_EQ(ui.pressTargetAt({600, 200}), nullptr);
    EXPECT_FALSE(ui.takesPress({400, 300})) << "nor a text";
    EXPECT_FALSE(ui.takesPress({50, 550})) << "nor empty screen";
    button.setInteractable(false);
    // The answer changes as soon as the button is disabled, with no frame in between.
    EXPECT_FALSE(ui.takesPress({200, 200}));
    button.setInteractable(true);
    // Gives a press that a query had wrongly started a frame in which to reach the counters below.
    step(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
    EXPECT_FALSE(button.isPressed()) << "asking pressed nothing";
}

// The position is normalised over the hidden part of the content, 1000 - 200 = 800 pixels, with 1
// at the top and 0 at the bottom.
TEST_F(UiTest, AScrollViewSetByCodeFiresItsChangeEvent) {
    GameObject& view = widget("Scroll View", *canvasObject_, {400, 300}, {200, 200});
    view.addComponent<engine::RectMask>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setHorizontal(false);
    GameObject& content = GameObject::create("Content", &view);
    RectTransform& crt = engine::rectTransformOf(content);
    // Pinned to the view's top edge and stretched across it, with the pivot on the top too, so an
    // anchored y of 0 is the top and scrolling down makes y grow.
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    crt.setSizeDelta({0, 1000});  // 1000 tall in a 200 tall view
    crt.setAnchoredPosition({0, 0});
    scroll.setContent(&crt);
    std::vector<Vec2> changes;
    scroll.onValueChanged().add([&changes](Vec2 p) { changes.push_back(p); });
    step(2);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
    // Building the view and laying it out is not a change of position, so no event may have fired.
    EXPECT_TRUE(changes.empty());

    scroll.setVerticalNormalizedPosition(0.25f);
    step(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-4f);
    EXPECT_NEAR(crt.anchoredPosition().y, 600.0f, 1e-3f);  // 0.75 of the 800 px range moved up
    step(2);
    EXPECT_EQ(changes.size(), 1u);  // no change, no event

    auto& bar = widget("Bar", *canvasObject_, {700, 300}, {20, 200}).addComponent<engine::Scrollbar>();
    scroll.setVerticalScrollbar(&bar);
    // Linking the bar copies the view's position into it at once, and the event count further down
    // shows that this fires nothing.
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4f);
    bar.setValue(0.5f);
    step(1);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);
    // One event for the bar's change on top of the first. A view and a bar that kept answering
    // each other would give more.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiTest, DraggingAScrollViewMovesItsContentAndCancelsTheClickBelow) {
    GameObject& view = widget("Scroll View", *canvasObject_, {400, 300}, {200, 200});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setHorizontal(false);
    // Without inertia the content stops where the finger leaves it, so its offset can be compared
    // with the finger's travel.
    scroll.setInertia(false);
    GameObject& content = GameObject::create("Content", &view);
    RectTransform& crt = engine::rectTransformOf(content);
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    crt.setSizeDelta({0, 1000});
    scroll.setContent(&crt);
    int clicks = 0;
    GameObject& item = GameObject::create("Item", &content);
    RectTransform& irt = engine::rectTransformOf(item);
    irt.setAnchors({0.5f, 1}, {0.5f, 1});
    irt.setSizeDelta({100, 100});
    // The item hangs from the content's top edge at 400, which puts it between 300 and 400 in
    // height. Both drags therefore start on its button or on the button's lower edge.
    irt.setAnchoredPosition({0, -50});
    item.addComponent<engine::Image>();
    item.addComponent<engine::Button>().onClick().add([&clicks] { ++clicks; });
    step(1);

    TouchInput::source().drag({400, 350}, {400, 300}, 5);  // finger moves down 50 px
    // More frames than the drag has steps, so the finger has been lifted before anything is
    // checked.
    step(8);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(crt.anchoredPosition().y, 0.0f, 1e-3f);  // already at the top: clamped
    TouchInput::source().drag({400, 300}, {400, 420}, 4);  // up 120 px
    step(8);
    EXPECT_NEAR(crt.anchoredPosition().y, 120.0f, 1e-3f);
    // 120 of the 800 hidden pixels have been scrolled past, so the position is 1 - 0.15 = 0.85.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 120.0f / 800.0f, 1e-4f);
}

TEST_F(UiTest, ShortContentStaysOnItsPivotSideWhenDragged) {
    GameObject& view = widget("Scroll View", *canvasObject_, {400, 300}, {200, 200});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setInertia(false);
    GameObject& content = GameObject::create("Content", &view);
    RectTransform& crt = engine::rectTransformOf(content);
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    // Leaves nothing to scroll, so a drag of 50 pixels down must not shift the content away from
    // the top, the side its pivot is on.
    crt.setSizeDelta({0, 120});  // shorter than the 200 px view
    scroll.setContent(&crt);
    step(1);
    TouchInput::source().drag({400, 300}, {400, 250}, 5);
    step(8);
    EXPECT_NEAR(crt.anchoredPosition().y, 0.0f, 1e-3f);  // still at the top
    // With no range to measure against, the position reads 0 here, although tall content at the
    // top reads 1.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UiTest, TextsStripRichTextTagsAndImagesClampFill) {
    auto& text = widget("Label", *canvasObject_, {10, 10}, {10, 10}).addComponent<engine::Text>();
    // The last "<" opens no tag and has to stay in the text, so stripping must not simply drop
    // what follows such a sign.
    text.setText("<color=#ff0000>5</color> <b>moves</b> <3");
    EXPECT_EQ(text.plainText(), "5 moves <3");
    auto& image = *text.gameObject().getComponent<engine::Image>();
    const float fills[] = {-1.0f, 0.3f, 7.0f};
    const float expected[] = {0.0f, 0.3f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        image.setFillAmount(fills[i]);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected[i]);
    }
}

TEST_F(UiTest, AnInputFieldTakesTypedTextWhileFocused) {
    GameObject& o = widget("Field", *canvasObject_, {200, 200}, {200, 40});
    auto& field = o.addComponent<engine::InputField>();
    auto& label = widget("Label", o, {0, 0}, {200, 40}).addComponent<engine::Text>();
    field.setTextComponent(&label);
    // The limit counts characters, not bytes. The word typed below takes 5 bytes in UTF-8 but has
    // 4 characters, so it must fit whole.
    field.setCharacterLimit(4);
    std::vector<std::string> ended;
    field.onEndEdit().add([&ended](const std::string& t) { ended.push_back(t); });
    step(1);
    // Text typed without focus is dropped, not saved up: the field must hold none of it after the
    // tap gives it focus.
    TouchInput::source().typeText("no");  // not focused yet: ignored
    step(1);
    EXPECT_EQ(field.text(), "");
    tapAt({200, 200});
    ASSERT_TRUE(field.isFocused());
    // The hex escape ends where the "o" begins because "o" is no hex digit. A letter from a to f
    // in its place would be read as part of the escape.
    TouchInput::source().typeText("ma\xc3\xb1o");
    step(1);
    EXPECT_EQ(field.text(), "ma\xc3\xb1o");
    // The text is handled before the key: "s" is refused at the limit and Backspace then removes
    // the "o", both bytes of the letter before it staying whole. Had "s" been taken, Backspace
    // would have removed that instead and left the "o".
    TouchInput::source().typeText("s");  // over the limit of 4 characters
    TouchInput::source().setKey("Backspace", true);
    step(1);
    EXPECT_EQ(field.text(), "ma\xc3\xb1");
    EXPECT_EQ(label.text(), "ma\xc3\xb1");
    // Return gives up the focus and reports the final text once. The earlier edits must not have
    // been reported as an end.
    TouchInput::source().setKey("Return", true);
    step(1);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ma\xc3\xb1"}));
}

// Records what a developer screen asks of the immediate-mode layer and clicks one button.
class ScriptedGui final : public engine::ImmediateGui {
public:
    std::string clickLabel;
    std::vector<std::string> seen;
    // Labels, boxes and buttons are logged to the same list, so it shows the order in which the
    // screen drew them.
    void label(const engine::GuiRect&, const std::string& t, int, const engine::Color&) override { seen.push_back(t); }
    void box(const engine::GuiRect&, const std::string& t) override { seen.push_back(t); }
    bool button(const engine::GuiRect&, const std::string& t) override {
        seen.push_back(t);
        // Reports a press on every draw for the matching text, so the number of draws is also the
        // number of clicks.
        return t == clickLabel;
    }
    // Hands the given value back, which to the calling screen means that the user changed nothing.
    // The text field does the same.
    bool toggle(const engine::GuiRect&, bool v, const std::string&) override { return v; }
    std::string textField(const engine::GuiRect&, const std::string& t) override { return t; }
};

class DevScreen final : public engine::GuiDrawer {
public:
    int resets = 0;
    // Drawing and reacting are one call in immediate mode: the button's return value tells, during
    // the draw itself, whether it was pressed.
    void onGui(engine::ImmediateGui& gui) override {
        gui.label({0, 0, 100, 20}, "Level 7");
        if (gui.button({0, 20, 100, 20}, "Reset")) ++resets;
    }
};

TEST_F(UiTest, DeveloperScreensDrawThroughTheImmediateLayerAndStayInertHeadless) {
    auto& screen = GameObject::create("Dev").addComponent<DevScreen>();
    step(1);
    // Stands for running without a display: its buttons are never pressed, so drawing the screen
    // must not reset anything.
    engine::NullImmediateGui inert;
    engine::ImmediateGuiSystem::current().drawAll(inert);
    EXPECT_EQ(screen.resets, 0);
    ScriptedGui scripted;
    scripted.clickLabel = "Reset";
    engine::ImmediateGuiSystem::current().drawAll(scripted);
    EXPECT_EQ(screen.resets, 1);
    EXPECT_EQ(scripted.seen, (std::vector<std::string>{"Level 7", "Reset"}));
    // A disabled drawer is skipped altogether. The scripted layer would still press the button, so
    // a screen that was drawn would bring the count to 2.
    screen.setEnabled(false);
    engine::ImmediateGuiSystem::current().drawAll(scripted);
    EXPECT_EQ(screen.resets, 1);
}

}  // namespace
