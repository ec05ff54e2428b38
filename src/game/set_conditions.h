#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "hud/hints_manager.h"

namespace game {

// The level window that opens before a level (on the maps, and in a level as the replay
// window): the level's goals, the stars already won, the hard-level sign, the three
// pre-level booster buttons with their lock, and the play-with-video swap.
class SetConditions : public engine::Component {
public:
    std::string txtLvl;  // the title: a one-word label, a space and the level number
    engine::Handle<hud::HintsManager> objetivos;
    engine::Handle<engine::GameObject> star1, star2, star3;
    engine::Handle<engine::GameObject> arrowtxt, bombtxt, boxtxt;
    engine::Handle<engine::GameObject> palomitaArrow, palomitaBox, palomitaBomb;
    engine::Handle<engine::GameObject> btnFlechas, btnBombas, btnCajas;
    engine::Handle<engine::GameObject> dificultySign;
    engine::Handle<engine::GameObject> blockBoosters;
    engine::Handle<engine::GameObject> buttonPlay, buttonPlayVideo;
    engine::Handle<engine::GameObject> booster1Image, booster2Image;
    int unclockLevel = 23;

    // The replay window's title: the text of "LeadLevel", a space and the current level.
    void forceLevel();
    // Fills the window for `level` (the title is for display only).
    void set(int level);
    // Fills the window for the level its title names; a title without a number there
    // changes nothing.
    void set();
    void setDificultySign(bool isItHard);
    void setStars(int stars);
    void ShowPlayBoosterByVideo();

    void awake() override;
    void onEnable() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace game
