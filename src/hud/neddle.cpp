/*
 * Places one character's edge marker and switches its visible parts. Each update picks the nearer
 * side column, takes its local place plus the inward shift, then replaces the height with the
 * target's. Showing and hiding touch the arrow and portrait but leave the root active, so `left`
 * and the position stay current for a hidden marker.
 */
#include "hud/neddle.h"

#include <cmath>

#include "characters/npc.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "tutorial/game_tutorial.h"

namespace hud {
namespace {

// Turns about z: the arrow is modelled pointing right, so left is half a turn.
constexpr float kLeftArrow = 180.0f;
constexpr float kRightArrow = 0.0f;

// Turns the arrow to its side, only when it is not turned so already.
void pointArrow(engine::GameObject* arrow, float degrees) {
    if (arrow == nullptr) return;
    const float z = engine::normalizeAngle(arrow->transform().localEulerAngles().z);
    if (std::fabs(engine::deltaAngle(z, degrees)) < 0.01f) return;
    arrow->transform().setLocalEulerAngles(engine::Vec3(0.0f, 0.0f, degrees));
}

}  // namespace

void Neddle::start() {
    beatCoroutine();
    const characters::NPC* npc = npcToFollow.get();
    engine::GameObject* face = portrait.get();
    if (npc != nullptr && face != nullptr) {
        // npcToFollow has to be set before start runs; a marker without a character keeps the
        // portrait's material as it is.
        if (auto* r = face->getComponent<engine::Renderer>()) r->setMaterial(npc->portrait);
    }
}

void Neddle::beatCoroutine() {
    engine::Tween::punchScale(transform(), engine::Vec3(0.2f, 0.2f, 0.0f), 0.5f)
        .setDelay(1.0f)
        .setLoops(-1, engine::LoopType::Restart);
}

void Neddle::update() {
    const engine::GameObject* target = targetToFollow.get();
    const engine::GameObject* l = leftPivot.get();
    const engine::GameObject* r = rightPivot.get();
    if (target == nullptr || l == nullptr || r == nullptr) return;  // keeps its last place
    const engine::Vec3 at = target->transform().position();
    const float toLeft = glm::length(l->transform().position() - at);
    const float toRight = glm::length(r->transform().position() - at);
    left = toLeft < toRight;  // a tie goes right
    const engine::Transform& pivot = left ? l->transform() : r->transform();
    const engine::Vec3 p = pivot.localPosition();
    // The shift points to the middle of the view on both sides: with 0.3, a column at -1 gives
    // -0.7 and one at 1 gives 0.7.
    transform().setLocalPosition(engine::Vec3(left ? p.x + extraX : p.x - extraX, p.y, p.z));
    // Read back after the local move, so x and z come from the column and just the world height
    // changes.
    engine::Vec3 world = transform().position();
    world.y = at.y;
    transform().setPosition(world);
    pointArrow(arrow.get(), left ? kLeftArrow : kRightArrow);
}

void Neddle::needleOn() {
    // The tutorial is told at each check that finds the pillow hidden, even if the marker already
    // shows.
    if (hud::GameHuds* h = game::runningHuds()) {
        if (tutorial::GameTutorial* t = h->gameTutorial.get()) t->tutorialMarkPortrait(portrait.get(), left);
    }
    showParts(true);
    neddleIsOn = true;
}

void Neddle::needleOff() {
    showParts(false);
    neddleIsOn = false;
}

void Neddle::showParts(bool shown) {
    if (engine::GameObject* a = arrow.get()) a->setActive(shown);
    if (engine::GameObject* p = portrait.get()) p->setActive(shown);
}

}  // namespace hud
