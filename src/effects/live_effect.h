#pragma once

#include "engine/core/component.h"

namespace effects {

// Counts the effect copies alive: each copy carries one from its making until its object
// is freed, so a long level can be checked for effects that never went away.
class LiveEffect final : public engine::Component {
public:
    LiveEffect() { ++alive_; }
    ~LiveEffect() override { --alive_; }
    LiveEffect(const LiveEffect&) = delete;
    LiveEffect& operator=(const LiveEffect&) = delete;

    static int alive() { return alive_; }
    bool wantsUpdate() const override { return false; }

private:
    inline static int alive_ = 0;
};

}  // namespace effects
