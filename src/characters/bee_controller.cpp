/*
 * Finds the figure's skeleton component on waking, then dresses it by swapping skins. Both setters
 * reach it through figure(), so they change nothing while the handle matching TypeOf is empty.
 */
#include "characters/bee_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace characters {

void BeeController::awake() {
    if (TypeOf == TypeOfObject::UIComponent) {
        skeletonGrap = gameObject().getComponent<engine::SkeletonGraphic>();
    } else if (TypeOf == TypeOfObject::Skeleton) {
        skeletonAnim = gameObject().getComponent<engine::SkeletonAnimation>();
    }
}

engine::SkeletonAnimation* BeeController::figure() const {
    switch (TypeOf) {
        case TypeOfObject::Skeleton:
            return skeletonAnim.get();
        case TypeOfObject::UIComponent:
            return skeletonGrap.get();
    }
    return nullptr;
}

void BeeController::SetSkin(int skinIndex) {
    if (figure() == nullptr) return;
    // Keeps the number as asked, while worldIndex is clamped: with 5 skins, 9 leaves currentSkin
    // at 9 and worldIndex at 4.
    currentSkin = skinIndex;
    setWorldIndex(skinIndex);
}

void BeeController::setWorldIndex(int value) {
    engine::SkeletonAnimation* bee = figure();
    // An empty list would make last -1, an invalid upper bound for the clamp.
    if (bee == nullptr || skinNames.empty()) return;
    const int last = static_cast<int>(skinNames.size()) - 1;
    worldIndex = std::clamp(value, 0, last);
    engine::Skeleton& skeleton = bee->skeleton();
    skeleton.setSkin(skinNames[static_cast<std::size_t>(worldIndex)]);
    skeleton.setSlotsToSetupPose();
    if (engine::Skeleton::Slot* eyes = skeleton.findSlot("Ojos")) {
        // White is set too, so eyes hidden for world 6 return with the next skin.
        eyes->color = worldIndex == 6 || worldIndex == 11 ? engine::Color(0.0f, 0.0f, 0.0f, 0.0f) : engine::Color::white();
    }
}

}  // namespace characters
