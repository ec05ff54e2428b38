#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_system.h"
#include "engine/core/handle.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

// The audio of the running engine: the back end (the recording null one until the front
// end installs its own), the listener state, the voices of playClipAtPoint, and the
// clips known to be missing (each reported once).
class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& current();

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The null back end's record, or nullptr when another back end is installed.
    NullAudioBackend* recorder();

    bool listenerPaused() const { return paused_; }
    void setListenerPaused(bool paused);
    float listenerVolume() const { return volume_; }
    void setListenerVolume(float volume);

    // Loads the clip on first use; false (and one log line per name) when missing.
    bool ensureClip(const std::string& name);
    float clipLength(const std::string& name);

    AudioBackend::VoiceId playAtPoint(const std::string& clip, const Vec3& position, float volume);

    // A clip a source or a one-shot started, at game time `time`.
    struct ClipStart {
        std::string clip;
        double time = 0.0;
    };
    static constexpr std::size_t MaxRecordedStarts = 10'000;
    // Notes a start; the record keeps the latest MaxRecordedStarts, in order.
    void recordStart(const std::string& clip);
    const std::deque<ClipStart>& recordedStarts() const { return starts_; }
    // Starts noted since the system was made (also those the record has let go), so a
    // reader can take the ones after its last look.
    std::uint64_t startsNoted() const { return startsNoted_; }

    // Source side.
    void add(AudioSource& source);
    void remove(AudioSource& source);

    void endFrame() override;

private:
    void refreshAll();

    std::unique_ptr<AudioBackend> backend_;
    bool paused_ = false;
    float volume_ = 1.0f;
    std::unordered_map<std::string, float> loaded_;
    std::unordered_set<std::string> missing_;
    struct PointVoice {
        AudioBackend::VoiceId voice;
        float volume;
    };
    std::vector<PointVoice> pointVoices_;
    std::vector<Handle<AudioSource>> sources_;
    std::deque<ClipStart> starts_;
    std::uint64_t startsNoted_ = 0;
};

}  // namespace engine
