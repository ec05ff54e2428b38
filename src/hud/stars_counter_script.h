#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace hud {

// A small star display offered to the scenes: its children "1", "2" and "3" show the
// count given, and a count outside 1 to 3 shows none.
class StarsCounterScript : public engine::Component {
public:
    int numberStars = 0;
    engine::Handle<engine::GameObject> starsCounter;  // its own object

    void SetStars(int numStars);
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
