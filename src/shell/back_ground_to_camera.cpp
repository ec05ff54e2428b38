/*
 * Scales a background picture from the camera's orthographic size and the screen's aspect ratio.
 * An enable without a camera leaves sized_ false, so a later one tries again.
 */
#include "shell/back_ground_to_camera.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"

namespace shell {

void BackGroundToCamera::onEnable() {
    // Sized once, at the first enable that finds its camera.
    if (!sized_ && cam) {
        sized_ = true;
        resizeCam();
    }
}

void BackGroundToCamera::resizeCam() {
    const engine::Camera* camera = cam.get();
    if (camera == nullptr) {
        engine::Log::warning("BackGroundToCamera on \"" + gameObject().name() + "\" has no camera; its size is kept");
        return;
    }
    const int height = engine::Screen::height();
    if (height <= 0) {
        engine::Log::warning("BackGroundToCamera: the screen has no height; the picture's size is kept");
        return;
    }
    // Size 5 gives a side of 1000; on a 1920 by 1080 screen the x scale is then about 1778.
    const float side = 2.0f * camera->orthographicSize() * 100.0f;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    transform().setLocalScale(engine::Vec3(side * aspect, side, 1.0f));
}

}  // namespace shell
