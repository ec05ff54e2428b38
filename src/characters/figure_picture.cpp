#include "characters/figure_picture.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"

namespace characters {

std::string FigurePicture::familyOf(const std::string& animation) {
    if (animation.empty()) return "";
    // First match wins: the win idles are idles by name, the worried idle is worried.
    static const std::array<std::pair<const char*, const char*>, 14> families = {{
        {"idle_6.", "win"},
        {"Preocupado", "worried"},
        {"Festejo", "cheer"},
        {"Saludo", "cheer"},
        {"Cheer", "cheer"},
        {"Triste", "sad"},
        {"blanco", "blank"},
        {"Megafono", "megaphone"},
        {"Pose_asustado", "scared"},
        {"Pose_llorando", "crying"},
        {"Inicio_jump", "inout"},
        {"In", "inout"},
        {"Out", "inout"},
        {"i", "idle"},  // "idle…", "Inicio_idel"
    }};
    for (const auto& [start, family] : families) {
        if (animation.rfind(start, 0) == 0) return family;
    }
    return "idle";
}

engine::SkeletonAnimation* FigurePicture::figure() { return gameObject().getComponent<engine::SkeletonAnimation>(); }

void FigurePicture::lateUpdate() {
    engine::SkeletonAnimation* skeleton = figure();
    engine::Image* body = gameObject().getComponent<engine::Image>();
    if (skeleton == nullptr || body == nullptr) return;
    const std::string family = familyOf(skeleton->state().currentName(0));
    body->setEnabled(!family.empty());
    if (!family.empty()) body->setSprite(pictureFolder + picturePrefix + family);
    if (engine::Image* held = prop.get()) {
        const engine::Skeleton::Slot* slot = skeleton->skeleton().findSlot(propSlot);
        const bool shown = slot != nullptr && !slot->attachment.empty() && !family.empty();
        held->setEnabled(shown);
        if (shown) held->setSprite(pictureFolder + slot->attachment);
    }
}

}  // namespace characters
