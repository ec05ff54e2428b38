#include "obstacles/win_box.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"

namespace obstacles {

void WinBox::playMusic() {
    if (engine::prefs().getInt("MusicOff", 0) != 0) return;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->play();
}

}  // namespace obstacles

namespace obstacles {

void WinBox::looseSecuence() {
    ++losses;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->stop();
}

}  // namespace obstacles
