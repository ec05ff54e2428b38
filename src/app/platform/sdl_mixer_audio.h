#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace app {

// The window's sound: clips from assets/Sounds/<name>.ogg (or .wav) played on SDL2_mixer
// channels. Opened only when an audio device is there; otherwise the engine keeps its
// null back end. Pitch changes are not supported by the mixer and are ignored.
class SdlMixerAudio final : public engine::AudioBackend {
public:
    // Nullptr (and a log line) when no audio device can be opened.
    static std::unique_ptr<SdlMixerAudio> open();
    ~SdlMixerAudio() override;

    bool loadClip(const std::string& clipName, float& r_lengthSeconds) override;
    VoiceId play(const std::string& clipName, float volume, float pitch, bool loop, bool spatial,
                 const engine::Vec3& position) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    bool isActive(VoiceId voice) const override;
    float playbackTime(VoiceId voice) const override;
    void update(float realDeltaSeconds) override;

private:
    SdlMixerAudio() = default;
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        float length = 0.0f;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        float length = 0.0f;
        bool loop = false;
        bool paused = false;
        float played = 0.0f;  // seconds sounded so far
    };
    const Voice* live(VoiceId id) const;

    std::unordered_map<std::string, Clip> clips_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<int, VoiceId> channelOwner_;
    VoiceId nextVoice_ = 1;
    int frequency_ = 44100;
    int channels_ = 2;
    int bytesPerSample_ = 2;
};

}  // namespace app
