#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace text {

// Holds a window's pictures, set in the scene, for others to read; does nothing itself.
class LoadSprite : public engine::Component {
public:
    std::vector<std::string> items;

    bool wantsUpdate() const override { return false; }
};

}  // namespace text
