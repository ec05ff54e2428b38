#pragma once

#include "engine/core/component.h"

namespace store {

// The lives clock (object "LifesDirector"). Holds the lives a level takes and gives back;
// the refill clock itself and the lives read-outs grow here later.
class TakeTime : public engine::Component {
public:
    static constexpr int MaxLifes = 5;

    float tiempoVida = 1800.0f;  // seconds per life of the refill clock
    int lifes = 0;               // the clock's counter of "Lifes"
    bool refillRunning = false;

    // First run: a missing "FirstTime" becomes 0, and while it reads 0 the player gets
    // 5 lives.
    void awake() override;
    // Takes one life when there is one; with 0 lives nothing happens.
    void kill();
    // Reads the lives into the counter and starts the refill clock unless it runs.
    void startTime();
    // One life back, never above 5; the refill clock stops once the lives are full.
    void GiveALife();

    // The same rules on the stored lives, for a level scene that carries no clock.
    static bool killStored();
    static void giveStored();

    bool wantsUpdate() const override { return false; }
};

}  // namespace store
