#include "shell/sound_on_off.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs/prefs.h"
#include "game/game_controll.h"

namespace shell {
namespace {

void show(const engine::Handle<engine::GameObject>& mark, bool shown) {
    if (engine::GameObject* object = mark.get()) object->setActive(shown);
}

}  // namespace

void SoundOnOff::onEnable() {
    if (setUp_) return;
    setUp_ = true;
    setUp();
}

void SoundOnOff::setUp() {
    // Any stored value but 1 and 2 (0: never chosen) leaves the listener as it is.
    const int soundOff = engine::prefs().getInt("SoundOff", 0);
    if (soundOff == 1) engine::AudioListener::setPaused(true);
    if (soundOff == 2) engine::AudioListener::setPaused(false);
    desactiveAudio = engine::AudioListener::paused();
    show(nosound, desactiveAudio);
    desactiveMusica = engine::prefs().getInt("MusicOff", 0) == 1;
    show(nomusic, desactiveMusica);
}

void SoundOnOff::onSound() {
    // Pausing the listener silences every sound of the game, music included.
    const bool on = desactiveAudio;
    engine::AudioListener::setPaused(!on);
    if (game::GameControll* gc = game::GameControll::instance()) gc->gameSound = on;
    desactiveAudio = !on;
    show(nosound, !on);
    engine::prefs().setInt("SoundOff", on ? 2 : 1);
}

void SoundOnOff::onMusic() {
    const bool on = desactiveMusica;
    if (game::GameControll* gc = game::GameControll::instance()) {
        if (on) {
            gc->enableMusic();
        } else {
            gc->disableMusic();
        }
    } else {
        // No controller to switch the music: the choice is still kept.
        engine::prefs().setInt("MusicOff", on ? 0 : 1);
    }
    desactiveMusica = !on;
    show(nomusic, !on);
}

}  // namespace shell
