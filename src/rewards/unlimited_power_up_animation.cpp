/*
 * Looks up a booster's text key by its index and writes the text to the label; the order is by
 * booster, so index 0 takes "pu6" and 1 takes "pu2".
 */
#include "rewards/unlimited_power_up_animation.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "rewards/prize_texts.h"

namespace rewards {

void UnlimitedPowerUpAnimation::AddSubtitle() {
    engine::Text* label = subtitle.get();
    if (label == nullptr) return;
    label->gameObject().setActive(true);
    static constexpr std::array<const char*, 5> kKeys = {"pu6", "pu2", "pu3", "pu4", "pu5"};
    if (type >= 0 && type < static_cast<int>(kKeys.size())) label->setText(inGameText(kKeys[static_cast<std::size_t>(type)]));
}

}  // namespace rewards
