/*
 * Checks how the long-lived game controller deals with the device around it: music and sound
 * switches, the back key, consent settings, the ad network and tall screens. Most tests store
 * preferences or write files first, then boot the controller and load further scenes, which it
 * outlives. Stored preferences are the shared state: the controller reads them while running and
 * writes some back, so changing one in mid-test stands for the player changing a setting. Scene
 * objects go with their scene, so anything taken from one must be fetched again after a load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "controller_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "hud/game_huds.h"
#include "services/ad_mediation.h"

namespace game_tests {
namespace {

class ControllerDevice : public ControllerTest {
protected:
    // Gives an empty name when no scene is active, so a failed load shows up as a mismatch and not
    // as a null access.
    std::string activeScene() {
        engine::Scene* scene = engine().scenes().activeScene();
        return scene != nullptr ? scene->name() : "";
    }
    // The last frame runs with the key up, because the release is an event of its own that some
    // scenes act on.
    void holdBackKey(int frames) {
        engine::TouchInput::source().setBackKey(true);
        step(frames);
        engine::TouchInput::source().setBackKey(false);
        step(1);
    }
};

TEST_F(ControllerDevice, TheNewScenesMusicPlayerIsHandedOver) {
    game::GameControll& kept = boot();
    engine::AudioSource* bootMusic = kept.musicAudioSource.get();
    ASSERT_NE(bootMusic, nullptr);
    // Stored before the load, since the new scene's player takes its paused state from this on
    // arrival.
    engine::prefs().setInt("MusicOff", 1);
    load("Map");
    engine::AudioSource* mapMusic = kept.musicAudioSource.get();
    ASSERT_NE(mapMusic, nullptr);
    EXPECT_NE(mapMusic, bootMusic);
    EXPECT_EQ(mapMusic->gameObject().scene().name(), "Map");
    EXPECT_TRUE(mapMusic->isPaused());  // arrives paused with music off
    kept.enableMusic();
    EXPECT_FALSE(mapMusic->isPaused());
    // The default of -1 shows that enabling music really wrote 0 and did not just leave the key
    // missing.
    EXPECT_EQ(engine::prefs().getInt("MusicOff", -1), 0);
}

TEST_F(ControllerDevice, SoundSwitchPausesOrResumesTheListener) {
    game::GameControll& kept = boot();
    engine::AudioListener::setPaused(true);
    kept.checkMusic();  // "SoundOff" never set: left alone
    EXPECT_TRUE(engine::AudioListener::paused());
    kept.enableSound();
    EXPECT_FALSE(engine::AudioListener::paused());
    // Sound on is stored as 2, not 0, and a key that was never set means that the listener is not
    // touched.
    EXPECT_EQ(engine::prefs().getInt("SoundOff"), 2);
    kept.disableSound();
    EXPECT_TRUE(engine::AudioListener::paused());
    kept.pauseAudioOnVideo();
    // Videos silence the game through the volume, which is separate from the pause state that the
    // sound switch uses.
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    kept.restoreAudioAfterVideo();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(ControllerDevice, BackKeyPausesTheLevelOncePerPressAndNotOnTheMap) {
    writeLevel("td1 - 2", {{0, 7, 20}});
    game::GameControll& kept = boot();
    runFor(2.1);
    kept.level = 2;
    kept.typeGameplay = game::GameControll::gamplayType::Defend;
    load("Conquer1");
    hud::GameHuds& huds = *kept.cameraControll->gameHuds;
    // Held for ten frames, the press acts once: the window it opened stays while the key is
    // down, and its release, the scene handler's, closes the window now open.
    engine::TouchInput::source().setBackKey(true);
    // If every held frame counted as a press, the window would close and open again during these
    // ten frames.
    step(10);
    EXPECT_TRUE(huds.paused);
    ASSERT_TRUE(huds.pauseWindow);
    EXPECT_TRUE(huds.pauseWindow->activeSelf());
    engine::TouchInput::source().setBackKey(false);
    step(1);
    EXPECT_FALSE(huds.paused);
    // The paused flag clears on the release frame, but the window needs a little longer to become
    // inactive.
    runFor(0.3);
    EXPECT_FALSE(huds.pauseWindow->activeSelf());

    // The plain reference above dangles once the level scene is gone; the handle can still be
    // tested and then reads as empty.
    const engine::Handle<hud::GameHuds> levelHud(&huds);
    load("Map");
    holdBackKey(3);
    EXPECT_FALSE(levelHud);  // the level's HUD went with its scene
    EXPECT_FALSE(kept.levelOn());
    EXPECT_EQ(activeScene(), "Map");
}

TEST_F(ControllerDevice, BackKeyOnTheLoadingScreenLeadsToIntroGame) {
    game::GameControll& kept = boot();
    kept.loadLevelAsync(3, std::string("Defend"));
    step(1);
    ASSERT_EQ(activeScene(), "LoadingGame");
    holdBackKey(2);
    step(1);
    EXPECT_EQ(activeScene(), "IntroGame");
}

TEST_F(ControllerDevice, ConsentIsReadAtEachUse) {
    game::GameControll& kept = boot();
    struct Case {
        int policyShown;
        int stored;  // -1: key missing
        bool allowed;
    };
    // A stored answer decides by itself. Without one, the result follows whether the policy was
    // shown: {0, -1} is refused and {1, -1} is allowed.
    const Case cases[] = {{0, -1, false}, {0, 1, true}, {0, 0, false}, {1, -1, true}, {1, 0, false}};
    for (const Case& c : cases) {
        engine::prefs().setInt("PolicyShown", c.policyShown);
        engine::prefs().deleteKey("allowAnalyticsCollection");
        // For -1 the key stays deleted, which is a different case from a stored 0.
        if (c.stored >= 0) engine::prefs().setInt("allowAnalyticsCollection", c.stored);
        EXPECT_EQ(kept.allowAnalyticsCollection(), c.allowed) << c.policyShown << "/" << c.stored;
    }
    engine::prefs().setInt("PolicyShown", 0);
    engine::prefs().deleteKey("allowTargetVideos");
    EXPECT_FALSE(kept.allowTargetVideos());
    // Refusing targeted videos does not rule out videos as such.
    EXPECT_TRUE(kept.allowAnyVideo());
}

TEST_F(ControllerDevice, AdNetworkStartsOnceAndHearsEveryConsentChange) {
    // The settings file must be in place before boot, as the key is read when the network starts.
    std::ofstream(dataDir_.path() / "ads.conf") << "appKey=1a2b3c4d\n";
    engine::prefs().setInt("PolicyShown", 1);
    engine::prefs().setInt("allowTargetVideos", 0);
    boot();
    step(2);
    auto& ads = services::AdMediation::state();
    EXPECT_EQ(ads.starts, 1);
    EXPECT_EQ(ads.appKey, "1a2b3c4d");
    EXPECT_FALSE(ads.targetedConsent);
    EXPECT_TRUE(log_.contains("NO CONSENT DENY TARGET VIDEOS"));
    engine::prefs().setInt("allowTargetVideos", 1);  // the consent screen, opened again
    // Nothing is called on the controller here; it has to notice the changed preference by itself
    // within these frames.
    step(2);
    EXPECT_TRUE(ads.targetedConsent);
    // One call for the refusal and one for the later consent, so unchanged frames send nothing.
    EXPECT_EQ(ads.consentCalls, 2);
    load("Map");
    step(2);
    EXPECT_EQ(ads.starts, 1);
    EXPECT_TRUE(ads.bannerDestroyed);  // each binding takes the banner down
    engine().setApplicationPause(true);
    EXPECT_TRUE(ads.paused);
}

TEST_F(ControllerDevice, AdKeyIsEmptyWithoutSettings) {
    boot();
    step(1);
    // No settings file was written in this test, and the network is started all the same.
    EXPECT_TRUE(services::AdMediation::state().started);
    EXPECT_EQ(services::AdMediation::state().appKey, "");
}

TEST_F(ControllerDevice, PartnerTagsFollowDataCollection) {
    engine::prefs().setInt("PolicyShown", 1);
    engine::prefs().setInt("allowDataCollection", 0);
    boot();
    auto& meta = services::AdMediation::state().metaData;
    EXPECT_EQ(meta["network1_child_directed"], "false");
    EXPECT_EQ(meta["network1_under_age_of_consent"], "false");
    // Refused data collection turns on the age restriction for the second partner, while both tags
    // of the first stay false.
    EXPECT_EQ(meta["network2_age_restricted_user"], "true");
}

TEST_F(ControllerDevice, TallScreenFromTheEngineScreen) {
    // The height is twice the width, which counts as tall; 1920 by 1080, about 1.78, does not.
    engine::Screen::setSize(1080, 2160);
    game::GameControll& kept = boot();
    EXPECT_TRUE(kept.extraLargeDevice);
    EXPECT_NEAR(kept.extraLargeDeviceSafeMargin, 194.4f, 0.01f);
    engine::Screen::setSize(1080, 1920);
    // This call measures the screen again and clears the margin, so it must come before the margin
    // check below.
    EXPECT_FALSE(kept.isExtraLargeDevice());
    EXPECT_EQ(kept.extraLargeDeviceSafeMargin, 0.0f);
}

}  // namespace
}  // namespace game_tests
