/*
 * Plays a menu clip once at the main camera's position, or at the world origin when there is no
 * main camera; an empty clip plays nothing.
 */
#include "shell/menus/menu_motion.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace shell::menus {

void playAtMainCamera(const engine::AudioClip& clip) {
    if (!clip) return;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 at = camera != nullptr ? camera->gameObject().transform().position() : engine::Vec3(0.0f);
    engine::AudioSource::playClipAtPoint(clip, at, 1.0f);
}

}  // namespace shell::menus
