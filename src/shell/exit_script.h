#pragma once

#include "engine/core/component.h"

namespace shell {

// The scene's back-key window handler; while disabled it handles no back key.
class ExitScript : public engine::Component {
public:
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
