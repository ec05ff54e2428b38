/*
 * Turns the state of a skeleton into flat pictures every frame: the animation on track 0 gives a
 * family, the family gives a file name, and the image shows it if that file exists. The prop image
 * follows the skeleton's slot in the same pass. File checks go through a cache that belongs to
 * each figure.
 */
#include "characters/figure_picture.h"

#include <array>
#include <filesystem>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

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
        // This is a case-sensitive prefix test, so order matters: "idle_6.1" stops at "idle_6."
        // and gives "win", while "idle_2.1" falls through to "i" and gives "idle".
        if (animation.rfind(start, 0) == 0) return family;
    }
    return "idle";
}

bool ShippedPictures::has(const std::string& picture) {
    if (auto it = known_.find(picture); it != known_.end()) return it->second;
    std::error_code ec;
    // The error code overload does not throw; an unreadable path counts as missing. The answer is
    // kept, so a file added later goes unnoticed by this figure.
    const bool found = std::filesystem::is_regular_file(engine::Paths::assetsDir() / (picture + ".png"), ec);
    if (!found) engine::Log::warning("picture \"" + picture + "\" missing; left out");
    known_.emplace(picture, found);
    return found;
}

engine::SkeletonAnimation* FigurePicture::figure() { return gameObject().getComponent<engine::SkeletonAnimation>(); }

void FigurePicture::lateUpdate() {
    engine::SkeletonAnimation* skeleton = figure();
    engine::Image* body = gameObject().getComponent<engine::Image>();
    if (skeleton == nullptr || body == nullptr) return;
    const std::string family = familyOf(skeleton->state().currentName(0));
    const std::string picture = family.empty() ? std::string() : pictureFolder + picturePrefix + family;
    body->setEnabled(!picture.empty() && shipped_.has(picture));
    if (!picture.empty()) body->setSprite(picture);
    if (engine::Image* held = prop.get()) {
        const engine::Skeleton::Slot* slot = skeleton->skeleton().findSlot(propSlot);
        // The prop's picture is the attachment's name without the prefix. A missing slot, an empty
        // attachment or no animation hides the prop.
        const std::string propPicture =
            slot != nullptr && !slot->attachment.empty() && !family.empty() ? pictureFolder + slot->attachment : "";
        held->setEnabled(!propPicture.empty() && shipped_.has(propPicture));
        if (!propPicture.empty()) held->setSprite(propPicture);
    }
}

}  // namespace characters
