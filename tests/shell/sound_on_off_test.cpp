// The map's sound and music switches over every stored choice.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/controller_fixture.h"
#include "shell/map_sound_manager.h"
#include "shell/sound_on_off.h"

namespace {

// Boots the controller once, then reloads the map for each combination of stored sound and music
// choices and compares the stored numbers, the audio state and the "nosound" and "nomusic" marks.
// A round sets the listener and both keys before the load, since all rounds share one engine and
// one preference store. It then taps both toggles twice: the first tap has to flip what the load
// showed, the second has to bring it back.
class SoundOnOffTest : public game_tests::ControllerTest {
protected:
    shell::SoundOnOff* switches() {
        engine::GameObject* panel = engine::GameObject::find("SoundSwitches");
        return panel != nullptr ? panel->getComponent<shell::SoundOnOff>() : nullptr;
    }
    static bool shown(const char* name) {
        const engine::GameObject* object = engine::GameObject::find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // A missing object fails the test but ends only this helper, because a fatal assertion returns
    // just from the function it stands in; the caller goes on with its next check.
    void tap(const char* name) {
        engine::GameObject* object = engine::GameObject::find(name);
        ASSERT_NE(object, nullptr) << name;
        object->getComponent<engine::Button>()->onClick().raise();
    }
    engine::AudioSource* music() { return controller().musicAudioSource.get(); }
};

TEST_F(SoundOnOffTest, TheMarksShowTheStoredChoicesAndTheFirstTapsFlipThem) {
    struct Case {
        int soundOff, musicOff;
        bool listenerPausedBefore;  // as the run left it
    };
    // 7 and 3 are damaged stored values: the sound one leaves the listener as it was, the
    // music one reads as music on.
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {0, 0, true}, {1, 0, false}, {1, 1, false},
                          {2, 0, true},  {2, 1, false}, {7, 0, true}, {7, 3, false}};
    boot();
    for (const Case& c : cases) {
        const std::string what = "SoundOff " + std::to_string(c.soundOff) + ", MusicOff " + std::to_string(c.musicOff) +
                                 (c.listenerPausedBefore ? ", listener paused" : "");
        engine::AudioListener::setPaused(c.listenerPausedBefore);
        engine::prefs().setInt("SoundOff", c.soundOff);
        engine::prefs().setInt("MusicOff", c.musicOff);
        load("Map");
        step();
        ASSERT_NE(switches(), nullptr) << what;
        ASSERT_NE(shell::MapSoundManager::instance(), nullptr) << what;
        // 1 pauses, 2 unpauses, 0 leaves the listener as it was.
        const bool effectsOff = c.soundOff == 1 || (c.soundOff != 2 && c.listenerPausedBefore);
        // For 0 and the damaged 7 the earlier pause decides: {7, 0, true} expects a paused
        // listener and a visible mark, while {2, 0, true} expects neither.
        EXPECT_EQ(engine::AudioListener::paused(), effectsOff) << what;
        EXPECT_EQ(shown("nosound"), effectsOff) << what;
        EXPECT_EQ(shown("nomusic"), c.musicOff == 1) << what;

        tap("SoundToggle");
        // A tap stores 1 or 2, not 0, so the choice no longer depends on how the listener was
        // left. The fallback 0 matches neither, so an unwritten key fails too.
        EXPECT_EQ(engine::prefs().getInt("SoundOff", 0), effectsOff ? 2 : 1) << what;
        EXPECT_EQ(engine::AudioListener::paused(), !effectsOff) << what;
        EXPECT_EQ(shown("nosound"), !effectsOff) << what;
        EXPECT_EQ(controller().gameSound, effectsOff) << what;

        tap("MusicToggle");
        const bool tapTurnsMusicOn = c.musicOff == 1;
        EXPECT_EQ(engine::prefs().getInt("MusicOff", -1), tapTurnsMusicOn ? 0 : 1) << what;
        EXPECT_EQ(shown("nomusic"), !tapTurnsMusicOn) << what;
        ASSERT_NE(music(), nullptr) << what;
        EXPECT_EQ(music()->isPaused(), !tapTurnsMusicOn) << what;

        // The second taps bring both back.
        tap("SoundToggle");
        tap("MusicToggle");
        EXPECT_EQ(shown("nosound"), effectsOff) << what;
        EXPECT_EQ(shown("nomusic"), c.musicOff == 1) << what;
        // A damaged value does not come back: 3 reads as music on, so the first tap stores 1 and
        // the second stores 0.
        EXPECT_EQ(engine::prefs().getInt("MusicOff", -1), c.musicOff == 1 ? 1 : 0) << what;
    }
}

}  // namespace
