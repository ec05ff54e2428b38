#include "game/data_base.h"

namespace game {

// 8.3 points a pillow in single precision, plus blockValue for every pillow after the first.
float DataBase::calcComboValue(int blocks) const {
    return static_cast<float>(blocks) * 8.3f + static_cast<float>((blocks - 1) * blockValue);
}

}  // namespace game
