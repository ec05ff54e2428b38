#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "rewards/reward_tables.h"
#include "shell/least_form_window.h"

namespace rewards {

class GiftBoxController;

// The map's presents, opened by the queue's "Get_giftlvl" row: a world's present at its
// last level, the first-world gift at level 12, else a full star jar's prize. Each is
// granted and its "given" keys written in one frame, before the presentation shows; the
// presentation's claim (button or back key) hands on to the next window of the queue. On
// the bonus map it gives that map's present once, at its level 25.
class MapGifts final : public shell::LeastFormWindow {
public:
    enum class Due { None, WorldPresent, FirstWorldGift, StarJar };
    static constexpr int kFirstWorldGiftLevel = 12;
    static constexpr int kBonusMapPresentLevel = 25;

    // The bonus map's gift box; the main map's is the map controller's marker.
    engine::Handle<GiftBoxController> giftBox;

    void ShowPresentWindow();
    // What ShowPresentWindow would give now on the main map, at `highest` levels won.
    static Due dueOnMainMap(int highest);
    // The prizes given last (empty before any).
    const std::vector<RewardEntry>& lastPrizes() const { return lastPrizes_; }

private:
    void givePresent(Due due, int highest);
    void giveBonusMapPresent();
    void present(const std::vector<RewardEntry>& prizes);
    std::vector<RewardEntry> lastPrizes_;
};

}  // namespace rewards
