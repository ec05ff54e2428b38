#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine { class Text; }

namespace store {

// How a count-up of the coin counter moves: coins a step and seconds between steps.
struct CoinCountStep {
    int step = 5;
    double wait = 0.0;
};
CoinCountStep coinCountStepFor(int coinsAdded);

// A coin counter, on the object of a coin text. It shows the wallet, gives a new player
// the 25 starting coins once, and counts up after a purchase.
class GetCoins : public engine::Component {
public:
    // The counter created last; absent once its scene is gone.
    static inline engine::Handle<GetCoins> _instance;

    engine::AudioClip coinsSound{"coin1"};
    engine::Handle<engine::Text> coins;  // the counter's text; its own object's when unset

    void awake() override;
    void start() override;

    // Shows "coins".
    void resetText();
    // Plays the coin sound and counts up from "coinsAux" to "coins"; `cant` (the coins
    // added) picks the pace.
    void addCoins(int cant);

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine countUp(int value, int to, CoinCountStep pace);
    void show(int value);
    engine::RoutineHandle counting_;
};

}  // namespace store
