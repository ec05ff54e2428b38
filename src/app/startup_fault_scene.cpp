/*
 * Registers a scene that builds a camera with a plain background and a centred label showing why
 * the game cannot start.
 */
#include "app/startup_fault_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {

void registerStartupFaultScene(const std::string& message) {
    // The lambda keeps its own copy of the message, because it runs when the scene is loaded,
    // after the caller's string may be gone.
    engine::SceneManager::registerScene(StartupFaultSceneName, [message](engine::Scene&) {
        engine::GameObject& cameraObject = engine::GameObject::create("Main Camera");
        cameraObject.setTag(engine::Camera::MainCameraTag);
        auto& camera = cameraObject.addComponent<engine::Camera>();
        camera.setBackgroundColor({0.16f, 0.12f, 0.20f, 1.0f});

        engine::GameObject& canvasObject = engine::GameObject::create("StartupFaultCanvas");
        canvasObject.addComponent<engine::Canvas>();
        engine::GameObject& label = engine::GameObject::create("StartupFaultText", &canvasObject);
        auto& rect = engine::rectTransformOf(label);
        // With a zero size delta the label fills exactly the area between its anchors: on an
        // 800x600 canvas, 720 wide and 480 high.
        rect.setAnchors({0.05f, 0.1f}, {0.95f, 0.9f});
        rect.setSizeDelta({0.0f, 0.0f});
        rect.setAnchoredPosition({0.0f, 0.0f});
        auto& text = label.addComponent<engine::Text>();
        text.setText("Plumwick cannot start\n\n" + message);
        text.setFontSize(22);
        text.setAlignment(engine::TextAnchor::MiddleCenter);
    });
}

}  // namespace app
