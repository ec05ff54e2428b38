#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace shell {

// The lives read-out's start: on the first run the starting values (through the save
// layer's one first-run rule); on later runs the stored lives on both labels, and the
// lives window offered by the map's pop-up queue only while no life is left.
class FirstTime : public engine::Component {
public:
    engine::Handle<engine::Text> lifes;
    engine::Handle<engine::Text> lifesFull;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
