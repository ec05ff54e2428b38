#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"

namespace shell {

// Sizes a background picture of 100 pixels a unit to fill an orthographic camera's view,
// once, when first enabled; a later change of the screen leaves it as it is.
class BackGroundToCamera : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;

    void resizeCam();
    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    bool sized_ = false;
};

// Marks the scene objects that carry a window background; it has no behaviour.
class WindowBackgroundController : public engine::Component {
public:
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
