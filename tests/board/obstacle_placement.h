#pragma once

#include <optional>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace obstacle_tests {

// What a placement sets on the object beyond its template.
struct Placement {
    std::optional<int> hits;           // the template's own when absent
    std::optional<int> forceColorHit;  // pillow colour + 1; none when absent
    std::string goalKey;               // the kind's own when empty
    bool setPins = true;
};
inline Placement withHits(int hits) {
    Placement p;
    p.hits = hits;
    return p;
}
inline Placement withColour(int forceColorHit) {
    Placement p;
    p.forceColorHit = forceColorHit;
    return p;
}

// Puts a copy of the template "Conditions/<name>" on the pillow in (r, c) the way the
// placement code does: created at the pillow body's pose, given its cell, hits, forced
// colour and goal key, its pins set up, then made a child of the pillow and held by it.
// Kinds that take their pillow out of play hide it and give it colour 98; a jail, a bomb
// or a chameleon leave it playable. Bubbles and curtains are overlays: they stay apart,
// and a bubble joins the tower's bubble list.
inline obstacles::WinCondition* placeObstacle(board::TowerControll& tower, int r, int c, const std::string& name,
                                             const Placement& p = {}) {
    using WC = obstacles::WinCondition;
    board::Block* b = tower.blockAt(r, c);
    if (b == nullptr) return nullptr;
    engine::GameObject* mesh = b->blockMesh.get();
    engine::Transform& pose = mesh != nullptr ? mesh->transform() : b->transform();
    engine::GameObject* object = engine::Prefabs::instantiate("Conditions/" + name, pose.position(), pose.rotation());
    if (object == nullptr) return nullptr;
    WC* w = object->getComponent<WC>();
    if (w == nullptr) return nullptr;
    w->ren = r;
    w->col = c;
    if (p.hits) w->hits = *p.hits;
    if (p.forceColorHit) w->forceColorHit = *p.forceColorHit;
    w->goalKeyOverride = p.goalKey;
    const bool overlay = w->typeCondition == WC::bubble || w->typeCondition == WC::curtain;
    const bool playable = w->isJail() || w->isBBomb() || w->isBChameleon();
    if (!overlay && !playable) {
        b->hideBlock();
        b->color = 98;
    }
    if (p.setPins) w->setPins();
    if (overlay) {
        if (w->typeCondition == WC::bubble) {
            if (obstacles::TowerObstacles* o = tower.obstacles()) o->bubbleList.emplace_back(object);
        }
        return w;
    }
    b->winConditionInstance = object;
    object->transform().setParent(&b->transform(), true);
    return w;
}

}  // namespace obstacle_tests
