#include "board/block_eater.h"

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace board {

float BlockEater::yawForHeading(int heading) {
    switch (heading) {
        case 0: return 270.0f;
        case 1: return 0.0f;
        case 2: return 90.0f;
        case 3: return 180.0f;
        default: return -1.0f;
    }
}

void BlockEater::changedirection(int newDir) {
    const float yaw = yawForHeading(newDir);
    if (yaw < 0.0f) return;
    if (engine::GameObject* m = model.get()) {
        m->transform().setLocalEulerAngles(engine::Vec3(0.0f, yaw, 90.0f));
    }
    dir = newDir;
}

int BlockEater::chooseNextPiece() {
    if (firstTime) {
        firstTime = false;
        return 4;
    }
    if (lastDir_ < 0 || lastDir_ > 3) return 1;
    if (dir == lastDir_ || dir + lastDir_ == 2 || dir + lastDir_ == 4) return 1;
    if (dir == (lastDir_ + 1) % 4) return 3;
    if (dir == (lastDir_ + 3) % 4) return 2;
    return 1;
}

}  // namespace board
