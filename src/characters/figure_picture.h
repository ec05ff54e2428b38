#pragma once

#include <string>
#include <unordered_map>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace characters {

// Which pictures the assets folder holds, each asked once; a missing one is logged once.
class ShippedPictures {
public:
    bool has(const std::string& picture);

private:
    std::unordered_map<std::string, bool> known_;
};

// Stands in for drawing a skeletal figure: the image on the figure's object shows one
// picture per family of the animation playing on track 0 (idle, cheer, worried, sad, win,
// blank, in/out, megaphone, the hero's poses), and `prop` shows the picture attached to
// the figure's `propSlot`. Nothing shows while no animation plays, nor a picture the assets
// folder lacks (logged once).
class FigurePicture : public engine::Component {
public:
    std::string pictureFolder = "Sprites/Figures/";
    std::string picturePrefix;  // "mascot_", "hero_"…
    engine::Handle<engine::Image> prop;
    std::string propSlot;

    // The family picture's name (without folder and prefix) of an animation, "" for none.
    static std::string familyOf(const std::string& animation);

    void lateUpdate() override;

private:
    engine::SkeletonAnimation* figure();
    ShippedPictures shipped_;
};

}  // namespace characters
