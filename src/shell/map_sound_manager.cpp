/*
 * Plays the map's short sounds on sources borrowed from a pool. PlaySFX takes a source, sets it
 * up, starts it and leaves a routine to switch it off after the clip's length.
 */
#include "shell/map_sound_manager.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/render/camera.h"

namespace shell {

void MapSoundManager::singletonAwake() {
    if (engine::Camera* camera = engine::Camera::main()) {
        audioSource = camera->gameObject().getComponent<engine::AudioSource>();
    }
    // A pooler assigned beforehand is kept; the one on this object is only the fallback. With
    // neither, PlaySFX stays silent.
    if (!sFXPooler) sFXPooler = gameObject().getComponent<effects::ObjectPooler>();
}

void MapSoundManager::PlaySFX(const std::string& clip, float volume, float pitch) {
    if (clip.empty()) return;
    effects::ObjectPooler* pool = sFXPooler.get();
    if (pool == nullptr) return;
    // The pool logs an exhausted pool; the sound is not retried.
    engine::AudioSource* source = pool->GetObject<engine::AudioSource>(true);
    if (source == nullptr) return;
    // A pooled source may still carry the last sound's settings, so all of them are set again
    // before play.
    source->setPitch(pitch);
    source->setVolume(volume);
    source->setClip(clip);
    source->setLoop(false);
    source->play();
    const float length = engine::AudioClip(clip).length();
    // An unknown or zero length becomes a wait of 0, so a bad clip cannot hold its source for
    // good.
    startRoutine(returnToPool(engine::Handle<engine::GameObject>(&source->gameObject()),
                              std::isfinite(length) && length > 0.0f ? length : 0.0));
}

engine::Routine MapSoundManager::returnToPool(engine::Handle<engine::GameObject> pooled, double seconds) {
    co_await engine::waitSeconds(seconds);
    if (engine::GameObject* object = pooled.get()) object->setActive(false);
}

void registerMapSfxSourceTemplate() {
    // A repeated call keeps the first registration.
    if (engine::Prefabs::isRegistered(kMapSfxSourceTemplate)) return;
    engine::Prefabs::registerPrefab(kMapSfxSourceTemplate, [](engine::GameObject& object) {
        object.addComponent<engine::AudioSource>();
    });
}

}  // namespace shell
