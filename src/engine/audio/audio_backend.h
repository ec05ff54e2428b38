#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

// Where sound goes: the SDL2_mixer back end in the window, the recording null back end
// headless and in tests. The audio facade does all the bookkeeping (sources, listener
// pause and volume); a back end only plays voices. Volumes given here are final
// (source volume times listener volume), and a voice is paused whenever its source or
// the listener is.
class AudioBackend {
public:
    using VoiceId = std::uint64_t;  // 0: no voice

    virtual ~AudioBackend() = default;

    // Makes the named clip ready; false when it cannot be found or read. On success the
    // clip's length in seconds (0 when unknown).
    virtual bool loadClip(const std::string& clipName, float& r_lengthSeconds) = 0;
    // Starts a voice of a loaded clip; 0 when it cannot play.
    virtual VoiceId play(const std::string& clipName, float volume, float pitch, bool loop, bool spatial,
                         const Vec3& position) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    // True while the voice sounds or is paused; false once it ended or was stopped.
    virtual bool isActive(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual float playbackTime(VoiceId voice) const = 0;
    // Once a frame with the real time passed.
    virtual void update(float /*realDeltaSeconds*/) {}
};

}  // namespace engine
