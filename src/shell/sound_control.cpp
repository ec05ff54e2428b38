/*
 * Turns requests for sounds into one-shots at a point of the world or lines on a single voice
 * source, and drops repeats that come too soon. One-shots end in playClip or playClipAt, which
 * ignore an empty name and record the rest. Pops, openings, goal and obstacle sounds must first
 * pass a gate, which the routine begun in start keeps reopening. Alarms hold themselves back with
 * a flag, and voice lines by whether the source still sounds.
 */
#include "shell/sound_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace shell {

void SoundControl::start() {
    incrementalPitch = 0.0f;
    startRoutine(gateRoutine());
}

engine::Routine SoundControl::gateRoutine() {
    // Fixed windows, not "since the last sound": two sounds of one gate may follow each
    // other closely across a boundary.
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

// Tests and shuts the gate in one step through the reference: the first caller gets its sound, and
// later ones are refused until reopenGates runs.
bool SoundControl::passGate(bool& gate) {
    if (!gate) return false;  // dropped, not queued
    gate = false;
    return true;
}

void SoundControl::recordPlayed(const std::string& clip) {
    // The player lives as long as the game: keep only the recent clips.
    if (playedClips.size() >= 2 * KeptClips) {
        // At 2048 names the oldest 1024 go together, and the push below makes 1025. Trimming in
        // bulk avoids shifting the list for each new clip.
        playedClips.erase(playedClips.begin(), playedClips.end() - static_cast<std::ptrdiff_t>(KeptClips));
    }
    playedClips.push_back(clip);
}

void SoundControl::playClip(const std::string& clip, float volume) {
    if (clip.empty()) return;
    recordPlayed(clip);
    engine::AudioSystem::current().playAtPoint(clip, transform().position(), volume);
}

void SoundControl::playClipAt(const std::string& clip, const engine::Vec3& point, float volume) {
    if (clip.empty()) return;
    recordPlayed(clip);
    engine::AudioSystem::current().playAtPoint(clip, point, volume);
}

void SoundControl::playCounted(const std::vector<std::string>& clips, int maxValue, float volume) {
    // An empty list would index before its start.
    if (maxValue < 1 || clips.empty()) return;
    // The count starts at 1 and is capped at the list's length: with five clips, 3 gives index 2
    // and 9 gives index 4. The test above also keeps a negative count from becoming huge in the
    // cast.
    const std::size_t index = std::min(static_cast<std::size_t>(maxValue), clips.size()) - 1;
    playClip(clips[index], volume);
}

void SoundControl::playComboSound(int maxValue) { playCounted(comboSounds, maxValue, 0.66f); }
void SoundControl::playCoinSound(int maxValue) { playCounted(coinSounds, maxValue, 1.0f); }
void SoundControl::playStarSound(int maxValue) { playCounted(starSounds, maxValue, 1.0f); }
void SoundControl::playCoinSoundSimple() { playCounted(coinSounds, 1, 1.0f); }

void SoundControl::playGear(int actualDegree) {
    // The stored step starts at 0, so a first call with 0 is silent. A change clicks once, however
    // large it is.
    if (actualDegree == gearDegree) return;
    gearDegree = actualDegree;
    ++gearClicks;
    playClip(gearSound, 0.1f);
}

void SoundControl::destroyBlockSound() {
    // An empty list would divide by zero; the gate stays open for the next sound.
    if (scaleOnDestroy.empty() || !passGate(allowSound)) return;
    const auto turn = static_cast<std::size_t>(std::max(destroyIndex, 0));
    // Wraps round the list: with eight pops, turn 10 plays index 2.
    playClip(scaleOnDestroy[turn % scaleOnDestroy.size()], 0.5f);
    // Stops at the largest int, because signed overflow is undefined.
    if (destroyIndex < std::numeric_limits<int>::max()) ++destroyIndex;
}

// The four openings share one gate with the pops, so whichever comes first in a window silences
// the others until it reopens.
void SoundControl::openCondition1Sound() {
    if (passGate(allowSound)) playClip(yarnOpen, 1.0f);
}
void SoundControl::openCondition2Sound() {
    if (passGate(allowSound)) playClip(glassOpen, 1.0f);
}
void SoundControl::openCondition3Sound() {
    if (passGate(allowSound)) playClip(poolBall, 1.0f);
}
void SoundControl::openCondition4Sound() {
    if (passGate(allowSound)) playClip(pool8, 1.0f);
}

void SoundControl::destroyConditionSound(const std::string& conditionSound) {
    if (passGate(allowSoundCondition)) playClip(conditionSound, 1.0f);
}

void SoundControl::execSound(const std::string& clip) {
    if (passGate(allowExecutionSoundCondition)) playClip(clip, 1.0f);
}

void SoundControl::playBuyItem() { playClip(buyItem, 1.0f); }
void SoundControl::playBuyPowerUp() { playClip(buyItem, 1.0f); }

void SoundControl::playClipDelayed(const std::string& clipDelayed, float timeDelay, float volumen) {
    // A NaN or infinite delay is treated as no delay, so it never reaches the wait.
    if (!std::isfinite(timeDelay) || timeDelay <= 0.0f) {
        playClip(clipDelayed, volumen);
        return;
    }
    startRoutine(clipDelayedRoutine(clipDelayed, timeDelay, volumen));
}

// Takes the name by value: the routine outlives the call that started it, and a reference could
// dangle by the time the wait ends.
engine::Routine SoundControl::clipDelayedRoutine(std::string clip, float timeDelay, float volume) {
    co_await engine::waitSeconds(timeDelay);
    playClip(clip, volume);
}

void SoundControl::playStaminaDepleated() { playAlarm(&SoundControl::depleated, energyDepleated, 2.0); }
void SoundControl::playStaminaDrain() { playAlarm(&SoundControl::drain, energyDrain, 1.0); }
void SoundControl::playHealtDrain() { playAlarm(&SoundControl::hdrain, healtDrain, 1.0); }

// The pointer to member picks which flag to use, so the three alarms share this code and still
// block independently.
void SoundControl::playAlarm(bool SoundControl::*busy, const std::string& clip, double seconds) {
    if (this->*busy) return;
    startRoutine(alarmRoutine(busy, clip, seconds));
}

engine::Routine SoundControl::alarmRoutine(bool SoundControl::*busy, std::string clip, double seconds) {
    // An empty slot plays nothing but still blocks the alarm for its time.
    this->*busy = true;
    playClip(clip, 1.0f);
    co_await engine::waitSeconds(seconds);
    this->*busy = false;
}

// Adds the source at first need and reuses it afterwards, so the pitch set for one line is still
// there for the next.
engine::AudioSource& SoundControl::voiceSource() {
    if (engine::AudioSource* source = voiceSource_.get()) return *source;
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    voiceSource_ = &source;
    return source;
}

bool SoundControl::playOnVoiceSource(const std::string& clip, float volume, float pitch) {
    if (clip.empty()) return false;
    engine::AudioSource& source = voiceSource();
    // Voice lines never overlap or queue.
    if (source.isPlaying()) return false;
    source.setClip(clip);
    source.setPitch(pitch);
    source.setVolume(volume);
    source.setLoop(false);
    // Recorded after the checks, so a refused line does not appear in playedClips.
    recordPlayed(clip);
    source.play();
    return true;
}

bool SoundControl::playClipWithRandomPitch(const std::string& clip, float volumen) {
    // Tested here as well as in playOnVoiceSource, so a refused line does not use up a random
    // number.
    if (clip.empty() || voiceSource().isPlaying()) return false;
    return playOnVoiceSource(clip, volumen, 1.0f + engine::Random::range(-0.01f, 0.08f));
}

bool SoundControl::playClipWithIncrementalPitch(const std::string& clip, float volumen) {
    if (clip.empty()) return false;
    // The pitch builds up, because each played line leaves its own on the source: from 1.0 with a
    // step of 0.1, two lines play at 1.1 and 1.2. A refused line leaves it unchanged.
    return playOnVoiceSource(clip, volumen, voiceSource().pitch() + incrementalPitch);
}

}  // namespace shell
