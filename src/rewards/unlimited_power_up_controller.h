#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "rewards/gift_kind.h"

namespace rewards {

// A presentation of reward icons (the HUD's free boosters at a level's start): the icons
// of `types`, in order, on a circle round the object's middle, laid out when the object is
// first made active; PutAway sends them off, the last first, each to its counter if it has one.
class UnlimitedPowerUpController : public engine::Component {
public:
    std::vector<TypeOfPresent> types;
    // Where each icon travels when put away (by index of `types`): a shown counter of the
    // same canvas space; an icon without one flies off outward.
    std::vector<engine::Handle<engine::GameObject>> counters;
    float radius = 110.0f;     // canvas units
    float iconSize = 96.0f;
    float putAwayStep = 0.1f;  // seconds between two icons leaving
    float putAwayTime = 0.3f;  // each icon's flight off

    // The picture of an icon kind (Sprites/HUD/…); empty for a kind without one.
    static std::string pictureOf(TypeOfPresent kind);
    void PutAway();
    // The icons laid out, in the order of `types`.
    const std::vector<engine::Handle<engine::GameObject>>& icons() const { return icons_; }

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void layOut();
    engine::Routine putAwayRoutine();
    bool laidOut_ = false;
    std::vector<engine::Handle<engine::GameObject>> icons_;
};

}  // namespace rewards
