#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/moves_fixture.h"
#include "effects/vfx_controll.h"
#include "engine/core/time.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"
#include "powerups/power_up_areas.h"
#include "shell/sound_control.h"

namespace power_up_tests {

using board::Block;
using Kind = powerups::blockPowerUp::Kind;
using WC = obstacles::WinCondition;

// A running level scene (a colour goal keeps it from ending) on which power-ups are put,
// fired and watched: the goals and challenges they count, the clips and effects they
// ask for and the pillows they take.
class PowerUpTest : public moves_tests::MovesTest {
protected:
    game::GameControll& play(int moves = 20) {
        LevelSetUp s;
        s.goal = 500;
        s.moves = moves;
        return start(s);
    }
    // A power-up of the template kind on the pillow of (r, c), the pillow in the colour of
    // the group that would have made it.
    Block* powerUpAt(int r, int c, int kind, int colour) {
        paint(r, c, colour);
        at(r, c)->setPowerUp(kind, colour);
        return at(r, c);
    }
    // Counts the challenge of one kind as the level's challenge would.
    void watchChallenge(int kind) {
        controller().typeOfChallenge = kind;
        controller().actualRunChallengeCounter = 0;
    }
    int challenges() { return controller().actualRunChallengeCounter; }
    int goal(const std::string& key) { return db().winConditions.at(key); }

    shell::SoundControl& sound() { return *controller().soundControll; }
    effects::VFXControll& vfx() { return *controller().vfxControll; }
    int clips(const std::string& name) {
        const auto& played = sound().playedClips;
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    int effects(const std::string& name) {
        const auto& spawned = vfx().spawnedEffects;
        return static_cast<int>(std::count(spawned.begin(), spawned.end(), name));
    }

    // The pillows of an area's cells around a centre, in the area's order.
    std::vector<Block*> pillowsOf(powerups::Area area, int r, int c) {
        std::vector<Block*> v;
        for (const powerups::Cell& cell : powerups::areaCells(area, {r, c}, tower().ren - 1, tower().col)) {
            v.push_back(at(cell.row, cell.column));
        }
        return v;
    }
    std::set<Block*> selectedSet() {
        const std::vector<Block*> s = selection();
        return {s.begin(), s.end()};
    }
    static std::set<Block*> asSet(const std::vector<Block*>& v) { return {v.begin(), v.end()}; }

    // Steps until `seconds` of game time have passed since `from` (engine time).
    void runTo(double from, double seconds) {
        while (engine::Time::time() - from < seconds) step(1);
    }
};

}  // namespace power_up_tests
