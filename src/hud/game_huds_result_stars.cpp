// The victory window's result stars: one after the other with their sounds, then the
// mascot's voice for the count. The count is read afresh at each step.
#include <algorithm>

#include "characters/tiger_control.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"

namespace hud {
namespace {

int resultStars() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr ? gc->stars : 0;
}

// A result star scales in (the third one mirrored), with its sound.
void scaleIn(const engine::Handle<engine::GameObject>& star, float mirror, int sound) {
    if (engine::GameObject* o = star.get()) {
        engine::Tween::scale(o->transform(), engine::Vec3(mirror, 1.0f, 1.0f), 1.0f).setEase(engine::Ease::OutElastic);
    }
    const game::GameControll* gc = game::runningController();
    if (shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr) sounds->playStarSound(sound);
}

}  // namespace

void GameHuds::triggerStars(float delayStar) { startRoutine(resultStarsRoutine(delayStar)); }

engine::Routine GameHuds::resultStarsRoutine(float delayStar) {
    // Each wait runs to its time from the start, so a frame lost at one step is not lost
    // again at the next.
    const double begin = engine::Time::time();
    double due = 0.0;
    auto wait = [begin, &due](double seconds) {
        due += seconds;
        return engine::waitSeconds(std::max(0.0, begin + due - engine::Time::time()));
    };
    // The hero's group makes way for the stars.
    if (engine::GameObject* hero = spriteSwitchStars.get()) {
        if (engine::Transform* group = hero->transform().parent()) group->gameObject().setActive(false);
    }
    show(starsBG, true);
    co_await wait(delayStar);
    if (resultStars() > 0) scaleIn(star1Anim, 1.0f, 1);
    co_await wait(0.1);
    if (resultStars() > 1) {
        co_await wait(0.3);
        scaleIn(star2Anim, 1.0f, 2);
    }
    co_await wait(0.1);
    if (resultStars() >= 3) {
        co_await wait(0.3);
        scaleIn(star3Anim, -1.0f, 3);
    }
    co_await wait(0.3);
    if (characters::TigerControl* tiger = tigerControl.get()) tiger->playStarSound(resultStars());
}

}  // namespace hud
