/*
 * Runs the SDL_mixer audio back end on a short generated tone, with no sound card needed. The
 * fixture picks the dummy driver and writes the clip into a temporary assets folder before a test
 * opens the back end. One test drives the back end directly through load, play, pause and stop;
 * the other also puts it behind the engine's AudioSystem to count log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/platform/sdl_mixer_audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/paths.h"
#include "support/engine_fixture.h"

namespace {

// Half a second of a 440 Hz tone, 16-bit mono at 22050 Hz.
void writeWav(const std::filesystem::path& file) {
    const std::uint32_t rate = 22050, samples = rate / 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of header and 2 for each of
    // the 11025 samples, 22086 in all.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / rate))));
    }
}

// SDL's dummy audio driver plays into nothing in real time, so the mixer back end runs
// the same way it does on a sound card.
class SdlMixerAudioTest : public testing_support::EngineTest {
protected:
    // The driver must be chosen before a test calls open(), since SDL reads the variable when its
    // audio starts.
    SdlMixerAudioTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(assets_.path() / "Sounds");
        writeWav(assets_.path() / "Sounds" / "beep.wav");
        engine::Paths::setAssetsDir(assets_.path());
    }
    // The assets folder and the variable belong to the whole process, so they are put back for the
    // tests that follow.
    ~SdlMixerAudioTest() override {
        engine::Paths::setAssetsDir({});
        ::unsetenv("SDL_AUDIODRIVER");
    }
    testing_support::TempDir assets_;
};

TEST_F(SdlMixerAudioTest, PlaysPausesAndStopsAClipFromTheSoundsFolder) {
    auto audio = app::SdlMixerAudio::open();
    ASSERT_NE(audio, nullptr);
    float length = 0.0f;
    ASSERT_TRUE(audio->loadClip("beep", length));
    EXPECT_NEAR(length, 0.5f, 0.02f);
    const auto voice = audio->play("beep", 0.8f, 1.0f, true, false, {});
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio->isActive(voice));
    audio->setPaused(voice, true);
    // Time moves by the seconds passed in, and a paused voice must not take them, so its time
    // stays at 0.
    audio->update(0.25f);
    EXPECT_TRUE(audio->isActive(voice));  // paused voices count as active
    EXPECT_FLOAT_EQ(audio->playbackTime(voice), 0.0f);
    audio->setPaused(voice, false);
    audio->update(0.75f);
    EXPECT_NEAR(audio->playbackTime(voice), 0.25f, 1e-4f);  // looping: 0.75 s into a 0.5 s clip
    audio->stop(voice);
    EXPECT_FALSE(audio->isActive(voice));
}

TEST_F(SdlMixerAudioTest, AMissingClipIsSilentWithOneLogLine) {
    auto audio = app::SdlMixerAudio::open();
    ASSERT_NE(audio, nullptr);
    float length = 1.0f;
    EXPECT_FALSE(audio->loadClip("nowhere", length));
    EXPECT_FALSE(audio->loadClip("../outside", length));
    // A voice number of 0 means nothing is playing.
    EXPECT_EQ(audio->play("nowhere", 1.0f, 1.0f, false, false, {}), 0u);

    // Hands the back end over to the AudioSystem; audio is empty from here on.
    engine::AudioSystem::current().setBackend(std::move(audio));
    EXPECT_EQ(engine::AudioSystem::current().playAtPoint("nowhere", {0, 0, 0}, 1.0f), 0u);
    // Repeats the request on purpose: a sound missing from the folder must not fill the log each
    // time it is asked for.
    EXPECT_EQ(engine::AudioSystem::current().playAtPoint("nowhere", {0, 0, 0}, 1.0f), 0u);
    step(2);
    EXPECT_EQ(log_.count("\"nowhere\" not found"), 1);
}

}  // namespace
