#pragma once

#include "engine/core/component.h"

namespace store {

// The lives clock (object "LifesDirector").
class TakeTime : public engine::Component {
public:
    bool wantsUpdate() const override { return false; }
};

}  // namespace store
