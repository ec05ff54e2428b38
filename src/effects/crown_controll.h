#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace effects {

// The crown on top of the tower: the win box and the object whose height is the view's
// win position.
class CrownControll : public engine::Component {
public:
    engine::Handle<engine::GameObject> winBox;
    engine::Handle<engine::GameObject> winCameraPosition;
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
