/*
 * Records the offer call under its name without opening a window.
 */
#include "store/sell_item_iap_promo.h"

namespace store {

void SellItemIAP_Promo::setValuesOffer() { record("SellItemIAP_Promo.setValuesOffer"); }

}  // namespace store
