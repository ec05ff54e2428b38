#pragma once

#include <string>
#include <vector>

#include "characters/tiger_control.h"
#include "characters/tiger_dialogs.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "hud/game_huds.h"
#include "tutorial/game_tutorial.h"

// What the HUD's mascot shows and says, read from its skeleton's track 0, its bubble and
// the silent audio back end's record.
namespace game_tests::mascot {

inline engine::SkeletonGraphic* skeleton(hud::GameHuds& huds) {
    characters::TigerControl* tiger = huds.tigerControl.get();
    return tiger != nullptr ? tiger->skeletonTiger.get() : nullptr;
}

// The animation on track 0, "" when none plays.
inline std::string plays(hud::GameHuds& huds) {
    engine::SkeletonGraphic* s = skeleton(huds);
    return s != nullptr ? s->state().currentName(0) : std::string();
}

inline std::vector<std::string> queue(hud::GameHuds& huds) {
    engine::SkeletonGraphic* s = skeleton(huds);
    return s != nullptr ? s->state().queuedNames(0) : std::vector<std::string>{};
}

// Puts a marker animation on track 0, so a later reaction shows as a change.
inline void mark(hud::GameHuds& huds, const char* animation = "Out") {
    if (engine::SkeletonGraphic* s = skeleton(huds)) s->state().setAnimation(0, animation, false);
}

inline bool idles(hud::GameHuds& huds) {
    const std::string now = plays(huds);
    return now.rfind("idle", 0) == 0 || now.rfind("Preocupado Idle", 0) == 0;
}

// The level's tutorial has switched itself off, as it does at the end of the intro.
inline void endTutorial(hud::GameHuds& huds) {
    if (tutorial::GameTutorial* t = huds.gameTutorial.get()) t->showTutorialDefend();
}

// Clip names of the voice sets the level scene gives the sound player.
inline std::string voiceNumber(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }
inline std::string tigerVoice(int k) { return "tigerVoice" + voiceNumber(k); }
inline std::string heroVoice(int k) { return "heroVoiceEng" + voiceNumber(k); }

// Times line k of either voice set has started.
inline int linesPlayed(int k) {
    engine::NullAudioBackend* audio = engine::AudioSystem::current().recorder();
    if (audio == nullptr) return 0;
    return audio->playCount(tigerVoice(k)) + audio->playCount(heroVoice(k)) +
           audio->playCount("heroVoiceSpa" + voiceNumber(k));
}

// The bubble's picture while it shows (growing or grown), "" when hidden.
inline std::string bubble(hud::GameHuds& huds) {
    characters::TigerControl* tiger = huds.tigerControl.get();
    characters::TigerDialogs* dialog = tiger != nullptr ? tiger->tigerDialog.get() : nullptr;
    if (dialog == nullptr) return "";
    if (dialog->transform().localScale().x <= 0.0f && !engine::Tween::isTweening(dialog->transform())) return "";
    const engine::Image* image = dialog->gameObject().getComponent<engine::Image>();
    return image != nullptr ? image->sprite() : "";
}

inline std::string bubblePicture(int id) { return "Sprites/Figures/bubble_" + std::to_string(id); }

}  // namespace game_tests::mascot
