/*
 * Keeps the portrait's state and places it over its slot; walks and level windows are so far only
 * counted or listed, and logged.
 */
#include "map/move_on_path.h"

#include <string>

#include "engine/core/log.h"
#include "save/sql_query.h"

namespace map {
namespace {

constexpr float kOverSlot = 0.45f;  // in front of the slot's face, so the tap ray meets the portrait first

}  // namespace

void MoveOnPath::setLevel(const std::string& text) { levelText = text; }

// The position comes from child, not from the number, so child must be set first. Without it the
// number is still stored but the portrait stays put.
void MoveOnPath::setCurrent(int slot) {
    currentSlot = slot;
    engine::GameObject* slotObject = child.get();
    if (slotObject == nullptr) {
        engine::Log::warning("MoveOnPath: no slot to stand on for slot " + std::to_string(slot));
        return;
    }
    engine::Transform& at = slotObject->transform();
    // A slot's face looks along its own -z, so this is the direction away from the wheel.
    const engine::Vec3 outward = at.rotation() * engine::Vec3(0.0f, 0.0f, -1.0f);
    transform().setPosition(at.position() + outward * kOverSlot);
    transform().setRotation(at.rotation());
}

void MoveOnPath::movePortrait() {
    ++walksAsked;
    engine::Log::info("movePortrait to level " + levelText);
}

void MoveOnPath::ShowWindow() {
    const int level = save::SqlQuery::getMaxLevel() + 1;
    levelWindowsShown_.push_back(level);
    engine::Log::info("level window of level " + std::to_string(level));
}

}  // namespace map
