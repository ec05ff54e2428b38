#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "powerups/power_up_codes.h"

namespace powerups {

// The power-up a pillow carries: the component on the object the pillow keeps as its
// power-up (a child of the pillow, made from one of the tower's four templates).
class blockPowerUp : public engine::Component {
public:
    // The templates a group leaves, in the order of TowerControll::blockPowerUps.
    enum Kind { HorizontalArrow = 0, VerticalArrow = 1, Bomb = 2, ColourPowerUp = 3 };

    // The power-up's code (1 to 4): set by its template, never by the game.
    int powerUpType = code::HorizontalArrow;
    // The colour a colour power-up clears; also the index of the mesh shown.
    int colorTarget = 0;
    // One mesh per colour index (may be empty).
    std::vector<engine::Handle<engine::GameObject>> meshByTarget;
    // The local scale the idle beat punches from: 1 until the object first becomes active.
    float originalScale = 1.0f;
    // The look of a lone power-up and of one touching another power-up.
    engine::Handle<engine::GameObject> individualPart;
    engine::Handle<engine::GameObject> comboPart;

    // Takes the scale and starts the idle animation.
    void start() override;
    // The idle animation of the code: a beat of the scale every 2 s (a shake of the
    // colour power-up).
    void beatPowerUp();
    void setIndividual();
    void setCombo();
    // Shows the mesh of `colorTarget` only.
    void setMeshByTarget();
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine beatRoutine(engine::Vec3 punch, bool rotation);
};

}  // namespace powerups
