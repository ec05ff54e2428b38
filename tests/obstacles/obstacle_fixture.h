#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/moves_fixture.h"
#include "board/obstacle_placement.h"
#include "effects/vfx_controll.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "shell/sound_control.h"

namespace obstacle_tests {

using WC = obstacles::WinCondition;
using board::Block;

// A level scene whose tower carries obstacles made from their templates. The background
// alternates colours 1 and 3, so groups of colours 0 and 2 stand alone.
class ObstacleTest : public moves_tests::MovesTest {
protected:
    static constexpr int kC = 2;  // the second colour groups are painted in

    // A level that goes on: a colour goal far off keeps it from being won by the first move.
    game::GameControll& startObstacles(int rows = 9) {
        LevelSetUp s;
        s.rows = rows;
        s.goal = 200;
        game::GameControll& gc = start(s);
        paintAlternating(1, 3);
        return gc;
    }
    void paintAlternating(int a, int b) {
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) {
                Block* p = at(r, c);
                if (p == nullptr || p->winCondition() != nullptr) continue;
                paint(r, c, (r + c) % 2 == 0 ? a : b);
            }
        }
    }
    WC& place(int r, int c, const std::string& name, const Placement& p = {}) {
        WC* w = placeObstacle(tower(), r, c, name, p);
        EXPECT_NE(w, nullptr) << name;
        if (w == nullptr) throw std::runtime_error("no template " + name);
        return *w;
    }

    shell::SoundControl& sound() { return *controller().soundControll; }
    effects::VFXControll& effects() { return *controller().vfxControll; }
    int clipCount(const std::string& clip) {
        const auto& played = sound().playedClips;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    // Pillow pops of any turn of the pop list.
    int pops() {
        int n = 0;
        for (const std::string& clip : sound().scaleOnDestroy) n += clipCount(clip);
        return n;
    }
    int effectCount(const std::string& effect) {
        const auto& spawned = effects().spawnedEffects;
        return static_cast<int>(std::count(spawned.begin(), spawned.end(), effect));
    }
    // The indexes of the pins that are present and active.
    static std::vector<int> shownPins(const WC& w) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < w.pins.size(); ++i) {
            const engine::GameObject* pin = w.pins[i].get();
            if (pin != nullptr && pin->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // A tap as a finger makes it: down, a little over 0.1 s on the pillow, up. (The touch
    // plays the selection note through the obstacles' sound gate, which reopens every
    // 0.1 s.)
    void tapHeld(int r, int c) {
        fingerDown(at(r, c));
        holdOn(at(r, c), 7);
        fingerUp();
    }
    // The pillow hit as a power-up's chain does: it is the whole selection.
    void chainHit(Block* b) {
        tower().selectedBlocks.clear();
        tower().selectedBlocks.emplace_back(b);
        tower().fireActualChain();
        tower().resetSelection();
    }
};

}  // namespace obstacle_tests
