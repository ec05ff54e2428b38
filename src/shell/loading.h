#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
}

namespace shell {

// The delayed return to the map, on a loading overlay that its callers show before they
// call click(): 3 s later the map's friends manager (when there is one) is taken down and
// "Map" loads in the background. The overlay takes every press meanwhile.
class Loading : public engine::Component {
public:
    static constexpr double kDelay = 3.0;
    void click();
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine clickRoutine();
};

// A loading overlay under `parent` (a canvas object): "LoadingOverlay", hidden, a dimmed
// picture over the whole canvas that takes the pointer, a turning spinner, and Loading.
Loading& buildLoadingOverlay(engine::GameObject& parent);

}  // namespace shell
