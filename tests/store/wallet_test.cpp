/*
 * Runs Wallet on chosen stored balances and compares its results with the saved key, so that a
 * right return value with a wrong saved amount also fails.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/prefs.h"
#include "save/pref_keys.h"
#include "store/wallet.h"
#include "support/engine_fixture.h"

// The one wallet helper: it never goes below 0, never wraps, and a spend it cannot cover
// takes nothing.
namespace {

using store::Wallet;
namespace keys = save::keys;

class WalletTest : public testing_support::EngineTest {};

TEST_F(WalletTest, AddsAndSpendsWithinTheIntegerRange) {
    struct Case {
        const char* name;
        int stored;       // -1: no "coins" key
        int add;          // added first
        int spend;        // then spent
        bool spent;
        int after;
    };
    // A missing key counts as 0, and spending 0 succeeds. Adding 10 at five below the limit stops
    // at INT_MAX, and spending 31 of 30 fails and leaves the 30.
    const Case cases[] = {
        {"new player", -1, 25, 0, true, 25},
        {"spend covered", 40, 0, 40, true, 0},
        {"spend above the balance", 30, 0, 31, false, 30},
        {"add at the limit", INT_MAX - 5, 10, 0, true, INT_MAX},
        {"spend from the limit", INT_MAX, 0, INT_MAX, true, 0},
    };
    for (const Case& c : cases) {
        engine::prefs().deleteAll();
        if (c.stored >= 0) keys::coins.set(c.stored);
        Wallet::add(c.add);
        EXPECT_EQ(Wallet::spend(c.spend), c.spent) << c.name;
        EXPECT_EQ(keys::coins.get(), c.after) << c.name;
        EXPECT_EQ(Wallet::balance(), c.after) << c.name;
    }
}

TEST_F(WalletTest, ADamagedNegativeWalletReadsAsEmptyAndCannotPay) {
    keys::coins.set(-50);
    EXPECT_EQ(Wallet::balance(), 0);
    EXPECT_FALSE(Wallet::spend(1));
    // The addition starts from the 0 that the balance reads, not from the stored -50, so the
    // result is 7 and the key is repaired.
    EXPECT_EQ(Wallet::add(7), 7);
    EXPECT_EQ(keys::coins.get(), 7);
}

TEST_F(WalletTest, NegativeAmountsAreRefusedWithALogLine) {
    keys::coins.set(10);
    EXPECT_EQ(Wallet::add(-5), 10);
    EXPECT_FALSE(Wallet::spend(-5));
    EXPECT_EQ(keys::coins.get(), 10);
    // One line for each refused call, the add and the spend.
    EXPECT_EQ(log_.count("Wallet: refused"), 2);
}

}  // namespace
