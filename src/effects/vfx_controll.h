#pragma once

#include "engine/core/component.h"

namespace effects {

// The level's effects registry (object "VFXControll").
class VFXControll : public engine::Component {
public:
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
