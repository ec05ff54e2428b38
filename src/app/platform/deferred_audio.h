#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace app {

// The window's sound back end, opened late: finding and opening an audio device can take
// a tenth of a second, which the first frame need not wait for. The real back end opens
// on the first clip asked for or when the front end calls open() after its first frame,
// whichever comes first, so no sound is ever lost to the wait. An opener that finds no
// device leaves a silent back end.
class DeferredAudio final : public engine::AudioBackend {
public:
    using Opener = std::function<std::unique_ptr<engine::AudioBackend>()>;

    explicit DeferredAudio(Opener opener);

    // Opens the real back end now, once.
    void open();
    bool isOpen() const { return inner_ != nullptr; }

    bool loadClip(const std::string& clipName, float& r_lengthSeconds) override;
    VoiceId play(const std::string& clipName, float volume, float pitch, bool loop, bool spatial,
                 const engine::Vec3& position) override;
    // No voice exists before the back end opens, so these wait for nothing.
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    bool isActive(VoiceId voice) const override;
    float playbackTime(VoiceId voice) const override;
    void update(float realDeltaSeconds) override;

private:
    engine::AudioBackend& opened();

    Opener opener_;
    std::unique_ptr<engine::AudioBackend> inner_;
};

}  // namespace app
