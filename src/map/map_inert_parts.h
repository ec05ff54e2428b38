#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider.h"

// Parts the main map carries that do nothing of their own.
namespace map {

// Holds a table of level numbers nobody fills.
class FillLevels : public engine::Component {
public:
    std::vector<int> levels;
    bool wantsUpdate() const override { return false; }
};

class FillWorld : public engine::Component {
public:
    bool wantsUpdate() const override { return false; }
};

// Notes whether what enters its trigger is the stop "Tope1", and acts on neither.
class CollisionMap : public engine::Component {
public:
    bool lastWasStop = false;
    void onTriggerEnter(engine::Collider& other) override { lastWasStop = other.gameObject().name() == "Tope1"; }
    bool wantsUpdate() const override { return false; }
};

}  // namespace map
