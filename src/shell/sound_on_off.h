#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell {

// The sound and music switches of the map's settings panel. The choices live in the
// preferences ("SoundOff": 1 off, 2 on, 0 never set; "MusicOff": 1 off); each tap acts on
// the listener and the music at once and stores the change.
class SoundOnOff final : public engine::Component {
public:
    bool desactiveAudio = false;   // effects are off (the listener is paused)
    bool desactiveMusica = false;  // music is off
    engine::Handle<engine::GameObject> nosound;  // the switches' "off" marks
    engine::Handle<engine::GameObject> nomusic;

    void onSound();
    void onMusic();

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void setUp();
    bool setUp_ = false;
};

}  // namespace shell
