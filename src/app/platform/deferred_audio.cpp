/*
 * Forwards sound calls to an inner back end that is made on demand. Loading or playing a clip goes
 * through opened(), which opens it first. Calls on voices and update() reach it only if it exists
 * already, and otherwise do nothing or answer false or zero.
 */
#include "app/platform/deferred_audio.h"

#include <utility>

#include "engine/audio/null_audio_backend.h"

namespace app {

DeferredAudio::DeferredAudio(Opener opener) : opener_(std::move(opener)) {}

void DeferredAudio::open() {
    if (inner_) return;
    if (opener_) inner_ = opener_();
    // Frees whatever the opener captured. It runs once even when it finds no device, because the
    // null back end below then fills inner_ and stops later calls at the first line; that also
    // lets opened() dereference inner_ unchecked.
    opener_ = nullptr;
    if (!inner_) inner_ = std::make_unique<engine::NullAudioBackend>();
}

engine::AudioBackend& DeferredAudio::opened() {
    open();
    return *inner_;
}

bool DeferredAudio::loadClip(const std::string& clipName, float& r_lengthSeconds) {
    return opened().loadClip(clipName, r_lengthSeconds);
}

DeferredAudio::VoiceId DeferredAudio::play(const std::string& clipName, float volume, float pitch, bool loop,
                                           bool spatial, const engine::Vec3& position) {
    return opened().play(clipName, volume, pitch, loop, spatial, position);
}

void DeferredAudio::stop(VoiceId voice) {
    if (inner_) inner_->stop(voice);
}

void DeferredAudio::setPaused(VoiceId voice, bool paused) {
    if (inner_) inner_->setPaused(voice, paused);
}

void DeferredAudio::setVolume(VoiceId voice, float volume) {
    if (inner_) inner_->setVolume(voice, volume);
}

void DeferredAudio::setPitch(VoiceId voice, float pitch) {
    if (inner_) inner_->setPitch(voice, pitch);
}

bool DeferredAudio::isActive(VoiceId voice) const { return inner_ && inner_->isActive(voice); }

float DeferredAudio::playbackTime(VoiceId voice) const { return inner_ ? inner_->playbackTime(voice) : 0.0f; }

void DeferredAudio::update(float realDeltaSeconds) {
    if (inner_) inner_->update(realDeltaSeconds);
}

}  // namespace app
