/*
 * Places its object at the target's x plus SideOffset on each update, keeping its own y and z;
 * without a target it stays put.
 */
#include "game/camera_follow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace game {

void CameraFollow::start() {
    if (!mirror) return;
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return;
    // Multiplying on the right negates view-space x before projection: 2 becomes -2. A second run
    // would undo it.
    cam->setProjectionMatrix(cam->projectionMatrix() * glm::scale(engine::Mat4(1.0f), engine::Vec3(-1.0f, 1.0f, 1.0f)));
}

void CameraFollow::update() {
    const engine::GameObject* target = goToFollow.get();
    if (target == nullptr) return;
    const engine::Vec3 own = transform().position();
    transform().setPosition(engine::Vec3(target->transform().position().x + SideOffset, own.y, own.z));
}

}  // namespace game
