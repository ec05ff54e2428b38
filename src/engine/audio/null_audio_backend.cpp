/*
 * Makes no sound but records each requested voice with its latest settings and a simulated
 * position. Voices are appended by play() and later flagged as stopped or ended, not removed, so
 * lookups and counts also cover finished sounds. Time moves only in update(), which is also where
 * a voice comes to its natural end.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Counts the recorded starts of a clip, including voices that have since stopped or ended.
int NullAudioBackend::playCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&clip](const Voice& v) { return v.clip == clip; }));
}

std::vector<const NullAudioBackend::Voice*> NullAudioBackend::activeVoices() const {
    std::vector<const Voice*> out;
    for (const Voice& v : voices_) {
        // A paused voice passes this test, as it does in isActive().
        if (!v.stopped && !v.ended) out.push_back(&v);
    }
    return out;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
    for (Voice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

float NullAudioBackend::lengthOf(const std::string& clip) const {
    auto it = lengths_.find(clip);
    // A clip with no length set is taken to last one second.
    return it != lengths_.end() ? it->second : 1.0f;
}

bool NullAudioBackend::loadClip(const std::string& clipName, float& r_lengthSeconds) {
    if (missing_.find(clipName) != missing_.end()) return false;
    r_lengthSeconds = lengthOf(clipName);
    return true;
}

AudioBackend::VoiceId NullAudioBackend::play(const std::string& clipName, float volume, float pitch, bool loop,
                                             bool spatial, const Vec3& position) {
    Voice v;
    // Each voice gets the next number, so an old id does not lead to a newer voice.
    v.id = ++next_;
    v.clip = clipName;
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    v.spatial = spatial;
    v.position = position;
    voices_.push_back(v);
    return v.id;
}

void NullAudioBackend::stop(VoiceId voice) {
    // An unknown id is ignored, here and in the setters below.
    if (Voice* v = find(voice)) v->stopped = true;
}
void NullAudioBackend::setPaused(VoiceId voice, bool paused) {
    if (Voice* v = find(voice)) v->paused = paused;
}
void NullAudioBackend::setVolume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) v->volume = volume;
}
void NullAudioBackend::setPitch(VoiceId voice, float pitch) {
    if (Voice* v = find(voice)) v->pitch = pitch;
}

bool NullAudioBackend::isActive(VoiceId voice) const {
    const Voice* v = this->voice(voice);
    return v != nullptr && !v->stopped && !v->ended;
}

float NullAudioBackend::playbackTime(VoiceId voice) const {
    const Voice* v = this->voice(voice);
    // A stopped or ended voice still reports the position it reached.
    return v != nullptr ? v->time : 0.0f;
}

void NullAudioBackend::update(float realDeltaSeconds) {
    // A zero, negative or non-finite step changes nothing, so positions do not run backwards or
    // turn into NaN.
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds <= 0.0f) return;
    for (Voice& v : voices_) {
        if (v.stopped || v.ended || v.paused) continue;
        // A negative pitch advances by its size: -2 moves the position two seconds per real
        // second. At pitch 0 the position stands still, so a clip with a length does not end.
        const float rate = std::isfinite(v.pitch) ? std::fabs(v.pitch) : 1.0f;
        v.time += realDeltaSeconds * rate;
        const float length = lengthOf(v.clip);
        // With no length there is no end to reach: a single play ends on its first step, while a
        // loop runs on without wrapping, since fmod by 0 would give NaN.
        if (length <= 0.0f) {
            if (!v.loop) v.ended = true;
            continue;
        }
        if (v.time >= length) {
            if (v.loop) {
                // The overshoot carries into the next pass, even across several: position 2.5 in a
                // one-second clip becomes 0.5.
                v.time = std::fmod(v.time, length);
            } else {
                // The final position is held at the clip's length, however far the step went past
                // it.
                v.time = length;
                v.ended = true;
            }
        }
    }
}

}  // namespace engine
