/*
 * Binds the store window's labels to their text keys in one table and passes it to fillLabels at
 * start. The class keeps no keys of its own, so this table is the place where a label gets its
 * text, and a handle added to the class stays out of the fill until it has an entry here.
 */
#include "text/translationstore.h"

#include "text/label_fill.h"

namespace text {

void Translationstore::start() {
    constexpr auto GUI = Lookup::Interface;
    // Most entries look their key up in the in-game table; offer1 and offer2 alone use the
    // interface one. The lookup belongs to the key, so changing a key may mean changing this too.
    constexpr auto IG = Lookup::InGame;
    // The 33 entries use 13 distinct keys, since repeated captions share one: all eight BuyNow
    // labels ask for "buy_ns" and all ten hour labels for "Time_Hours". The string beside each
    // handle repeats the member's name and must follow a rename by hand.
    fillLabels("Translationstore",
               {{tittle, "tittle", "n_store", IG},
                {BuyNow1, "BuyNow1", "buy_ns", IG},
                {BuyNow2, "BuyNow2", "buy_ns", IG},
                {BuyNow3, "BuyNow3", "buy_ns", IG},
                {BuyNow4, "BuyNow4", "buy_ns", IG},
                {BuyNowPromo1, "BuyNowPromo1", "buy_ns", IG},
                {BuyNowPromo2, "BuyNowPromo2", "buy_ns", IG},
                {BuyNowPromo3, "BuyNowPromo3", "buy_ns", IG},
                {BuyNowPromo4, "BuyNowPromo4", "buy_ns", IG},
                {offer1, "offer1", "oferta", GUI},
                {offer2, "offer2", "oferta", GUI},
                {OfferTittle1, "OfferTittle1", "St_Rookie", IG},
                {OfferTittle2, "OfferTittle2", "St_Amateur", IG},
                {OfferTittle3, "OfferTittle3", "St_Pro", IG},
                {OfferTittle4, "OfferTittle4", "St_King", IG},
                {PromoTittle1, "PromoTittle1", "St_Bundle1", IG},
                {PromoTittle2, "PromoTittle2", "St_Bundle2", IG},
                {PromoTittle3, "PromoTittle3", "St_Bundle3", IG},
                {PromoTittle4, "PromoTittle4", "St_Bundle4", IG},
                {PromoOffer1, "PromoOffer1", "prom", IG},
                {PromoOffer2, "PromoOffer2", "prom", IG},
                {PromoOffer3, "PromoOffer3", "prom", IG},
                {PromoOffer4, "PromoOffer4", "prom", IG},
                {PromoHoursText1, "PromoHoursText1", "Time_Hours", IG},
                {PromoHoursText2, "PromoHoursText2", "Time_Hours", IG},
                {PromoHoursText3, "PromoHoursText3", "Time_Hours", IG},
                {BuntleHoursText1, "BuntleHoursText1", "Time_Hours", IG},
                {BuntleHoursText2, "BuntleHoursText2", "Time_Hours", IG},
                {BuntleHoursText3, "BuntleHoursText3", "Time_Hours", IG},
                {CoinsHoursText1, "CoinsHoursText1", "Time_Hours", IG},
                {CoinsHoursText2, "CoinsHoursText2", "Time_Hours", IG},
                {CoinsHoursText3, "CoinsHoursText3", "Time_Hours", IG},
                {CoinsHoursText4, "CoinsHoursText4", "Time_Hours", IG}});
}

}  // namespace text
