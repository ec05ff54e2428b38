/*
 * Checks audio playback without a sound device, by reading what reached the back end that records
 * plays. Sources and the listener act on voices, and the recorder shows each voice's clip, volume,
 * position and pause state. Clip lengths and missing clips are set on the recorder before playing,
 * and engine time decides when a voice ends. One test swaps in another back end, after which the
 * recorder is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;

class AudioTest : public testing_support::EngineTest {
protected:
    // Valid only while the recording back end is installed; recorder() is null once another has
    // replaced it.
    engine::NullAudioBackend& record() { return *AudioSystem::current().recorder(); }
    AudioSource& source(const char* clip) {
        auto& s = GameObject::create("Speaker").addComponent<AudioSource>();
        s.setClip(clip);
        return s;
    }
};

TEST_F(AudioTest, TheNullBackEndRecordsPlays) {
    AudioSource& music = source("music");
    music.setLoop(true);
    music.play();
    music.playOneShot("coin", 0.5f);
    AudioSource::playClipAtPoint("sword", {1, 2, 3}, 0.8f);
    EXPECT_TRUE(record().played("music"));
    EXPECT_EQ(record().playCount("coin"), 1);
    EXPECT_FALSE(record().played("star"));
    const auto& voices = record().voices();
    // Voices are listed in the order they started: the looping music, the one-shot coin, then the
    // sword placed at a point.
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);
    EXPECT_EQ(voices[2].position, engine::Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(voices[2].volume, 0.8f);
}

TEST_F(AudioTest, SourcesPlayPauseStopAndEndWithTheirClip) {
    // The length has to be known for the voice to end by itself, here after 0.5 s of unpaused
    // time.
    record().setClipLength("voice", 0.5f);
    AudioSource& s = source("voice");
    s.play();
    EXPECT_TRUE(s.isPlaying());
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    runFor(1.0);  // paused time does not count
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    // 0.6 s is more than the whole clip, so it ends however little had played before the pause.
    runFor(0.6);
    EXPECT_FALSE(s.isPlaying());  // the clip ended
    s.play();
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ListenerPauseAndVolumeAreSeparate) {
    AudioSource& s = source("music");
    s.setVolume(0.5f);
    s.setLoop(true);
    s.play();
    // The newest voice is the one just started; its id lets the test look it up again after each
    // listener change.
    const auto id = record().voices().back().id;
    AudioListener::setVolume(0.0f);
    EXPECT_FALSE(AudioListener::paused());
    // The listener's volume multiplies the source's: 0 * 0.5 is silent but not paused, and 1 * 0.5
    // later gives 0.5 again.
    EXPECT_FLOAT_EQ(record().voice(id)->volume, 0.0f);
    EXPECT_FALSE(record().voice(id)->paused);
    AudioListener::setVolume(1.0f);
    AudioListener::setPaused(true);
    EXPECT_TRUE(record().voice(id)->paused);
    EXPECT_FLOAT_EQ(record().voice(id)->volume, 0.5f);
    EXPECT_TRUE(s.isPlaying());  // the source still counts as playing, just unheard
    // The source's pause and the listener's are kept apart, and the voice runs only when both are
    // off.
    s.pause();
    AudioListener::setPaused(false);
    EXPECT_TRUE(record().voice(id)->paused);  // its own pause stays
    s.unPause();
    EXPECT_FALSE(record().voice(id)->paused);
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItsSourceButNotClipsAtAPoint) {
    AudioSource& s = source("music");
    s.setLoop(true);
    s.play();
    // This voice belongs to no source of the deactivated object, so it is the one left active.
    AudioSource::playClipAtPoint("boom", {0, 0, 0});
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    ASSERT_EQ(record().activeVoices().size(), 1u);
    EXPECT_EQ(record().activeVoices()[0]->clip, "boom");
}

TEST_F(AudioTest, AMissingClipIsReportedOnceAndStaysSilent) {
    record().setMissing("nothing");
    AudioSource& s = source("nothing");
    s.play();
    // The second attempt must fail as quietly as the first, without another log line.
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log_.count("audio clip \"nothing\" not found"), 1);
    EXPECT_TRUE(record().voices().empty());
}

// A back end standing in for the desktop one: counts what reaches it.
class CountingBackend final : public engine::AudioBackend {
public:
    int plays = 0;
    bool loadClip(const std::string&, float& r_length) override {
        r_length = 2.0f;
        return true;
    }
    // The running count doubles as the voice id, so ids start at 1 and differ from each other.
    VoiceId play(const std::string&, float, float, bool, bool, const engine::Vec3&) override { return ++plays; }
    void stop(VoiceId) override {}
    void setPaused(VoiceId, bool) override {}
    void setVolume(VoiceId, float) override {}
    void setPitch(VoiceId, float) override {}
    bool isActive(VoiceId) const override { return true; }
    float playbackTime(VoiceId) const override { return 0.0f; }
};

TEST_F(AudioTest, AnInstalledBackEndReplacesTheRecorder) {
    AudioSource& s = source("music");
    s.play();
    auto backend = std::make_unique<CountingBackend>();
    // Taken before the pointer is moved away; the object itself stays put, so the reference holds
    // while the system owns the back end.
    CountingBackend& counting = *backend;
    AudioSystem::current().setBackend(std::move(backend));
    EXPECT_EQ(AudioSystem::current().recorder(), nullptr);
    EXPECT_FALSE(s.isPlaying());  // voices of the old back end are gone
    s.play();
    EXPECT_EQ(counting.plays, 1);
    EXPECT_FLOAT_EQ(engine::AudioClip("music").length(), 2.0f);
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenSwitchedOn) {
    auto& o = GameObject::create("Jingle");
    // Switched off while it is set up, so the clip and the flag are in place before activation
    // starts the sound.
    o.setActive(false);
    auto& s = o.addComponent<AudioSource>();
    s.setClip("jingle");
    s.setPlayOnAwake(true);
    EXPECT_FALSE(record().played("jingle"));
    o.setActive(true);
    EXPECT_TRUE(s.isPlaying());
}

}  // namespace
