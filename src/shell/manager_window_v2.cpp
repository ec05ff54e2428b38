#include "shell/manager_window_v2.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/wall_clock.h"
#include "game/game_controll.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"
#include "save/stack_sql.h"
#include "shell/window_queue_gates.h"

namespace shell {
namespace {

using save::StackSQL;
namespace queue = window_queue;

// By then the map's back-end manager has said whether the queue may run.
constexpr double kFlagWait = 0.1;

// Writes only a change: each write is a commit of its own.
void setAvailable(const std::string& tag, bool available, bool wasAvailable) {
    if (available == wasAvailable) return;
    if (available) {
        StackSQL::YesAvailable(tag);
    } else {
        StackSQL::NoAvailable(tag);
    }
}

// The row's dates are not in the queue's form. The old reading of the device's regional
// format would give the same row another meaning on another phone, so the row is left out
// instead.
void logUnreadableDates(const std::string& tag, const std::string& dates, bool withLevels) {
    const queue::DateTexts texts = queue::splitDateRange(dates);
    engine::Log::warning(std::string(" Error Date ManagerWindow_v2 ") + (withLevels ? "570" : "656") +
                         " ------------------->    dates[0]:" + std::string(texts.start) +
                         " ; dates[1]:" + std::string(texts.end));
    engine::Log::warning("window queue: the dates \"" + dates + "\" of \"" + tag +
                         "\" are not MM,dd,yy-MM,dd,yy; the row is made unavailable");
}

}  // namespace

const std::vector<std::string>& ManagerWindow_v2::queueTags() {
    static const std::vector<std::string> tags = {"LevelWindow", "LifeWindow",  "Daily_reward7", "Get_giftlvl",
                                                  "Roulette",    "SeasonSale",  "WindowOffer",   "StarBottle",
                                                  "RateUs",      "Store",       "Endless",       "SE_win",
                                                  "SE_win2",     "Deeplink"};
    return tags;
}

void ManagerWindow_v2::awake() {
    // Before any other map component has touched the queue: an older file goes back to
    // the template.
    if (!save::keys::VersionDBStack.exists() || save::keys::VersionDBStack.get() != kQueueVersion) {
        StackSQL::rewriteBD();
        save::keys::VersionDBStack.set(kQueueVersion);
    }
    findTaggedWindows();
}

void ManagerWindow_v2::findTaggedWindows() {
    // Windows placed inactive are not found by tag, and a window placed active closes itself
    // at its first frame: the scene's objects are walked once, now, and kept by handle.
    const std::vector<std::string>& tags = queueTags();
    for (const auto& object : gameObject().scene().objects()) {
        if (object->isDestroying()) continue;
        const std::string& tag = object->tag();
        if (taggedWindows_.find(tag) != taggedWindows_.end()) continue;
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) taggedWindows_.emplace(tag, object.get());
    }
}

engine::GameObject* ManagerWindow_v2::windowForTag(const std::string& tag) const {
    const auto found = taggedWindows_.find(tag);
    return found != taggedWindows_.end() ? found->second.get() : nullptr;
}

void ManagerWindow_v2::start() { startRoutine(mapStart()); }

engine::Routine ManagerWindow_v2::mapStart() {
    co_await engine::waitSeconds(kFlagWait);
    const game::GameControll* controller = game::GameControll::instance();
    const bool allowed = controller != nullptr && controller->allowStackManager;
    engine::Log::info(std::string("IS ALLOWED: ") + (allowed ? "True" : "False"));
    if (!allowed) co_return;
    if (std::isfinite(startTimer) && startTimer > 0.0f) co_await engine::waitSeconds(startTimer);
    checkTagActivation();
    getWindowToShow();
}

void ManagerWindow_v2::checkTagActivation() {
    // The gated rows as one read, in table order (Tag, ..., Lvl, Time, Available).
    constexpr std::size_t kTag = 0, kLevels = 5, kDates = 6, kAvailable = 7;
    const int highest = save::SqlQuery::getMaxLevel();
    const engine::DateTime now = engine::WallClock::now();
    for (const std::vector<std::string>& row : StackSQL::allRows()) {
        if (row.size() <= kAvailable) continue;
        const std::string& tag = row[kTag];
        const std::string& levels = row[kLevels];
        const std::string& dates = row[kDates];
        const bool levelGate = levels != "0";
        const bool dateGate = dates != "0";
        if (!levelGate && !dateGate) continue;
        const bool was = row[kAvailable] == "1";
        std::optional<queue::DateRange> range;
        if (dateGate) {
            range = queue::parseDateRange(dates);
            if (!range) {
                logUnreadableDates(tag, dates, levelGate);
                setAvailable(tag, false, was);
                continue;
            }
        }
        const bool levelHolds = levelGate && queue::levelListHolds(levels, highest);
        if (levelGate && dateGate) {
            setAvailable(tag, levelHolds && queue::rangeHolds(*range, now), was);
        } else if (levelGate) {
            if (!levelHolds) {
                setAvailable(tag, false, was);
            } else if (tag != "Get_giftlvl" || save::keys::LastCompletedLevel.get() < highest) {
                // The world gift stays as it was once its gift has been given at this level.
                setAvailable(tag, true, was);
            }
        } else {
            setAvailable(tag, queue::rangeHolds(*range, now), was);
        }
    }
}

void ManagerWindow_v2::checkLvls() {
    const int highest = save::SqlQuery::getMaxLevel();
    for (const auto& [tag, levels] : StackSQL::newCheckLvls()) {
        if (queue::levelListHolds(levels, highest)) StackSQL::YesAvailable(tag);
    }
}

void ManagerWindow_v2::checkDates() {
    const engine::DateTime now = engine::WallClock::now();
    for (const auto& [tag, dates] : StackSQL::newCheckDates()) {
        const auto range = queue::parseDateRange(dates);
        if (!range) {
            // This pass only makes rows available: an unreadable one is left as it is.
            logUnreadableDates(tag, dates, false);
            continue;
        }
        if (queue::rangeHolds(*range, now)) StackSQL::YesAvailable(tag);
    }
}

void ManagerWindow_v2::getWindowToShow() {
    // Each window passed over hands on to the next one; every hand-on follows a row made
    // unavailable, so this bound is only met by a queue that keeps refilling itself.
    constexpr int kMaxHandOns = 64;
    if (handOns_ >= kMaxHandOns) {
        engine::Log::warning("window queue: " + std::to_string(kMaxHandOns) +
                             " windows passed over in one request; the queue waits for the next one");
        return;
    }
    ++handOns_;
    tagInfo = StackSQL::getWindowInfo();
    // A copy: a hand-on reads the next head row into tagInfo while this tag is handled.
    if (!tagInfo.empty()) showWindow(std::string(tagInfo[0]));
    --handOns_;
}

}  // namespace shell
