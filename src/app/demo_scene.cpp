/*
 * Builds a small test scene entirely in code: a post ringed with pillows, a camera on a rig that
 * turns about the same axis, and a canvas with a title and a button. registerDemoScene hands build
 * to the scene manager, and build creates the objects from there. Drags and the button both end in
 * one number held by the rig, which its update turns into rotation and lets decay. The rig has to
 * be created before the interface, because the button finds it by name.
 */
#include "app/demo_scene.h"

#include <cmath>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int DemoColumns = 12;
constexpr int DemoRows = 6;
// A pillow is 0.19 high, so this spacing leaves a gap of 0.02 between rows; the six row centres
// run from 0 to 1.05.
constexpr float RowHeight = 0.21f;
// Distance from the axis to a pillow's centre. With a depth of 0.14, the body reaches from 0.48 to
// 0.62 along its middle.
constexpr float Radius = 0.55f;

const Color PillowColours[] = {
    {0.93f, 0.30f, 0.36f, 1.0f},  // red
    {0.30f, 0.62f, 0.95f, 1.0f},  // blue
    {0.99f, 0.80f, 0.25f, 1.0f},  // yellow
    {0.45f, 0.82f, 0.42f, 1.0f},  // green
};

// Turns the demo's camera rig about the vertical axis with horizontal drags, with the
// same feel as the level's free camera: a drag to the right turns the front of the ring
// to the right, and the turn dies away by 1/1.3 a frame after the finger lifts.
class DemoRig final : public engine::Component {
public:
    // The subscription lasts only while the component is enabled; without the matching removal the
    // event would keep a pointer to a rig that is disabled or gone.
    void onEnable() override {
        engine::TouchInput::onDrag().add(this, &DemoRig::onDrag);
    }
    void onDisable() override { engine::TouchInput::onDrag().remove(this, &DemoRig::onDrag); }
    void update() override {
        // The tower's axis, for the developer view (F1).
        engine::RenderWorld::drawLine({0.0f, -0.2f, 0.0f}, {0.0f, 1.7f, 0.0f}, {1.0f, 0.2f, 0.2f, 1.0f});
        if (delta_ == 0.0f) return;
        Vec3 euler = transform().localEulerAngles();
        // Scaled by frame time: a spin of 60 at 1/60 s a frame turns 3.5 degrees in the first
        // frame and about 15 degrees in all before it dies away.
        euler.y += 3.5f * delta_ * engine::Time::deltaTime();
        // Only the turn about the vertical axis is kept; writing zero to the other two angles
        // keeps the camera rig upright.
        transform().setLocalEulerAngles({0.0f, euler.y, 0.0f});
        delta_ /= 1.3f;
        // Division alone would leave a tiny remainder for a long time. The snap to exactly zero is
        // what lets the early return above compare with 0; a spin of 60 gets there after 42
        // updates.
        if (std::fabs(delta_) < 1e-3f) delta_ = 0.0f;
    }
    // Replaces the value instead of adding to it, so the last drag event before an update sets the
    // speed and a drag cancels a running spin.
    void onDrag(engine::Gesture& gesture) { delta_ = gesture.deltaPosition.x; }
    void spin() { delta_ = 60.0f; }

private:
    float delta_ = 0.0f;
};

// The position is local to the parent, and the size goes to the renderer, not into the transform's
// scale. The object is returned so that build can turn a pillow and shift its shape afterwards.
GameObject& shape(const std::string& name, engine::RenderShape kind, const Vec3& position, const Vec3& size,
                  const Color& colour, GameObject* parent) {
    GameObject& object = GameObject::create(name, parent);
    object.transform().setLocalPosition(position);
    auto& renderer = object.addComponent<engine::Renderer>(kind);
    renderer.setSize(size);
    renderer.setColor(colour);
    return object;
}

void buildUi() {
    GameObject& canvasObject = GameObject::create("DemoCanvas");
    canvasObject.addComponent<engine::Canvas>();

    GameObject& title = GameObject::create("DemoTitle", &canvasObject);
    auto& titleRect = engine::rectTransformOf(title);
    // Anchored to both top corners, so a width delta of 0 makes the title as wide as the canvas;
    // it is 70 high and hangs 10 below the top edge.
    titleRect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.setPivot({0.5f, 1.0f});
    titleRect.setSizeDelta({0.0f, 70.0f});
    titleRect.setAnchoredPosition({0.0f, -10.0f});
    auto& titleText = title.addComponent<engine::Text>();
    titleText.setText("Demo scene (placeholder)\nthe level is not playable yet: drag to turn");
    titleText.setFontSize(24);
    titleText.setAlignment(engine::TextAnchor::UpperCenter);

    GameObject& button = GameObject::create("DemoSpinButton", &canvasObject);
    auto& buttonRect = engine::rectTransformOf(button);
    // Anchor and pivot are both the bottom right corner, so the position below is simply a margin
    // of 24 from each of the two edges.
    buttonRect.setAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    buttonRect.setPivot({1.0f, 0.0f});
    buttonRect.setSizeDelta({160.0f, 56.0f});
    buttonRect.setAnchoredPosition({-24.0f, 24.0f});
    auto& image = button.addComponent<engine::Image>();
    image.setColor({0.25f, 0.55f, 0.85f, 1.0f});
    auto& clicker = button.addComponent<engine::Button>();
    clicker.setTargetGraphic(&image);

    GameObject& label = GameObject::create("DemoSpinLabel", &button);
    auto& labelRect = engine::rectTransformOf(label);
    // Stretched over the whole button with no size delta, so the label follows the button's size
    // and its text stays centred.
    labelRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.setSizeDelta({0.0f, 0.0f});
    labelRect.setAnchoredPosition({0.0f, 0.0f});
    auto& labelText = label.addComponent<engine::Text>();
    labelText.setText("Spin");
    labelText.setFontSize(26);
    labelText.setAlignment(engine::TextAnchor::MiddleCenter);

    // The click handler outlives this function, so it captures a handle by value and checks it on
    // each click instead of trusting a raw pointer to the rig.
    engine::Handle<GameObject> rig(GameObject::find("DemoRig"));
    clicker.onClick().add([rig] {
        if (GameObject* r = rig.get()) {
            if (auto* turning = r->getComponent<DemoRig>()) turning->spin();
        }
    });
}

void build(engine::Scene&) {
    GameObject& rig = GameObject::create("DemoRig");
    rig.addComponent<DemoRig>();
    // The camera is a child of the rig, which stands on the tower's axis: turning the rig carries
    // the camera around the tower at a constant distance.
    GameObject& cameraObject = GameObject::create("Main Camera", &rig);
    cameraObject.setTag(engine::Camera::MainCameraTag);
    cameraObject.transform().setLocalPosition({0.0f, 1.25f, -3.3f});
    // Must follow the position, since the direction to the target is worked out from where the
    // camera stands.
    cameraObject.transform().lookAt({0.0f, 0.75f, 0.0f});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.setFieldOfView(45.0f);
    camera.setNearClipPlane(0.1f);
    camera.setFarClipPlane(20.0f);
    camera.setBackgroundColor({0.55f, 0.75f, 0.90f, 1.0f});

    GameObject& tower = GameObject::create("DemoTower");
    shape("DemoPost", engine::RenderShape::Cylinder, {0.0f, 0.5f, 0.0f}, {0.9f, 1.2f, 0.9f},
          {0.95f, 0.90f, 0.80f, 1.0f}, &tower);
    shape("DemoBase", engine::RenderShape::Box, {0.0f, -0.15f, 0.0f}, {1.6f, 0.12f, 1.6f}, {0.55f, 0.42f, 0.32f, 1.0f},
          &tower);
    // The height follows the row constants: 6 * 0.21 + 0.2 = 1.46, which clears the top row's
    // centre at 1.05.
    shape("DemoCrown", engine::RenderShape::Sphere, {0.0f, DemoRows * RowHeight + 0.2f, 0.0f}, {0.3f, 0.3f, 0.3f},
          {1.0f, 0.85f, 0.2f, 1.0f}, &tower);
    // Pillows stand on the axis, turned to their column; the shape carries the radius.
    for (int r = 0; r < DemoRows; ++r) {
        for (int c = 0; c < DemoColumns; ++c) {
            // Along a row the colour index grows by 3 + r per column. Row 0 therefore changes
            // colour at each step, while row 1 grows by 4 and stays at 7 % 4 = 3, green all the
            // way round.
            GameObject& pillow =
                shape("DemoPillow " + std::to_string(r) + " " + std::to_string(c), engine::RenderShape::RoundedBox,
                      {0.0f, r * RowHeight, 0.0f}, {0.30f, 0.19f, 0.14f},
                      PillowColours[(r * 7 + c * 3 + r * c) % 4], &tower);
            // One column is 30 degrees, so column 3 is a quarter turn. The shape's centre is
            // pushed out along the local z axis below, which means this rotation alone places the
            // pillow on the ring and faces it outwards.
            pillow.transform().setLocalEulerAngles({0.0f, c * (360.0f / DemoColumns), 0.0f});
            pillow.getComponent<engine::Renderer>()->setCenter({0.0f, 0.0f, -Radius});
            pillow.getComponent<engine::Renderer>()->setCornerRadius(0.35f);
        }
    }
    // A stock of spare pillows waiting out of view below the tower: drawn only if seen.
    for (int i = 0; i < 24; ++i) {
        shape("DemoStock " + std::to_string(i), engine::RenderShape::RoundedBox, {0.0f, -12.0f, 0.0f},
              {0.30f, 0.19f, 0.14f}, PillowColours[i % 4], &tower);
    }
    GameObject& sign = GameObject::create("DemoSign", &tower);
    // On the front face of the base.
    sign.transform().setLocalPosition({0.0f, -0.15f, -0.81f});
    auto& text = sign.addComponent<engine::TextMesh>();
    text.setText("Plumwick");
    text.setCharacterSize(0.1f);
    text.setColor({1.0f, 0.95f, 0.85f, 1.0f});

    buildUi();
}

}  // namespace

// May be called repeatedly: a scene already registered under this name is left as it is.
void registerDemoScene() {
    if (!engine::SceneManager::isRegistered(DemoSceneName)) engine::SceneManager::registerScene(DemoSceneName, build);
}

}  // namespace app
