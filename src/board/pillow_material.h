#pragma once

#include <string>

#include "engine/core/math.h"

namespace board {

// One colour material of the tower: the name a renderer knows it by and its colour.
struct PillowMaterial {
    std::string name;
    engine::Color color;
};

}  // namespace board
