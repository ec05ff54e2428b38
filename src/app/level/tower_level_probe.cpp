/*
 * Answers a script's level commands by passing them to one TowerView and by turning a pillow's
 * state into a line of text. A command that fails returns false and puts the reason in r_error.
 * Waiting runs frames through the host, while describing a cell only reads the level as it stands.
 */
#include "app/level/tower_level_probe.h"

#include <cstdio>

#include "app/script/script_host.h"
#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "obstacles/tower_obstacles.h"
#include "game/challenge_kind_names.h"
#include "game/level_state.h"
#include "game/running_level.h"
#include "powerups/power_up_codes.h"

namespace app {
namespace {

// A code outside the four listed prints as "none", the same as a pillow without a power-up.
const char* powerUpName(int code) {
    switch (code) {
        case powerups::code::HorizontalArrow: return "horizontal-arrow";
        case powerups::code::VerticalArrow: return "vertical-arrow";
        case powerups::code::Bomb: return "bomb";
        case powerups::code::Colour: return "colour";
        default: return "none";
    }
}

const char* characterKindName(int kind) {
    switch (kind) {
        case characters::NPC::soldier: return "soldier";
        case characters::NPC::archer: return "archer";
        case characters::NPC::fauno: return "fauno";
        case characters::NPC::goblin: return "goblin";
        case characters::NPC::spider: return "spider";
        default: return "unknown";
    }
}

// What a player would see the pillow doing, the first that holds.
const char* stateOf(const board::Block& b) {
    using M = board::Block::Motion;
    // Motion outranks the flags below: a selected pillow that is falling reads "falling". Only a
    // pillow with no motion goes on to them.
    switch (b.motion()) {
        case M::FallingOut:
        case M::Destroying: return "leaving";
        case M::Falling: return "falling";
        case M::Rising: return "rising";
        case M::Swapping: return "swapping";
        case M::None: break;
    }
    // Several flags can hold at once and the first match is printed, so the order is part of the
    // output: a pillow both selected and occluded reads "selected".
    if (b.open) return "open";
    if (b.isDetached) return "detached";
    if (b.isBussyFalling) return "falling";
    if (b.alreadySelected) return "selected";
    if (b.alreadyBlinking) return "hinted";  // the idle hint of a climbing level pulses it
    if (b.isOcluded()) return "hidden";
    return "still";
}

}  // namespace

std::string describePillow(int row, int column, const board::Block& pillow, const board::TowerControll& tower) {
    std::string line = "cell " + std::to_string(row) + " " + std::to_string(column) + ": colour " +
                       std::to_string(pillow.color);
    // The index is checked at both ends before the cast to an unsigned type. Out of range, only
    // the name is left out; the colour number is still printed.
    const int material = pillow.materialIndex();
    if (material >= 0 && material < static_cast<int>(tower.materials.size())) {
        line += " (" + tower.materials[static_cast<std::size_t>(material)].name + ")";
    }
    const int obstacle = pillow.conditionKind();
    line += ", obstacle " + (obstacle < 0 ? std::string("none") : game::challengeKindName(obstacle));
    line += std::string(", power-up ") + powerUpName(pillow.powerUpType());
    // An object may stand here without an NPC component; the line then mentions no character.
    if (const engine::GameObject* standing = tower.getAnyNPC(row, column)) {
        if (const auto* npc = standing->getComponent<characters::NPC>()) {
            line += std::string(", character ") + characterKindName(npc->typeNpc) + " (" +
                    std::to_string(npc->hitPoints) + (npc->hitPoints == 1 ? " hit)" : " hits)");
        }
    }
    // The tower may have no obstacles object, so the pointer is tested before the call.
    if (const obstacles::TowerObstacles* o = tower.obstacles(); o != nullptr && o->flyingVoodieIn(row, column, nullptr)) {
        line += ", flying enemy";
    }
    line += std::string(", ") + stateOf(pillow);
    return line;
}

bool TowerLevelProbe::levelRunning() const { return view_.levelRunning(); }

// Waits in two stages, first for a built tower and then for it to settle, and both draw on the
// same budget of InputFrames.
bool TowerLevelProbe::waitForInput(ScriptHost& host, std::string& r_error) {
    // A level on its way (a controller but no built tower yet) is waited for; without a
    // controller no level is coming.
    int frames = 0;
    while (!view_.levelRunning()) {
        // Checked on each pass, so the wait also ends early if the controller disappears while the
        // tower is still being built.
        if (game::runningController() == nullptr) {
            r_error = "no level is running";
            return false;
        }
        // The count goes up before each frame is run, so at most 1800 frames pass here.
        if (frames++ >= InputFrames) {
            r_error = "no level tower was built within " + std::to_string(InputFrames) + " frames";
            return false;
        }
        if (!host.runFrame()) {
            r_error = "the window was closed";
            return false;
        }
    }
    // Only the unused frames are left: after 300 frames of building, 1500 remain. With 0 left the
    // tower is still tested once, without running a frame.
    if (view_.waitUntilSettled(host, InputFrames - frames, r_error)) return true;
    // The view's own reason is kept behind the prefix, so the script's message tells what held the
    // tower up.
    r_error = "the level never took input: " + r_error;
    return false;
}

bool TowerLevelProbe::turnTo(int column, ScriptHost& host, std::string& r_error) {
    return view_.turnTo(column, host, r_error);
}

bool TowerLevelProbe::cellScreenPoint(int row, int column, const ScriptHost&, engine::Vec2& r_point,
                                      std::string& r_error) const {
    return view_.cellScreenPoint(row, column, r_point, r_error);
}

bool TowerLevelProbe::describeCell(int row, int column, std::string& r_line, std::string& r_error) const {
    const board::Block* pillow = view_.pillowAt(row, column, r_error);
    // pillowAt has already written the reason to r_error.
    if (pillow == nullptr) return false;
    // The tower pointer can be dereferenced because pillowAt returns a pillow only when a built
    // tower was found.
    r_line = describePillow(row, column, *pillow, *view_.tower());
    // Where a tap would reach it, when the camera can pick it now.
    engine::Vec2 point;
    // Being out of reach is a normal answer here, not a failure, so the reason goes into this
    // local and r_error stays as it was.
    std::string hidden;
    if (view_.cellScreenPoint(row, column, point, hidden)) {
        char at[64];
        std::snprintf(at, sizeof at, ", at %.1f %.1f", static_cast<double>(point.x), static_cast<double>(point.y));
        r_line += at;
    } else {
        r_line += ", out of reach";
    }
    return true;
}

std::string TowerLevelProbe::stateJson() const { return game::levelStateJson(); }

}  // namespace app
