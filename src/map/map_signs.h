#pragma once

#include <vector>

#include "engine/core/component.h"

namespace map {

// The last-world sign past the map's last level: the face shown decides where a tap on it
// goes (the bonus-map face: the endless window; the endless face: the bonus map).
class LastWorldSignal : public engine::Component {
public:
    bool isDlcActive = false;
    bool wantsUpdate() const override { return false; }
};

// The world banner sign. Until its animation is built it records each send-in, with the
// look it was asked to show.
class MapSignController : public engine::Component {
public:
    std::vector<int> lookSentIn;
    void PlayIn(int look);
    bool wantsUpdate() const override { return false; }
};

}  // namespace map
