#pragma once

#include "engine/core/component.h"

namespace rewards {

// The achievements list of the settings window. Until the achievements are built it only
// counts its reloads, so the side menu's reload can be followed.
class AchivementComponent final : public engine::Component {
public:
    void loadAchivements() { ++loads; }
    int loads = 0;

    bool wantsUpdate() const override { return false; }
};

}  // namespace rewards
