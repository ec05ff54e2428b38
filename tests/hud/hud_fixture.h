#pragma once

#include <string>

#include "board/moves_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/prefs/prefs.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"
#include "text/system_language.h"

namespace hud_tests {

// A level scene with its HUD, played by finger (the moves fixture), in English unless a
// test picks the language before the level starts.
class HudTest : public moves_tests::MovesTest {
protected:
    HudTest() { useLanguage(0); }

    // The level runs on unless a test asks otherwise: a level without any goal is won at
    // its first goal check.
    game::GameControll& start(LevelSetUp s = {}) {
        if (s.goal == 0) s.goal = 50;
        return MovesTest::start(s);
    }

    // The player's language choice: 0 English, 1 Spanish (read when the controller starts).
    void useLanguage(int selected) {
        engine::prefs().setInt("DefaultLanguage", 1);
        engine::prefs().setInt("SelectedLanguage", selected);
    }
    std::string text(const engine::Handle<engine::Text>& label) { return hud::textOf(label); }
    template <class T>
    bool shown(const engine::Handle<T>& element) {
        return hud::isShown(element);
    }
    shell::SoundControl& sounds() { return *controller().soundControll; }
    int played(const std::string& clip) {
        int n = 0;
        for (const std::string& c : sounds().playedClips) n += c == clip ? 1 : 0;
        return n;
    }

    text::SystemLanguage::ScopedOverride device_{"C"};
};

}  // namespace hud_tests
