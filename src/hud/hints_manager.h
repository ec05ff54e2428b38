#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "hud/hint.h"

namespace hud {

// A goal panel: its goal slots in display order.
class HintsManager : public engine::Component {
public:
    std::vector<engine::Handle<Hint>> m_hintsArray;
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
