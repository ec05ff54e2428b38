/*
 * Lays reward icons out on a circle and later sends them off one by one. Layout runs once, on
 * first enable, so types, radius and iconSize have to be set before the object becomes active. It
 * fills icons_ in the order of types, and PutAway pairs that list with counters by index to choose
 * each icon's way out.
 */
#include "rewards/unlimited_power_up_controller.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace rewards {

std::string UnlimitedPowerUpController::pictureOf(TypeOfPresent kind) {
    switch (kind) {
        case TypeOfPresent::Varita: return "Sprites/HUD/booster_1";
        case TypeOfPresent::Avion: return "Sprites/HUD/booster_2";
        case TypeOfPresent::Taladro: return "Sprites/HUD/booster_3";
        case TypeOfPresent::TNT: return "Sprites/HUD/booster_4";
        case TypeOfPresent::Unicornio: return "Sprites/HUD/booster_5";
        case TypeOfPresent::FlechasBombas: return "Sprites/HUD/present_arrows_bombs";
        case TypeOfPresent::CincoMovimientos: return "Sprites/HUD/present_moves";
        case TypeOfPresent::Escudo: return "Sprites/HUD/shield";
        case TypeOfPresent::Monedas: return "Sprites/HUD/coin";
        case TypeOfPresent::VidasInfinitas: return "Sprites/HUD/heart";
        default: return {};  // combos show as their two boosters; none shows nothing
    }
    return {};
}

void UnlimitedPowerUpController::onEnable() {
    // Enabling the object again keeps the icons it has; without the flag each enable would add a
    // second set.
    if (laidOut_) return;
    laidOut_ = true;
    layOut();
}

void UnlimitedPowerUpController::layOut() {
    const std::size_t n = types.size();
    // One icon stands in the middle; more share the circle, the first at its top.
    const float r = n > 1 ? radius : 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        const double turn = n > 0 ? static_cast<double>(k) / static_cast<double>(n) : 0.0;
        // Starts at a quarter turn, the top, and goes clockwise: of four icons, the second has
        // angle 0 and stands at the right. Two icons stand at top and bottom.
        const double angle = std::numbers::pi / 2.0 - 2.0 * std::numbers::pi * turn;
        engine::GameObject& icon =
            engine::GameObject::create("Present" + std::to_string(static_cast<int>(types[k])), &gameObject());
        engine::RectTransform& rt = engine::rectTransformOf(icon);
        rt.setSizeDelta({iconSize, iconSize});
        rt.setAnchoredPosition({r * static_cast<float>(std::cos(angle)), r * static_cast<float>(std::sin(angle))});
        auto& picture = icon.addComponent<engine::Image>();
        picture.setSprite(pictureOf(types[k]));
        // The icons are only pictures, so they let presses through to whatever lies beneath them.
        picture.setRaycastTarget(false);
        icons_.emplace_back(&icon);
    }
}

void UnlimitedPowerUpController::PutAway() { startRoutine(putAwayRoutine()); }

engine::Routine UnlimitedPowerUpController::putAwayRoutine() {
    // Copied: the list may not change under the routine's waits.
    const std::vector<engine::Handle<engine::GameObject>> icons = icons_;
    const std::vector<engine::Handle<engine::GameObject>> targets = counters;
    // The test comes before the decrement, so the body sees the last index down to 0 and an empty
    // list ends at once, without the unsigned index wrapping into the loop.
    for (std::size_t k = icons.size(); k-- > 0;) {
        engine::GameObject* icon = icons[k].get();
        // counters may be shorter than the icon list; an icon past its end is treated as having no
        // counter.
        engine::GameObject* counter = k < targets.size() ? targets[k].get() : nullptr;
        // A hidden counter counts as none, so the icon flies outward rather than to something the
        // player cannot see.
        if (icon != nullptr && counter != nullptr && counter->activeInHierarchy()) {
            engine::Tween::move(icon->transform(), counter->transform().position(), putAwayTime).setEase(engine::Ease::InBack);
            engine::Tween::scale(icon->transform(), 0.4f, putAwayTime);
        } else if (icon != nullptr) {
            engine::RectTransform& rt = engine::rectTransformOf(*icon);
            const engine::Vec2 at = rt.anchoredPosition();
            // The length turns the position into a direction; near zero the division would fail,
            // hence the threshold below.
            const float length = std::sqrt(at.x * at.x + at.y * at.y);
            // Off outward, or upward for the icon in the middle.
            const engine::Vec2 away = length > 1e-3f ? engine::Vec2(at.x / length, at.y / length) : engine::Vec2(0, 1);
            // Travels three radii beyond the icon's place: with a radius of 70, an icon on the
            // circle ends 280 from the middle and a lone one 210 above it.
            engine::Tween::anchorMove(rt, {at.x + away.x * 3.0f * radius, at.y + away.y * 3.0f * radius}, putAwayTime)
                .setEase(engine::Ease::InBack);
            engine::Tween::scale(icon->transform(), 0.0f, putAwayTime);
        }
        // Waits for the step, not the flight, so with the default times several icons are in the
        // air together. The routine itself ends before the last one arrives.
        co_await engine::waitSeconds(putAwayStep);
    }
}

}  // namespace rewards
