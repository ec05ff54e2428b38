#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace rewards {

// A gift box on a map: its lid, base, inside and the single gift that marks a present
// waiting. Parts the box lacks are passed over.
class GiftBoxController : public engine::Component {
public:
    engine::Handle<engine::GameObject> top;
    engine::Handle<engine::GameObject> bottom;
    engine::Handle<engine::GameObject> inside;
    engine::Handle<engine::GameObject> singleGift;

    // On creation: the parts named "top", "bottom", "inside" and "single gift" among its
    // children, unless already linked.
    void awake() override;
    // Shows the single gift.
    void showGift();
    // Hides every part.
    void hideGift();

    bool wantsUpdate() const override { return false; }
};

}  // namespace rewards
