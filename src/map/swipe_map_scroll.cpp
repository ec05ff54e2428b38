// The map controller's scroll handler: the wheel follows the scroll bar, the slots about to
// come into view are renumbered, the halves are exchanged at the world boundaries, and the
// background and the side objects follow the level in view.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/scrollbar.h"
#include "map/scroll_rules.h"
#include "map/swipe_map_v4.h"
#include "map/wheel_geometry.h"
#include "map/world_names.h"

namespace map {
namespace {

constexpr int kFirstRelabelAhead = 3;  // forward, slots +3 to +6 of the level in view are renumbered
constexpr int kLastRelabelAhead = 6;
constexpr int kFirstRelabelLevel = 3;
constexpr int kExchangeLead = 3;  // no exchange within three levels of either end of the map
constexpr const char* kCopySuffix = "(Clone)";

scroll::WheelCounts countsOf(const SwipeMap_v4& map) {
    return {map.NumerOfWorldsParts, map.NumerOfPlayableWorlds, map.worldRepeatControl, map.lastWorldPart};
}

const std::string* copyName(const engine::Handle<engine::GameObject>& half) {
    const engine::GameObject* object = half.get();
    return object != nullptr ? &object->name() : nullptr;
}

}  // namespace

void SwipeMap_v4::movingY() {
    // While a world present is due the map stands still, and a tap still counts.
    if (isItPresentTime) return;
    clickLock = true;
    // The first event is the centring's own.
    if (!bandRotateScroll) {
        bandRotateScroll = true;
        return;
    }
    const engine::Scrollbar* bar = scrollVert.get();
    engine::GameObject* wheel = world.get();
    if (bar == nullptr || wheel == nullptr) return;
    const float v = bar->value();
    if (!std::isfinite(v)) {
        engine::Log::warning("map: the scroll bar holds no number; the wheel stays where it is");
        return;
    }
    const float angle = v * maxSizeMap - wheel::kScrollOffset;
    wheel->transform().setLocalEulerAngles(engine::Vec3(angle, 0.0f, 0.0f));

    // The level in view, truncated (a value past the bar's ends reads as its end).
    const float levels = std::clamp(v * static_cast<float>(numLevels), 0.0f, static_cast<float>(std::max(numLevels, 0)));
    const int n = static_cast<int>(levels);
    if (v > lastScrollPos) {
        currentLevel = n;
        if (n != previousLevel && n < maxLevel) scrolledForward(angle);
    } else {
        currentLevel = n;
        worldNumber = worldNumberReturn(n);
        if (n != previousLevel) scrolledBack(n, angle);
    }

    FixBackground(currentLevel);
    WorldCheck(angle);
    GiftCheck(currentLevel);
    ScreenshootCheck(currentLevel);
    DificultySingCheck(currentLevel);
    NextWorldBaner(currentLevel);
    fixFirstWorldNumbers(currentLevel);
    lastScrollPos = v;
    previousLevel = n;
}

void SwipeMap_v4::scrolledForward(float angle) {
    worldNumber = worldNumberReturn(currentLevel);
    if (currentLevel >= kFirstRelabelLevel) {
        const int at = rules::slotInWorld(currentLevel, worldNumber);
        for (int k = kFirstRelabelAhead; k <= kLastRelabelAhead; ++k) {
            const int s = at + k;
            writeSlot(s > rules::kSlotCount - 1 ? s - rules::kSlotCount : s, currentLevel + k);
        }
        changeIconStatus(1);
    }
    if (currentLevel + kExchangeLead <= maxLevel && worldNumber < maxWorlds) {
        if (const auto asked = scroll::forwardExchange(angle, countsOf(*this))) {
            wear(asked->first, asked->name);
        }
    }
}

void SwipeMap_v4::scrolledBack(int n, float angle) {
    if (n >= 1) {
        const int i = std::max(rules::slotInWorld(currentLevel, worldNumber), 0);
        writeSlot(i, n);
        writeSlot(i == 0 ? rules::kSlotCount - 1 : i - 1, n - 1);
    }
    changeIconStatus(1);
    if (currentLevel - kExchangeLead >= 1) {
        if (const auto asked = scroll::backwardExchange(angle, countsOf(*this))) {
            wear(asked->first, asked->name);
        }
    }
}

void SwipeMap_v4::wear(bool first, const std::string& name) {
    const std::string* current = copyName(first ? world1 : world2);
    if (current != nullptr && *current == name + kCopySuffix) return;
    WorldSpawn(first, name);
}

void SwipeMap_v4::WorldCheck(float grade) {
    const std::string* firstName = copyName(world1);
    const std::string* secondName = copyName(world2);
    scroll::HalvesWorn worn;
    if (firstName != nullptr) {
        worn.first = halfNumberOfCopy(*firstName);
        worn.firstIsWorldEnd = *firstName == std::string(kWorldEnd) + kCopySuffix;
    }
    if (secondName != nullptr) {
        worn.second = halfNumberOfCopy(*secondName);
        worn.secondName = *secondName;
    }
    const scroll::Fit fit = scroll::worldFit(worldNumber, grade, worn, countsOf(*this));
    if (fit.first) wear(true, *fit.first);
    if (fit.second) wear(false, *fit.second);
    if (fit.lastWorldSecond) wear(false, *fit.lastWorldSecond);
}

void SwipeMap_v4::FixBackground(int cur) {
    // The world of the level two ahead, not the world two ahead.
    const int w = worldNumberReturn(cur + 2);
    if (w == lastVisitedWorld) return;
    changeBG(w, false);
    TurnParticules(w);
    lastVisitedWorld = w;
}

void SwipeMap_v4::NextWorldBaner(int level) {
    bannerLevelChecked = level;
    ++bannerChecks;
}

void SwipeMap_v4::clickRot() {
    if (rotationWorld) return;  // one turn is enough: a second would double its speed
    rotationWorld = true;
    startRoutine(autoTurn());
}

engine::Routine SwipeMap_v4::autoTurn() {
    // A filming aid: it turns until the map's end, driving movingY like a drag.
    for (;;) {
        co_await engine::nextFrame();
        engine::Scrollbar* bar = scrollVert.get();
        if (bar == nullptr) co_return;
        if (bar->value() >= 1.0f) {
            engine::Log::info("map: the automatic turn reached the map's end");
            co_return;
        }
        bar->setValue(std::min(1.0f, bar->value() + engine::Time::deltaTime() * scrollFactor));
    }
}

}  // namespace map
