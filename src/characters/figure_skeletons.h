#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"

// The skeletal figures of the HUD and the windows, with the animations, skins and slots the
// game asks of them, so a misspelt name is refused with a log line rather than played.
namespace characters::figures {

std::shared_ptr<const engine::SkeletonData> mascot();     // the mascot in its frame
std::shared_ptr<const engine::SkeletonData> hudMascot();  // the mascot of the win and the megaphone
std::shared_ptr<const engine::SkeletonData> hero();       // the hero of the result windows
// A map figure dressed by world: one skin per name, and the eyes slot "Ojos".
std::shared_ptr<const engine::SkeletonData> signBearer(const std::vector<std::string>& skins);

// The slot the hero holds its prop in.
inline constexpr const char* kHeroPropSlot = "prop";

}  // namespace characters::figures
