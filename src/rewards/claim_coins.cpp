/*
 * Opens the window through the inherited open, passing the call's name.
 */
#include "rewards/claim_coins.h"

namespace rewards {

void ClaimCoins::ShowWindow() { open("ClaimCoins.ShowWindow"); }

}  // namespace rewards
