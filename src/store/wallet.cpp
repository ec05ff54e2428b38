/*
 * Reads and changes the stored coin count; both changes start from balance, so a negative stored
 * value is replaced at the next successful one.
 */
#include "store/wallet.h"

#include <string>

#include "engine/core/log.h"
#include "game/saturating.h"
#include "save/pref_keys.h"

namespace store {

int Wallet::balance() {
    const int stored = save::keys::coins.get();
    return stored < 0 ? 0 : stored;
}

int Wallet::add(int amount) {
    if (amount < 0) {
        engine::Log::warning("Wallet: refused to add " + std::to_string(amount) + " coins");
        return balance();
    }
    const int total = game::saturatingAdd(balance(), amount);
    save::keys::coins.set(total);
    return total;
}

bool Wallet::spend(int amount) {
    // Without this test a negative amount would pass the comparison below, and subtracting it
    // would add coins.
    if (amount < 0) {
        engine::Log::warning("Wallet: refused to spend " + std::to_string(amount) + " coins");
        return false;
    }
    const int coins = balance();
    if (coins < amount) return false;
    save::keys::coins.set(coins - amount);
    return true;
}

}  // namespace store
