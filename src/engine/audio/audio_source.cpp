/*
 * Turns the settings of one source into back-end voices: a main voice and a list of one-shots,
 * both held by id. The volume, pitch and mute setters store their value and push it to live voices
 * through refreshVoices(), which the audio system also calls when the listener changes. The frame
 * update starts a delayed play once it is due and forgets one-shots that have ended. The ids mean
 * something only to the back end that issued them, so stop() has to clear them before that back
 * end is replaced.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::~AudioSource() {
    // Without an audio system there are no voices to stop and no source list to leave.
    if (AudioSystem* audio = existingSystem<AudioSystem>()) {
        if (voice_ != 0) audio->backend().stop(voice_);
        for (const OneShot& s : oneShots_) audio->backend().stop(s.voice);
        audio->remove(*this);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    refreshVoices();
}

void AudioSource::setPitch(float pitch) {
    // Negative pitches and 0 pass through; only NaN and infinity fall back to 1.
    pitch_ = std::isfinite(pitch) ? pitch : 1.0f;
    refreshVoices();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    refreshVoices();
}

float AudioSource::finalVolume(float scale) const {
    if (mute_) return 0.0f;
    const AudioSystem& audio = AudioSystem::current();
    // The source's share is clamped before the listener scales it: volume 0.5 with scale 3 gives
    // 1, and a listener at 0.5 then makes it 0.5.
    return std::clamp(volume_ * scale, 0.0f, 1.0f) * audio.listenerVolume();
}

void AudioSource::refreshVoices() {
    AudioSystem* audio = existingSystem<AudioSystem>();
    if (audio == nullptr) return;
    AudioBackend& backend = audio->backend();
    const bool silent = audio->listenerPaused();
    if (voice_ != 0) {
        backend.setPaused(voice_, silent || paused_);
        backend.setVolume(voice_, finalVolume(1.0f));
        backend.setPitch(voice_, pitch_);
    }
    for (const OneShot& s : oneShots_) {
        backend.setPaused(s.voice, silent || paused_);
        backend.setVolume(s.voice, finalVolume(s.scale));
        backend.setPitch(s.voice, pitch_);
    }
}

void AudioSource::play() {
    AudioSystem& audio = AudioSystem::current();
    // Playing cancels a pending delayed start, which would otherwise restart the clip when it came
    // due.
    startAt_ = -1.0;
    if (voice_ != 0) {
        audio.backend().stop(voice_);
        voice_ = 0;
    }
    paused_ = false;
    // The old voice is already stopped here, so a disabled source or a missing clip leaves
    // silence, not the previous sound.
    if (!isActiveAndEnabled() || !audio.ensureClip(clip_.name())) return;
    audio.add(*this);
    voice_ = audio.backend().play(clip_.name(), finalVolume(1.0f), pitch_, loop_, true, transform().position());
    if (voice_ != 0) audio.recordStart(clip_.name());
    // The back end's play call takes no pause state, so a voice started under a paused listener is
    // paused here.
    refreshVoices();
}

void AudioSource::playDelayed(float delaySeconds) {
    if (!std::isfinite(delaySeconds) || delaySeconds <= 0.0f) {
        play();
        return;
    }
    // stop() resets startAt_, so the new time must be set after it. It also cuts the main voice
    // and the one-shots now, not when the delay ends.
    stop();
    startAt_ = Time::unscaledTime() + delaySeconds;
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    AudioSystem& audio = AudioSystem::current();
    if (!isActiveAndEnabled() || !audio.ensureClip(clip.name())) return;
    audio.add(*this);
    // A scale above 1 can lift a quiet source: volume 0.4 with scale 2 gives 0.8 before the
    // listener volume.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    const AudioBackend::VoiceId v =
        audio.backend().play(clip.name(), finalVolume(scale), pitch_, false, true, transform().position());
    if (v == 0) return;
    audio.recordStart(clip.name());
    // The scale stays with the voice so that refreshVoices() can work out its volume again later.
    oneShots_.push_back({v, scale});
    refreshVoices();
}

void AudioSource::stop() {
    startAt_ = -1.0;
    paused_ = false;
    AudioSystem* audio = existingSystem<AudioSystem>();
    if (audio == nullptr) return;
    if (voice_ != 0) audio->backend().stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_) audio->backend().stop(s.voice);
    oneShots_.clear();
}

void AudioSource::pause() {
    paused_ = true;
    refreshVoices();
}

void AudioSource::unPause() {
    paused_ = false;
    refreshVoices();
}

bool AudioSource::isPlaying() const {
    // Only the source's own pause is tested. Under a paused listener the voice remains active, so
    // the result is still true.
    if (voice_ == 0 || paused_) return false;
    AudioSystem* audio = existingSystem<AudioSystem>();
    return audio != nullptr && audio->backend().isActive(voice_);
}

float AudioSource::time() const {
    AudioSystem* audio = existingSystem<AudioSystem>();
    return (audio != nullptr && voice_ != 0) ? audio->backend().playbackTime(voice_) : 0.0f;
}

void AudioSource::playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume) {
    AudioSystem::current().playAtPoint(clip.name(), position, volume);
}

void AudioSource::onEnable() {
    AudioSystem::current().add(*this);
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    // play() puts startAt_ back to -1, so a delayed start fires once.
    if (startAt_ >= 0.0 && Time::unscaledTime() >= startAt_) play();
    AudioSystem* audio = existingSystem<AudioSystem>();
    if (audio == nullptr) return;
    // A paused one-shot still counts as active and is kept for resuming.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [audio](const OneShot& s) { return !audio->backend().isActive(s.voice); }),
                    oneShots_.end());
}

}  // namespace engine
