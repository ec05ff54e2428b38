#pragma once

#include "engine/core/component.h"

namespace shell {

// The beating play button: a looping punch of its scale, 0.5 s a beat, from 1 s after the
// beat is started.
class PlayGame : public engine::Component {
public:
    void beat();
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
