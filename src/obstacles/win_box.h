#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace obstacles {

// The box on the crown at the top of the tower. Its audio source plays the level's
// music; its trigger tells a character that climbs in that it has reached the top; a
// win sets off a firework at each spawn point in turn, a loss stops the music. Whichever
// of the two comes first is the only one that runs.
class WinBox : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> winSpawnPoints;  // in firing order
    std::string winFireWorkPrefab = "winFireWork";
    std::string winFireworkSound = "winFirework";
    std::string winSound = "winBoxWin";
    std::string loseSound = "winBoxLose";
    bool executeOnce = false;

    // Level music by the level played: the base music for levels 0 to 4, 10 to 14 ...,
    // the alternative for 5 to 9, 15 to 19 ...
    static bool alternativeMusicFor(int level);

    // Plays the chosen music unless the player switched music off ("MusicOff" not 0).
    void playMusic();
    void winSecuence();
    void looseSecuence();

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine fireworkRoutine();
};

// The crown's box as the level scene has it: its audio source, three firework points
// above the crown, and a trigger round the tower's axis over the hidden spare row (the
// crown stands one row above it), on the layer taps do not pick.
WinBox& buildWinBox(engine::GameObject& crown, float rowHeight);

}  // namespace obstacles
