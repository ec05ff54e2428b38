#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "rewards/gift_kind.h"
#include "rewards/reward_tables.h"

namespace store { class TakeTime; }

namespace rewards {

class ShowGift;

// The one path by which every reward reaches the player: each source calls it, it writes
// the goods at once (so closing, changing scene or killing the game never loses a gift nor
// gives it twice) and then shows them in its presentation. One on every map scene.
class GiftsManager : public engine::Component {
public:
    // Places counted from 0 below this one win a contest prize.
    static constexpr int ContestPlayerMinimumPlacement = 20;
    // Seconds after the presentation closes before the claimed flags are set.
    static constexpr float kClaimedFlagDelay = 1.5f;
    // The video prize: an unlimited booster for 8 hours, or unlimited lives for 30 minutes.
    static constexpr int kVideoBoosterSeconds = 8 * 3600;
    static constexpr int kVideoLivesSeconds = 30 * 60;

    // The scene's gifts manager; absent when the scene has none.
    static GiftsManager* giftsManager() { return instance_.get(); }

    engine::Handle<store::TakeTime> lifesDirector;  // the "LifesDirector" clock
    engine::Handle<ShowGift> presentation;            // the reward-unlocked window

    bool DidUserAlreadyClaimedContest = false;
    bool DidUserAlreadyClaimedPresent = false;
    bool DidUserAlreadyClaimedVideo = false;

    // Grants `amount` of a kind: coins through the wallet, booster stocks (saturating),
    // unlimited lives for `amount` seconds, a combo's two boosters, nothing for none. An
    // amount below 1 is refused with a log line. Every grant is reported.
    void GivePresent(TypeOfPresent kind, int amount);
    // Unlimited lives for `seconds` through the lives clock, which keeps a longer period.
    void GiveInfiniteLives(int seconds);
    // A timed item of `segundos` seconds (the boosters and stocks), or coins, or unlimited
    // lives; a combo times both its boosters.
    void GiveUnlimitedPower(TypeOfPresent type, int segundos);
    // Every entry of a prize list, in order.
    void GiveAll(const std::vector<RewardEntry>& prizes);

    // The rewarded video's prize: a kind not among `offered` for 8 hours ("x8 " and
    // Time_Hours), or 30 minutes of unlimited lives when every kind is. Returns the prize
    // and shows it.
    RewardEntry GiveVideoPrize(const std::vector<TypeOfPresent>& offered);
    // The prizes of a contest place counted from 0, granted and shown; none from place
    // ContestPlayerMinimumPlacement on. Returns the entries granted.
    std::vector<RewardEntry> GiveContestGifts(int place);

    // Shows granted prizes (`timed`: as unlimited boosters); when the player has claimed them
    // (button or back key), `onClosed` runs and the map's queue shows its next window.
    // Without a presentation window that happens at once.
    void Present(const std::vector<RewardEntry>& prizes, std::function<void()> onClosed = {}, bool timed = false);
    // The presentation was closed: the claimed flags follow after kClaimedFlagDelay.
    void presentationClosed();

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine claimedFlagsLater();
    void refreshCounters();
    void report(TypeOfPresent kind, int amount);
    static inline engine::Handle<GiftsManager> instance_;
    bool contestPending_ = false;
    bool videoPending_ = false;
};

}  // namespace rewards
