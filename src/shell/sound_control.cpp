#include "shell/sound_control.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace shell {

void SoundControl::start() { startRoutine(gateRoutine()); }

engine::Routine SoundControl::gateRoutine() {
    for (;;) {
        co_await engine::waitSeconds(0.1);
        reopenGates();
    }
}

void SoundControl::reopenGates() {
    allowSound = true;
    allowSoundCondition = true;
    allowExecutionSoundCondition = true;
}

void SoundControl::playClip(const std::string& clip, float volume) {
    if (clip.empty()) return;
    playedClips.push_back(clip);
    engine::AudioSystem::current().playAtPoint(clip, transform().position(), volume);
}

engine::AudioSource& SoundControl::voiceSource() {
    if (engine::AudioSource* source = voiceSource_.get()) return *source;
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    voiceSource_ = &source;
    return source;
}

bool SoundControl::playClipWithRandomPitch(const std::string& clip, float volume) {
    if (clip.empty()) return false;
    engine::AudioSource& source = voiceSource();
    if (source.isPlaying()) return false;
    source.setClip(clip);
    source.setVolume(volume);
    source.setPitch(1.0f + engine::Random::range(-0.01f, 0.08f));
    source.setLoop(false);
    playedClips.push_back(clip);
    source.play();
    return true;
}

void SoundControl::playClipDelayed(const std::string& clipDelayed, float timeDelay, float volumen) {
    if (!std::isfinite(timeDelay) || timeDelay <= 0.0f) {
        playClip(clipDelayed, volumen);
        return;
    }
    startRoutine(clipDelayedRoutine(clipDelayed, timeDelay, volumen));
}

engine::Routine SoundControl::clipDelayedRoutine(std::string clip, float timeDelay, float volume) {
    co_await engine::waitSeconds(timeDelay);
    playClip(clip, volume);
}

void SoundControl::playClipAt(const std::string& clip, const engine::Vec3& point, float volume) {
    if (clip.empty()) return;
    playedClips.push_back(clip);
    engine::AudioSystem::current().playAtPoint(clip, point, volume);
}

void SoundControl::playHealtDrain() {
    const double now = engine::Time::time();
    if (now < drainGuardUntil_) return;
    drainGuardUntil_ = now + 1.0;
    playClip(healtDrain, 1.0f);
}

void SoundControl::destroyConditionSound(const std::string& conditionSound) {
    if (!allowSoundCondition) return;
    allowSoundCondition = false;
    playClip(conditionSound, 1.0f);
}

void SoundControl::playComboSound(int maxValue) {
    if (maxValue < 1 || comboSounds.empty()) return;
    const std::size_t index = std::min(static_cast<std::size_t>(maxValue - 1), comboSounds.size() - 1);
    playClip(comboSounds[index], 0.66f);
}

void SoundControl::execSound(const std::string& clip) {
    if (!allowExecutionSoundCondition) return;
    allowExecutionSoundCondition = false;
    playClip(clip, 1.0f);
}

void SoundControl::destroyBlockSound() {
    if (!allowSound || scaleOnDestroy.empty()) return;
    allowSound = false;
    playClip(scaleOnDestroy[static_cast<std::size_t>(destroyIndex) % scaleOnDestroy.size()], 0.5f);
    ++destroyIndex;
}

void SoundControl::openCondition1Sound() {
    if (!allowSound) return;
    allowSound = false;
    playClip(yarnOpen, 1.0f);
}

void SoundControl::openCondition2Sound() {
    if (!allowSound) return;
    allowSound = false;
    playClip(glassOpen, 1.0f);
}

void SoundControl::openCondition3Sound() {
    if (!allowSound) return;
    allowSound = false;
    playClip(poolBall, 1.0f);
}

}  // namespace shell
