/*
 * Opens its window under a label that names the call.
 */
#include "store/show_win_offer.h"

namespace store {

void ShowWinOffer::showWindow() { open("ShowWinOffer.showWindow"); }

}  // namespace store
