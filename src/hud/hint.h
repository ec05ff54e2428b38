#pragma once

#include <string>

#include "engine/core/component.h"

namespace hud {

// One goal slot of a goal panel: an icon picked by id and a count.
class Hint : public engine::Component {
public:
    std::string m_path;  // the icon in use; empty takes the next id and count directly
    bool readyForParticle = true;
    int id = 0;
    int value = 0;

    // A fresh slot (empty path) takes id and count at once and hides itself for an id
    // without a picture (0); a slot in use follows a dropping count.
    void setNewVal(int newId, int newVal);
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
