#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace map {

// A filming aid: once clickRot has run, it turns `world` about the world's x axis by
// six degrees a second, for as long as it lives.
class nVideoRotatio : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 6.0f;

    bool rotationWorld = false;
    engine::Handle<engine::GameObject> world;

    void clickRot() { rotationWorld = true; }
    void update() override;
};

}  // namespace map
