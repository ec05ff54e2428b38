#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine { class Text; }

namespace store {

// The result counter of the older economy: at its start it moves the whole wallet into
// "totalcoins" and shows that total. It belongs to the Conquer mode's result screen only;
// on any other screen it would empty the wallet, so no live scene carries it.
class SetCoins : public engine::Component {
public:
    int coinsNumber = 0;
    int coinsTotal = 0;
    engine::Handle<engine::Text> coinsTxt;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace store
