#pragma once

#include "engine/core/math.h"

namespace engine { class GameObject; }

namespace services {

// The scene's strip of the simulated banner ("AdBanner"), hidden until a banner is loaded.
engine::GameObject& buildBannerStrip(const engine::Vec2& referenceResolution);

}  // namespace services
