#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Silent back end that keeps a record of every voice, so headless runs cost nothing and
// tests can check what was played. Voices end after their clip's length of real time
// (unpaused); a clip's length is 1 s unless set. Every clip name loads, unless marked
// missing.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float volume = 1.0f;  // final volume as last set
        float pitch = 1.0f;
        bool loop = false;
        bool spatial = false;
        Vec3 position{0, 0, 0};
        bool paused = false;
        bool stopped = false;
        bool ended = false;
        float time = 0.0f;
    };

    void setClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    void setMissing(const std::string& clip) { missing_[clip] = true; }

    // Every voice started, in order.
    const std::vector<Voice>& voices() const { return voices_; }
    int playCount(const std::string& clip) const;
    bool played(const std::string& clip) const { return playCount(clip) > 0; }
    // Voices not yet ended or stopped.
    std::vector<const Voice*> activeVoices() const;
    const Voice* voice(VoiceId id) const;
    void clearRecord() { voices_.clear(); }

    bool loadClip(const std::string& clipName, float& r_lengthSeconds) override;
    VoiceId play(const std::string& clipName, float volume, float pitch, bool loop, bool spatial,
                 const Vec3& position) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    bool isActive(VoiceId voice) const override;
    float playbackTime(VoiceId voice) const override;
    void update(float realDeltaSeconds) override;

private:
    Voice* find(VoiceId id);
    float lengthOf(const std::string& clip) const;

    std::vector<Voice> voices_;
    std::unordered_map<std::string, float> lengths_;
    std::unordered_map<std::string, bool> missing_;
    VoiceId next_ = 0;
};

}  // namespace engine
