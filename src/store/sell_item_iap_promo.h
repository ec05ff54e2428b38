#pragma once

#include "shell/least_form_window.h"

namespace store {

// The store's offer prices, filled from the product list once the store has one; for now
// the call is logged and kept.
class SellItemIAP_Promo final : public shell::LeastFormWindow {
public:
    void setValuesOffer();
};

}  // namespace store
