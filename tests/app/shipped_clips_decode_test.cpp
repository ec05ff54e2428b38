// Every clip the build ships decodes in the window's mixer (on SDL's dummy driver).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/platform/sdl_mixer_audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/paths.h"
#include "support/engine_fixture.h"

namespace {

// The driver variable is set before a test body opens the mixer, because SDL reads it when audio
// starts, and is removed afterwards so that later tests in the process do not inherit it.
class ShippedClipsDecodeTest : public testing_support::EngineTest {
protected:
    ShippedClipsDecodeTest() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~ShippedClipsDecodeTest() override { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(ShippedClipsDecodeTest, EveryShippedClipDecodesWithALength) {
    const std::filesystem::path sounds = engine::Paths::assetsDir() / "Sounds";
    auto audio = app::SdlMixerAudio::open();
    ASSERT_NE(audio, nullptr);
    // Counted so that an empty folder fails instead of passing without a single check.
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
        if (entry.path().extension() != ".wav") continue;
        ++clips;
        float length = 0.0f;
        // Clips are asked for by file name without folder or extension, so "pop.wav" would be
        // loaded as "pop".
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(audio->loadClip(name, length)) << name;
        EXPECT_GT(length, 0.0f) << name;
        EXPECT_LT(length, 10.0f) << name;
    }
    EXPECT_GT(clips, 0) << "no clips in " << sounds;
}

TEST_F(ShippedClipsDecodeTest, AClipThatDoesNotDecodeIsMissing) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Sounds");
    std::ofstream(assets.path() / "Sounds" / "broken.wav") << "RIFF not a sound at all";
    engine::Paths::setAssetsDir(assets.path());
    auto audio = app::SdlMixerAudio::open();
    ASSERT_NE(audio, nullptr);
    float length = 1.0f;
    EXPECT_FALSE(audio->loadClip("broken", length));
    engine::AudioSystem::current().setBackend(std::move(audio));
    EXPECT_EQ(engine::AudioSystem::current().playAtPoint("broken", {0, 0, 0}, 1.0f), 0u);
    // The second request fails like the first with 0, but the log must still hold one line for
    // both.
    EXPECT_EQ(engine::AudioSystem::current().playAtPoint("broken", {0, 0, 0}, 1.0f), 0u);
    EXPECT_EQ(log_.count("\"broken\" not found"), 1);
    // The backend and the assets folder are set through process-wide access, so both are put back
    // before the temporary folder goes away.
    engine::AudioSystem::current().setBackend(nullptr);
    engine::Paths::setAssetsDir({});
}

}  // namespace
