/*
 * Covers the wait for the map with randomly drawn texts. `start` shows the first one and hands
 * over to a routine that both requests the load and paces the later draws, so no per-frame update
 * is needed. A missing label or text source only skips the texts; the load goes ahead regardless.
 */
#include "shell/tap_to_continue.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tween.h"
#include "game/data_base.h"
#include "shell/scene_table.h"

namespace shell {

int TapToContinue::drawQuip(int count) {
    if (count <= 0) return -1;
    // With 5 texts the draw runs from 0 to 4: 3.99 gives index 3, and only 4.0 itself gives 4.
    const float draw = engine::Random::range(0.0f, static_cast<float>(count - 1));
    return std::clamp(engine::safeFloorToInt(draw), 0, count - 1);
}

void TapToContinue::showQuip() {
    engine::Text* label = textIntro.get();
    const game::DataBase* db = texts.get();
    if (label == nullptr || db == nullptr) return;
    const std::vector<std::string>& quips = db->language.options();
    const int index = drawQuip(static_cast<int>(quips.size()));
    if (index >= 0) label->setText(quips[static_cast<std::size_t>(index)]);
}

void TapToContinue::start() {
    showQuip();
    startRoutine(loadRoutine());
}

engine::Routine TapToContinue::loadRoutine() {
    co_await engine::waitSeconds(1.0);
    load = loadScene("Map", SceneLoader::TapToContinue);
    // An empty `load` ends the loop at once.
    while (load && !load->isDone()) {
        showQuip();
        co_await engine::waitSeconds(1.0);
    }
}

void IntroLogoAnimation::start() {
    engine::Tween::scale(transform(), engine::Vec3(0.627f), 0.5f).setEase(engine::Ease::OutBack);
}

}  // namespace shell
