#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace powerups { class PowerUpActivation; }

namespace store {

// The small store of the pre-level boosters (on its window's object): one unit for
// `cost1` coins or three for `cost2`, of the booster `power` (1 arrows, 2 moves,
// 3 shield). The booster panel sets all three before it shows the window.
class BuyMiniStore : public engine::Component {
public:
    int cost1 = 30;
    int cost2 = 70;
    int power = 1;
    // The panel that opened the store: its count shows what was bought.
    engine::Handle<powerups::PowerUpActivation> panel;

    // Type 1 buys one unit, type 2 three. The coins and the stock change in the same
    // frame, so the preferences commit both or neither; then the window closes. With
    // too few coins nothing is spent (the coin store this would open is not built yet).
    void compra(int typeofBuy);

    bool wantsUpdate() const override { return false; }
};

}  // namespace store
