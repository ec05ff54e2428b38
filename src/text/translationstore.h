/*
 * Declares the store window's component as a flat set of text handles, one for each label, with no
 * other state. Its start override pairs every handle with a text key and fills them together;
 * after that the component asks for no updates.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The store window's labels (packs, offers and bundles), written once at the first start.
class Translationstore : public engine::Component {
public:
    engine::Handle<engine::Text> tittle;
    // The eight BuyNow handles, promo ones included, receive the same caption.
    engine::Handle<engine::Text> BuyNow1;
    engine::Handle<engine::Text> BuyNow2;
    engine::Handle<engine::Text> BuyNow3;
    engine::Handle<engine::Text> BuyNow4;
    engine::Handle<engine::Text> BuyNowPromo1;
    engine::Handle<engine::Text> BuyNowPromo2;
    engine::Handle<engine::Text> BuyNowPromo3;
    engine::Handle<engine::Text> BuyNowPromo4;
    // These two take their text from the interface table, unlike the other handles here.
    engine::Handle<engine::Text> offer1;
    engine::Handle<engine::Text> offer2;
    // Each of the four titles has its own key, so the number decides which name a label shows.
    engine::Handle<engine::Text> OfferTittle1;
    engine::Handle<engine::Text> OfferTittle2;
    engine::Handle<engine::Text> OfferTittle3;
    engine::Handle<engine::Text> OfferTittle4;
    engine::Handle<engine::Text> PromoTittle1;
    engine::Handle<engine::Text> PromoTittle2;
    engine::Handle<engine::Text> PromoTittle3;
    engine::Handle<engine::Text> PromoTittle4;
    engine::Handle<engine::Text> PromoOffer1;
    engine::Handle<engine::Text> PromoOffer2;
    engine::Handle<engine::Text> PromoOffer3;
    engine::Handle<engine::Text> PromoOffer4;
    // The hour labels come in groups of three, three and four: only the CoinsHoursText group has a
    // fourth.
    engine::Handle<engine::Text> PromoHoursText1;
    engine::Handle<engine::Text> PromoHoursText2;
    engine::Handle<engine::Text> PromoHoursText3;
    engine::Handle<engine::Text> BuntleHoursText1;
    engine::Handle<engine::Text> BuntleHoursText2;
    engine::Handle<engine::Text> BuntleHoursText3;
    engine::Handle<engine::Text> CoinsHoursText1;
    engine::Handle<engine::Text> CoinsHoursText2;
    engine::Handle<engine::Text> CoinsHoursText3;
    engine::Handle<engine::Text> CoinsHoursText4;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
