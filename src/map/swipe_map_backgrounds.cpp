// The map controller's world background and the effect object of the world's look.
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "map/map_screen.h"
#include "map/swipe_map_v4.h"
#include "map/world_names.h"

namespace map {
namespace {

// The fade-out only dims the picture to 0.8, about a fifth of a second at one unit of alpha a
// second.
constexpr float kFadeOutFloor = 0.8f;

// Looks the image up anew on each call, so a fade survives the image being destroyed midway.
void tint(const engine::Handle<engine::Image>& image, float alpha) {
    if (engine::Image* shown = image.get()) shown->setColor({1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace

void SwipeMap_v4::changeBG(int worldIndex, bool ascending) { startRoutine(changeBGRoutine(worldIndex, ascending)); }

engine::Routine SwipeMap_v4::changeBGRoutine(int worldIndex, bool ascending) {
    // When ascending, the caller passes the world being left, and the one shown is the next.
    if (ascending) worldIndex = worldIndex + 1;
    lastVisitedWorld = worldIndex;
    startRoutine(fadeOut());
    int look = 0;
    if (NumerOfPlayableWorlds > 0 && worldIndex >= 0 && worldIndex <= NumerOfWorldsParts) {
        // Looks repeat after the playable worlds: with 16 of them, world 17 shows look 1. An index
        // out of range keeps look 0.
        look = worldIndex < NumerOfPlayableWorlds ? worldIndex : worldIndex % NumerOfPlayableWorlds;
    }
    backImage = backgroundName(look);
    // Without an image the background name, last world and effects are still updated; only the
    // picture and its fade are skipped.
    if (engine::Image* image = backgroundRenderer.get()) {
        showWorldBackground(*image, look);
        startRoutine(fadeIn());
    }
    TurnParticules(worldIndex);
    co_await engine::nextFrame();
}

engine::Routine SwipeMap_v4::fadeOut() {
    if (!backgroundRenderer) co_return;
    for (float a = 1.0f; a >= kFadeOutFloor; a -= engine::Time::deltaTime()) {
        tint(backgroundRenderer, a);
        co_await engine::nextFrame();
    }
}

engine::Routine SwipeMap_v4::fadeIn() {
    if (!backgroundRenderer) co_return;
    for (float a = 0.0f; a <= 1.0f; a += engine::Time::deltaTime()) {
        tint(backgroundRenderer, a);
        co_await engine::nextFrame();
    }
}

// Switches every effect off first, so at most one stays on, even when the index is out of range.
// An index equal to NumerOfWorldsParts still gets a background above, but no effect here.
void SwipeMap_v4::TurnParticules(int worldIndex) {
    for (const auto& effect : WorldParticules) {
        if (engine::GameObject* object = effect.get()) object->setActive(false);
    }
    if (NumerOfPlayableWorlds <= 0 || worldIndex < 0 || worldIndex >= NumerOfWorldsParts) return;
    const auto entry = static_cast<std::size_t>(worldIndex % NumerOfPlayableWorlds);
    // The effect list may be shorter than the number of looks; those looks simply have none.
    if (entry >= WorldParticules.size()) return;
    if (engine::GameObject* object = WorldParticules[entry].get()) object->setActive(true);
}

}  // namespace map
