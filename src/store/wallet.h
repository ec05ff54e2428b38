#pragma once

namespace store {

// The player's coins ("coins"). Every earner and spender goes through here, so the wallet
// never goes below 0 nor wraps past the integer limit.
class Wallet final {
public:
    // The coins the player owns; a stored value below 0 (a damaged save) reads as 0.
    static int balance();
    // Adds coins, stopping at the integer limit; a negative amount is refused with a log
    // line. Returns the new balance.
    static int add(int amount);
    // Takes the coins only when the balance covers them; says whether it did. A negative
    // amount is refused.
    static bool spend(int amount);
};

}  // namespace store
