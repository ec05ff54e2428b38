/*
 * Keeps a coin text in step with the wallet, either at once or by a running count. The wallet is
 * the source of truth: the counter only reads it, apart from the one-time starting gift. After a
 * purchase the wallet must already hold the new coins, because the count runs from the stored
 * previous amount to the current balance.
 */
#include "store/get_coins.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/saturating.h"
#include "save/pref_keys.h"
#include "store/wallet.h"

namespace store {

namespace {
constexpr int kStartingCoins = 25;
}  // namespace

CoinCountStep coinCountStepFor(int coinsAdded) {
    switch (coinsAdded) {
        case 25: return {1, 0.05};
        case 45: return {1, 0.001};
        case 120:
        case 125:
        case 130: return {1, 0.0000001};
        case 260: return {5, 0.00000000001};
        case 900:
        case 1000:
        case 1250:
        case 1850: return {10, 0.0};
        case 1600:
        case 2000: return {20, 0.0};
        default: return {5, 0.0000000000001};
    }
}

void GetCoins::awake() {
    _instance = engine::Handle<GetCoins>(this);
    if (!coins) coins = gameObject().getComponent<engine::Text>();
}

void GetCoins::start() {
    // Runs at the counter's start, after every first-run writer has run at creation.
    if (save::keys::FirstCoins.get() == 0) {
        Wallet::add(kStartingCoins);
        // The flag is what keeps the gift from being paid again at the next start.
        save::keys::FirstCoins.set(1);
    }
    resetText();
}

void GetCoins::resetText() { show(Wallet::balance()); }

void GetCoins::show(int value) {
    if (engine::Text* text = coins.get()) text->setText(std::to_string(value));
}

// `cant` changes no balance and does not set the end of the count.
void GetCoins::addCoins(int cant) {
    const engine::Camera* camera = engine::Camera::main();
    engine::AudioSource::playClipAtPoint(
        coinsSound, camera != nullptr ? camera->transform().position() : transform().position(), 1.0f);
    const int from = save::keys::coinsAux.get();
    const int to = Wallet::balance();
    engine::Log::info("Prev " + std::to_string(from) + " coinsTotal " + std::to_string(to));
    // A count still running is stopped first; otherwise two routines would write the same text in
    // turn.
    stopRoutine(counting_);
    counting_ = startRoutine(countUp(from, to, coinCountStepFor(cant)));
}

// From 0 to 12 in steps of 5 the text shows 5, 10 and then 12. If `value` already equals or
// exceeds `to`, the first step ends the count on `to`.
engine::Routine GetCoins::countUp(int value, int to, CoinCountStep pace) {
    for (;;) {
        value = game::saturatingAdd(value, pace.step);
        co_await engine::waitSeconds(pace.wait);
        // The count ends on the wallet itself, never on a step past it.
        if (value >= to) {
            show(to);
            co_return;
        }
        show(value);
    }
}

}  // namespace store
