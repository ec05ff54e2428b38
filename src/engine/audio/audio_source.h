#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// A component that plays sounds from its object: one clip at a time through play()
// (looping when `loop` is set), any number of one-shots on top. Stopped when the
// component is disabled or its object deactivated or destroyed. While the audio
// listener is paused it stays silent, and resumes where it was when the listener does.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const AudioClip& clip() const { return clip_; }
    void setClip(const AudioClip& clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // Plays the clip each time the component becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Starts the clip from the beginning (restarting it when it plays).
    void play();
    // Starts the clip after `delaySeconds` of real time.
    void playDelayed(float delaySeconds);
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;  // the main clip sounds (not paused, not ended)
    bool isPaused() const { return paused_; }
    float time() const;

    // Plays `clip` at a world point on a voice of its own that ends with the clip;
    // stopping or destroying sources does not cut it.
    static void playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume = 1.0f);

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    friend class AudioSystem;
    // Applies the volume, pitch and pause state (own and the listener's) to the voices.
    void refreshVoices();
    float finalVolume(float scale) const;

    AudioClip clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    double startAt_ = -1.0;  // real time of a delayed play, or -1
    AudioBackend::VoiceId voice_ = 0;
    struct OneShot {
        AudioBackend::VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
