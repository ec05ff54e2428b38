#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace services {

// The video-for-a-life button of a lives window. Until the lives window is built it only
// answers whether its button shows: with the device reporting a network and the
// connectivity check answering yes, else hidden.
class VideoAd : public engine::Component {
public:
    engine::Handle<engine::GameObject> videoButton;  // none: the component's own object

    void checkInternet();
    bool wantsUpdate() const override { return false; }
};

}  // namespace services
