/*
 * Moves the wallet into a stored total: with 40 coins and a total of 100, it shows and stores 140,
 * then spends the 40.
 */
#include "store/set_coins.h"

#include <string>

#include "engine/ui/text.h"
#include "game/saturating.h"
#include "save/pref_keys.h"
#include "store/wallet.h"

namespace store {

void SetCoins::start() {
    coinsNumber = Wallet::balance();
    coinsTotal = game::saturatingAdd(save::keys::totalcoins.get(), coinsNumber);
    if (engine::Text* text = coinsTxt.get()) text->setText(std::to_string(coinsTotal));
    save::keys::totalcoins.set(coinsTotal);
    Wallet::spend(coinsNumber);
}

}  // namespace store
