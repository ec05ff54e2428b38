#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace characters {

// A sign bearer of the world map, dressed for its world: one skin per world index.
class BeeController : public engine::Component {
public:
    enum class TypeOfObject { Skeleton = 0, UIComponent = 1 };

    std::vector<std::string> skinNames;  // the skin of each world index
    int currentSkin = 0;
    TypeOfObject TypeOf = TypeOfObject::Skeleton;
    int worldIndex = 0;
    engine::Handle<engine::SkeletonAnimation> skeletonAnim;
    engine::Handle<engine::SkeletonGraphic> skeletonGrap;

    void awake() override;
    // Dresses the figure for `skinIndex`; nothing when its skeleton is missing.
    void SetSkin(int skinIndex);
    void SetSkin() { SetSkin(currentSkin); }
    // The world index, kept within the skins; the eyes are hidden for worlds 6 and 11.
    void setWorldIndex(int value);
    int WorldIndex() const { return worldIndex; }

    bool wantsUpdate() const override { return false; }

private:
    engine::SkeletonAnimation* figure() const;
};

}  // namespace characters
