/*
 * Owns the back end and the state shared by all sources: load results, listener pause and volume,
 * point voices, and handles to the sources. Starts pass through ensureClip() before a voice is
 * requested, and successful ones are recorded. A listener change goes straight to the point voices
 * and reaches source voices through each source's own refresh. At the end of a frame the back end
 * advances, and point voices that have finished are dropped.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/system_access.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// NaN and both infinities give 0, so a broken value ends in silence, not full volume.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::current() { return systemInstance<AudioSystem>(); }

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    // Voices of the old back end are gone: the sources start afresh.
    for (const Handle<AudioSource>& h : sources_) {
        // This must run while the old back end is still installed, because stop() hands it the old
        // voice ids.
        if (AudioSource* s = h.get()) s->stop();
    }
    pointVoices_.clear();
    // Load results belong to one back end: the new one is asked again for lengths and for clips
    // the old one lacked.
    loaded_.clear();
    missing_.clear();
    backend_ = std::move(backend);
}

NullAudioBackend* AudioSystem::recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::setListenerPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    refreshAll();
}

void AudioSystem::setListenerVolume(float volume) {
    volume_ = clamp01(volume);
    refreshAll();
}

bool AudioSystem::ensureClip(const std::string& name) {
    if (name.empty()) return false;
    if (loaded_.find(name) != loaded_.end()) return true;
    // A failed load is not retried until the back end is replaced.
    if (missing_.find(name) != missing_.end()) return false;
    float length = 0.0f;
    if (!backend_->loadClip(name, length)) {
        missing_.insert(name);
        Log::warning("audio clip \"" + name + "\" not found; it stays silent");
        return false;
    }
    // An unusable length is stored as 0, and the clip still counts as loaded.
    loaded_[name] = std::isfinite(length) && length > 0.0f ? length : 0.0f;
    return true;
}

float AudioSystem::clipLength(const std::string& name) {
    if (!ensureClip(name)) return 0.0f;
    auto it = loaded_.find(name);
    return it != loaded_.end() ? it->second : 0.0f;
}

AudioBackend::VoiceId AudioSystem::playAtPoint(const std::string& clip, const Vec3& position, float volume) {
    if (!ensureClip(clip)) return 0;
    const float v = clamp01(volume);
    const AudioBackend::VoiceId voice = backend_->play(clip, v * volume_, 1.0f, false, true, position);
    if (voice == 0) return 0;
    if (paused_) backend_->setPaused(voice, true);
    // The volume is kept without the listener's share, so it can be scaled afresh: 0.8 under a
    // listener at 0.5 plays at 0.4, and returns to 0.8 when the listener goes back to 1.
    pointVoices_.push_back({voice, v});
    recordStart(clip);
    return voice;
}

void AudioSystem::recordStart(const std::string& clip) {
    // The oldest start is dropped while startsNoted_ keeps counting: after 10,005 starts the front
    // entry is the sixth.
    if (starts_.size() >= MaxRecordedStarts) starts_.pop_front();
    starts_.push_back({clip, Time::time()});
    ++startsNoted_;
}

void AudioSystem::add(AudioSource& source) {
    const Handle<AudioSource> h(&source);
    // Sources register on enabling and again on each start, so a handle already in the list is not
    // added twice.
    if (std::find(sources_.begin(), sources_.end(), h) == sources_.end()) sources_.push_back(h);
}

void AudioSystem::remove(AudioSource& source) {
    const Handle<AudioSource> h(&source);
    // Handles whose source is gone are swept out in the same pass.
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&h](const Handle<AudioSource>& x) { return x == h || !x; }),
                   sources_.end());
}

void AudioSystem::refreshAll() {
    for (const PointVoice& p : pointVoices_) {
        backend_->setPaused(p.voice, paused_);
        backend_->setVolume(p.voice, p.volume * volume_);
    }
    for (const Handle<AudioSource>& h : sources_) {
        if (AudioSource* s = h.get()) s->refreshVoices();
    }
}

void AudioSystem::endFrame() {
    // The back end advances first, so a voice that ends in this step is dropped in this frame.
    backend_->update(Time::unscaledDeltaTime());
    pointVoices_.erase(std::remove_if(pointVoices_.begin(), pointVoices_.end(),
                                      [this](const PointVoice& p) { return !backend_->isActive(p.voice); }),
                       pointVoices_.end());
}

}  // namespace engine
