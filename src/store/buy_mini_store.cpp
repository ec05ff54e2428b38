/*
 * Sells one or three units of a pre-level booster for coins. A purchase passes every check before
 * the wallet is touched, then goes through payment, stock, panel, the controller's report and
 * closing, in that order. Each refusal is logged and returns early, which leaves the window open
 * for another try.
 */
#include "store/buy_mini_store.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "powerups/power_up_activation.h"
#include "powerups/pre_level_boosters.h"
#include "store/wallet.h"

namespace store {

void BuyMiniStore::compra(int typeofBuy) {
    const powerups::PreLevelBoosterInfo* booster = powerups::preLevelBoosterOfPower(power);
    if (booster == nullptr) {
        engine::Log::warning("BuyMiniStore: no booster of power " + std::to_string(power) + ", nothing bought");
        return;
    }
    if (typeofBuy != 1 && typeofBuy != 2) {
        engine::Log::warning("BuyMiniStore: no purchase of type " + std::to_string(typeofBuy));
        return;
    }
    const int amount = typeofBuy == 1 ? 1 : 3;
    const int cost = typeofBuy == 1 ? cost1 : cost2;
    // Zero is accepted as a price; only a negative one stops here, before it can reach the wallet.
    if (cost < 0) {
        engine::Log::warning("BuyMiniStore: a price of " + std::to_string(cost) + " coins is refused");
        return;
    }
    // This both tests the balance and takes the coins, so nothing after it may refuse the
    // purchase.
    if (!Wallet::spend(cost)) {
        engine::Log::info("BuyMiniStore: " + std::to_string(amount) + " of \"" + booster->stockKey + "\" cost " +
                          std::to_string(cost) + " coins, the player has " + std::to_string(Wallet::balance()) +
                          ": nothing bought");
        return;
    }
    const int stock = powerups::readBoosterCount(booster->stockKey);
    // The addition saturates, so a huge stock stays at the limit instead of wrapping negative.
    engine::prefs().setInt(booster->stockKey, game::saturatingAdd(stock, amount));
    // The panel receives the units just bought, not the new total.
    if (powerups::PowerUpActivation* p = panel.get()) p->boughtUnits(booster->booster, amount);
    if (game::GameControll* gc = game::runningController()) {
        gc->GA_extraBooster(cost, booster->buyName + std::to_string(amount));
    }
    gameObject().setActive(false);
}

}  // namespace store
