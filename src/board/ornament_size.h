#pragma once

#include "engine/core/component.h"

namespace board {

// Footprint of a multi-cell ornament: `sx` columns, `sy` rows, the footprint row that
// stays closed (`freeRow`, counted from 1 at the anchor's row) and whether it blocks.
class OrnamentSize final : public engine::Component {
public:
    int sx = 1;
    int sy = 1;
    int freeRow = 0;
    bool block = false;
    bool wantsUpdate() const override { return false; }
};

}  // namespace board
