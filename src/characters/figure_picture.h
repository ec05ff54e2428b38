#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace characters {

// Stands in for drawing a skeletal figure: the image on the figure's object shows one
// picture per family of the animation playing on track 0 (idle, cheer, worried, sad, win,
// blank, in/out, megaphone, the hero's poses), and `prop` shows the picture attached to
// the figure's `propSlot`. Nothing shows while no animation plays.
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
};

}  // namespace characters
