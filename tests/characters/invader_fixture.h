#pragma once

#include <string>
#include <vector>

#include "board/block.h"
#include "board/moves_fixture.h"
#include "characters/npc.h"
#include "effects/vfx_controll.h"
#include "engine/anim/animator.h"
#include "engine/anim/path_mover.h"
#include "engine/core/transform.h"
#include "game/data_base.h"
#include "shell/sound_control.h"

namespace invader_tests {

using characters::NPC;
using board::Block;

// A Defend level scene with its invaders: the tower's characters are the level scene's
// own templates, spawned by the tower, moved by moves tapped with a finger.
class InvaderTest : public moves_tests::MovesTest {
protected:
    // A Defend level of 9 playable rows with 6 invaders in 2 waves, 2 arrivals of health
    // and every third invader armoured; a colour goal keeps it running.
    static LevelSetUp defendLevel() {
        LevelSetUp s;
        s.rows = 9;
        s.numChars = 6;
        s.waves = 2;
        s.towerHealt = 2;
        s.ironclad = 3;
        s.goal = 500;
        s.moves = 40;
        return s;
    }
    game::GameControll& startDefend(LevelSetUp s = defendLevel()) {
        game::GameControll& gc = start(s);
        // The first wave came in with the tower; its characters stand after 0.3 s.
        runFor(0.4);
        return gc;
    }
    // A Defend level without waves of its own and one character of template `kind` on
    // (r, c), once its collider is on.
    NPC* loneInvader(int r, int c, int kind = 1) {
        LevelSetUp s;
        s.goal = 500;
        start(s);
        NPC* n = placeCharacter(0, r, c, kind);
        runFor(0.6);
        return n;
    }
    // Runs until the level's intro is over and the tower takes taps.
    void waitForPlay() {
        EXPECT_TRUE(runUntil([&] { return tower().introDone && tower().touchCoolDown; }, 10.0));
    }
    // The characters in the tower's list, in slot order.
    std::vector<NPC*> invaders() {
        std::vector<NPC*> v;
        for (const auto& h : tower().NpcChars) {
            if (engine::GameObject* o = h.get()) {
                if (auto* n = o->getComponent<NPC>()) v.push_back(n);
            }
        }
        return v;
    }
    NPC* slot(std::size_t k) {
        if (k >= tower().NpcChars.size()) return nullptr;
        engine::GameObject* o = tower().NpcChars[k].get();
        return o != nullptr ? o->getComponent<NPC>() : nullptr;
    }
    // Runs until no character's path mover moves (at most `seconds`).
    bool settleInvaders(double seconds = 4.0) {
        return runUntil(
            [&] {
                for (NPC* n : invaders()) {
                    if (n->mover() != nullptr && n->mover()->isMoving()) return false;
                }
                return true;
            },
            seconds);
    }
    // A move of three pillows in row `r` from column `c` rightwards, tapped with a finger.
    void moveAt(int r, int c) {
        paintCells({{r, c}, {r, tower().rightBlock(c)}, {r, tower().rightBlock(tower().rightBlock(c))}}, kA);
        tapPillow(r, c);
    }
    engine::Vec3 walkPointOf(int r, int c) { return at(r, c)->walkPoint->transform().position(); }
    int effectsNamed(const std::string& name) {
        int n = 0;
        for (const std::string& e : controller().vfxControll->spawnedEffects) n += e == name ? 1 : 0;
        return n;
    }
    int clipsNamed(const std::string& name) {
        int n = 0;
        for (const std::string& c : controller().soundControll->playedClips) n += c == name ? 1 : 0;
        return n;
    }
};

}  // namespace invader_tests
