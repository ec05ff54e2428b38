/*
 * Writes rewards to the wallet, the booster stocks, the lives clock or the item timers, and
 * afterwards hands them to the reward window. GivePresent and GiveUnlimitedPower do the writing
 * and report it; GiveVideoPrize and GiveContestGifts choose the prizes, grant them through these
 * paths and then call Present. Granting comes before showing, so a missing window costs only the
 * display. Two pending marks remember which source is being presented until the delayed routine
 * turns them into claimed flags.
 */
#include "rewards/gifts_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/game_controll.h"
#include "game/saturating.h"
#include "powerups/items_by_time.h"
#include "rewards/prize_texts.h"
#include "rewards/show_gift.h"
#include "shell/manager_window_v2.h"
#include "store/get_coins.h"
#include "store/take_time.h"
#include "store/wallet.h"

namespace rewards {

void GiftsManager::awake() {
    // The last manager to awake is the one giftsManager() returns.
    instance_ = engine::Handle<GiftsManager>(this);
    if (!lifesDirector) {
        if (engine::GameObject* director = engine::GameObject::find(store::TakeTime::ObjectName)) {
            lifesDirector = director->getComponent<store::TakeTime>();
        }
    }
}

void GiftsManager::GivePresent(TypeOfPresent kind, int amount) {
    // Checked before anything is written, so a zero or negative amount can never lower a stock or
    // take coins away.
    if (amount < 1) {
        engine::Log::warning("gifts: " + std::string(nameOf(kind)) + " x" + std::to_string(amount) +
                             " refused, an amount below 1 grants nothing");
        return;
    }
    // Leaves before the refresh and the report, so none is neither granted nor reported.
    if (kind == TypeOfPresent::none) return;
    if (kind == TypeOfPresent::Monedas) {
        store::Wallet::add(amount);
    } else if (kind == TypeOfPresent::VidasInfinitas) {
        // For this kind the amount is a number of seconds.
        GiveInfiniteLives(amount);
    } else if (isCombo(kind)) {
        // The combo is reported as itself; its boosters go straight to their stocks.
        for (const RewardEntry& item : reward_tables::comboContent(kind)) {
            const std::string stock(stockOf(item.kind));
            // Multiplied in 64 bits and capped to the int range before the saturating add, so a
            // large amount cannot wrap to a negative stock. An entry of 2 in a combo given 3 times
            // adds 6.
            const std::int64_t count = static_cast<std::int64_t>(item.amount) * amount;
            const int added = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
            engine::prefs().setInt(stock, game::saturatingAdd(engine::prefs().getInt(stock, 0), added));
        }
    } else if (const std::string stock(stockOf(kind)); !stock.empty()) {
        engine::prefs().setInt(stock, game::saturatingAdd(engine::prefs().getInt(stock, 0), amount));
    }
    refreshCounters();
    report(kind, amount);
}

// Neither refreshes the counters nor reports: GivePresent does both after calling it, and
// GiveVideoPrize reports for itself.
void GiftsManager::GiveInfiniteLives(int seconds) {
    if (seconds < 1) return;
    store::TakeTime* clock = lifesDirector.get();
    // The linked clock comes first; the shared instance serves a manager whose link is empty or no
    // longer valid.
    if (clock == nullptr) clock = store::TakeTime::instance();
    if (clock == nullptr) {
        engine::Log::error("gifts: no lives clock (\"LifesDirector\"); " + std::to_string(seconds) +
                           " s of unlimited lives are not granted");
        return;
    }
    clock->UnlimitedLivesActive(seconds);
}

void GiftsManager::GiveUnlimitedPower(TypeOfPresent type, int segundos) {
    if (segundos < 1) {
        engine::Log::warning("gifts: an unlimited " + std::string(nameOf(type)) + " of " + std::to_string(segundos) +
                             " s refused");
        return;
    }
    // Coins and lives have no timed form, so `segundos` is passed on as their amount. GivePresent
    // reports the grant, and returning here keeps it from being reported twice.
    if (type == TypeOfPresent::Monedas || type == TypeOfPresent::VidasInfinitas) return GivePresent(type, segundos);
    if (type == TypeOfPresent::none) return;
    if (isCombo(type)) {
        for (const RewardEntry& item : reward_tables::comboContent(type)) {
            // Timers are registered under the same names as the stocks, but the stock counts stay
            // untouched.
            powerups::ItemsByTime::registerTimeForItem(std::string(stockOf(item.kind)), segundos);
        }
    } else {
        powerups::ItemsByTime::registerTimeForItem(std::string(stockOf(type)), segundos);
    }
    report(type, segundos);
}

// Each entry is checked by itself, so one that is refused does not stop those after it.
void GiftsManager::GiveAll(const std::vector<RewardEntry>& prizes) {
    for (const RewardEntry& prize : prizes) GivePresent(prize.kind, prize.amount);
}

// Without a game controller nothing can pick a booster, so the kind stays at its starting value,
// unlimited lives.
RewardEntry GiftsManager::GiveVideoPrize(const std::vector<TypeOfPresent>& offered) {
    const game::GameControll* controller = game::GameControll::instance();
    TypeOfPresent kind = TypeOfPresent::VidasInfinitas;
    if (controller != nullptr) {
        kind = controller->returnRandNonAvailableInfinitePOW(offered);
    } else {
        engine::Log::warning("gifts: no game controller to choose the video prize; unlimited lives instead");
    }
    RewardEntry prize;
    if (kind == TypeOfPresent::VidasInfinitas) {
        prize = {kind, kVideoLivesSeconds};
        GiveInfiniteLives(prize.amount);
        // GiveInfiniteLives does not report, so it is done here; the booster branch leaves it to
        // GiveUnlimitedPower.
        report(kind, prize.amount);
    } else {
        prize = {kind, kVideoBoosterSeconds};
        GiveUnlimitedPower(kind, prize.amount);
    }
    videoPending_ = true;
    // The prize counts as timed unless it is lives, which prizeText writes in minutes either way.
    Present({prize}, {}, kind != TypeOfPresent::VidasInfinitas);
    return prize;
}

std::vector<RewardEntry> GiftsManager::GiveContestGifts(int place) {
    if (place < 0 || place >= ContestPlayerMinimumPlacement) return {};
    const std::optional<reward_tables::ContestTable> table = reward_tables::contest();
    if (!table) return {};
    // Place 0 takes tier 0, places 1 and 2 take tiers 1 and 2, places 3 to 9 tier 3, and places 10
    // to 19 tier 4. The range check above keeps a negative place from becoming a huge index.
    const std::size_t tier = place == 0 ? 0 : place <= 2 ? static_cast<std::size_t>(place) : place <= 9 ? 3 : 4;
    const std::vector<RewardEntry>& prizes = (*table)[tier];
    GiveAll(prizes);
    contestPending_ = true;
    Present(prizes);
    return prizes;
}

void GiftsManager::Present(const std::vector<RewardEntry>& prizes, std::function<void()> onClosed, bool timed) {
    // When the presentation ends, the source's own step, then the map's queue shows its next
    // window (a map without a queue has none to show).
    std::function<void()> ended = [onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
        if (engine::GameObject* queue = engine::GameObject::find("ManagerWindow_v2")) {
            if (auto* manager = queue->getComponent<shell::ManagerWindow_v2>()) manager->closeStack();
        }
    };
    if (ShowGift* window = presentation.get()) {
        window->Open(prizes, timed, std::move(ended));
        return;
    }
    engine::Log::warning("gifts: no reward window; the prizes are granted without being shown");
    // With no window to wait for, the closing steps run here at once; otherwise the caller's step
    // would be lost and the map's queue would stop at this entry.
    presentationClosed();
    ended();
}

void GiftsManager::presentationClosed() {
    if (!startRoutine(claimedFlagsLater()).valid()) engine::Log::warning("gifts: the claimed flags' wait could not start");
}

engine::Routine GiftsManager::claimedFlagsLater() {
    co_await engine::waitSeconds(kClaimedFlagDelay);
    // The contest and video flags rise only for a presentation that had such a prize, the present
    // flag after any. The pending marks are cleared afterwards so that the next presentation does
    // not count for them again.
    if (contestPending_) DidUserAlreadyClaimedContest = true;
    if (videoPending_) DidUserAlreadyClaimedVideo = true;
    DidUserAlreadyClaimedPresent = true;
    contestPending_ = false;
    videoPending_ = false;
}

void GiftsManager::refreshCounters() {
    if (store::GetCoins* counter = store::GetCoins::_instance.get()) counter->resetText();
}

void GiftsManager::report(TypeOfPresent kind, int amount) {
    if (game::GameControll* controller = game::GameControll::instance()) {
        controller->GA_giftGranted(std::string(nameOf(kind)), amount);
    }
}

}  // namespace rewards
