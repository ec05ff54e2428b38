/*
 * Checks that a DeferredAudio runs the opener it is given once at most, and only when a call needs
 * the device. CountingOpener supplies that opener and counts its runs, so the tests can compare
 * the count after explicit open() calls, after early clip requests and after an opener that
 * returns null. The opener captures its CountingOpener by pointer, so each test declares that
 * object before the audio object, which is then destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/platform/deferred_audio.h"
#include "engine/audio/null_audio_backend.h"

namespace {

// The opener hands out a recording back end and counts how often the device was opened.
struct CountingOpener {
    int opens = 0;
    // Borrowed: the unique_ptr returned by the opener owns the back end, and this stays null until
    // an open finds a device.
    engine::NullAudioBackend* opened = nullptr;
    bool findsDevice = true;

    app::DeferredAudio::Opener opener() {
        return [this]() -> std::unique_ptr<engine::AudioBackend> {
            ++opens;
            // The run is already counted here, so a failed open counts too and a second attempt
            // would show.
            if (!findsDevice) return nullptr;
            auto backend = std::make_unique<engine::NullAudioBackend>();
            backend->setClipLength("jingle", 2.0f);
            opened = backend.get();
            return backend;
        };
    }
};

TEST(DeferredAudio, WaitsUntilOpenedAndThenOpensTheDeviceOnceForEveryCall) {
    CountingOpener device;
    app::DeferredAudio audio(device.opener());
    // Calls that need no device (no voice can exist yet) do not open it.
    audio.update(0.1f);
    audio.stop(7);
    audio.setPaused(7, true);
    EXPECT_FALSE(audio.isActive(7));
    EXPECT_EQ(audio.playbackTime(7), 0.0f);
    EXPECT_EQ(device.opens, 0);
    EXPECT_FALSE(audio.isOpen());

    audio.open();
    audio.open();
    EXPECT_EQ(device.opens, 1);
    ASSERT_NE(device.opened, nullptr);

    float length = 0.0f;
    EXPECT_TRUE(audio.loadClip("jingle", length));
    EXPECT_EQ(length, 2.0f);
    const auto voice = audio.play("jingle", 0.5f, 1.0f, false, false, {0, 0, 0});
    EXPECT_TRUE(audio.isActive(voice));
    audio.setVolume(voice, 0.25f);
    audio.update(0.5f);
    // Only the 0.5 passed after play counts; the 0.1 from before the open adds nothing.
    EXPECT_FLOAT_EQ(audio.playbackTime(voice), 0.5f);
    ASSERT_EQ(device.opened->voices().size(), 1u);
    EXPECT_EQ(device.opened->voices()[0].clip, "jingle");
    EXPECT_FLOAT_EQ(device.opened->voices()[0].volume, 0.25f);
    audio.stop(voice);
    EXPECT_FALSE(audio.isActive(voice));
    EXPECT_EQ(device.opens, 1);
}

TEST(DeferredAudio, AClipAskedForBeforeTheOpenOpensTheDeviceAtOnce) {
    // Two separate objects, so that loadClip and play are each the first call on an unopened one.
    CountingOpener loaded, played;
    app::DeferredAudio first(loaded.opener());
    app::DeferredAudio second(played.opener());
    float length = 0.0f;
    EXPECT_TRUE(first.loadClip("jingle", length));
    EXPECT_EQ(loaded.opens, 1);
    const auto voice = second.play("jingle", 1.0f, 1.0f, true, false, {0, 0, 0});
    EXPECT_TRUE(second.isActive(voice));
    ASSERT_NE(played.opened, nullptr);
    EXPECT_EQ(played.opened->playCount("jingle"), 1);
    first.open();
    second.open();
    EXPECT_EQ(loaded.opens, 1);
    EXPECT_EQ(played.opens, 1);
}

TEST(DeferredAudio, NoDeviceLeavesASilentBackEndThatIsNotOpenedAgain) {
    CountingOpener device;
    device.findsDevice = false;
    app::DeferredAudio audio(device.opener());
    audio.open();
    EXPECT_TRUE(audio.isOpen());
    float length = 0.0f;
    EXPECT_TRUE(audio.loadClip("jingle", length));  // the silent back end takes every clip
    const auto voice = audio.play("jingle", 1.0f, 1.0f, false, false, {0, 0, 0});
    audio.stop(voice);
    EXPECT_FALSE(audio.isActive(voice));
    EXPECT_EQ(device.opens, 1);
}

}  // namespace
