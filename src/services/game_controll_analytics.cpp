// The analytics reports the controller sends, one operation per event. Offline they are
// kept as counts; nothing is sent without analytics consent.
#include "engine/prefs/prefs.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/game_huds.h"
#include "save/day_stamp.h"

namespace game {

void GameControll::afShare(const std::string& sceneInvocation) {
    if (!allowAnalyticsCollection()) return;
    ++analyticsShares;
    lastShareScene = sceneInvocation;
}

}  // namespace game

namespace game {

void GameControll::GA_levelFinished() {
    if (!allowAnalyticsCollection()) return;
    // The finish is counted in every mode, while a reward entry is added only with arcadeMode
    // above 0, so the two tallies can differ.
    ++levelsFinishedReported;
    // The result is saved before the count-up takes the first silver coin: the whole run's.
    if (arcadeMode > 0) {
        const hud::GameHuds* huds = runningHuds();
        // Without a running HUD a 0 is still recorded, so the endless run keeps its entry.
        endlessRewardsReported.push_back(huds != nullptr ? huds->rewardCounter : 0);
    }
}

void GameControll::GA_reportStats(const std::string& status) {
    if (!allowAnalyticsCollection()) return;
    std::string sent = status;
    // The special event is tested first, so a level with both flags gets one suffix: "win" is kept
    // as "win_SE", not "win_SE_DLC".
    if (specialEvent) {
        sent += "_SE";
    } else if (dlcMap) {
        sent += "_DLC";
    }
    reportedStats.push_back(sent);
}

void GameControll::GA_powerUpUsed(const std::string& name) {
    if (!allowAnalyticsCollection()) return;
    // The last field holds the price in the reports of bought items; a use has none, so it stays
    // 0.
    powerUpsUsedReported.push_back({name, level, maxLevel, 0});
}

void GameControll::GA_boosterUsed(const std::string& name) {
    if (!allowAnalyticsCollection()) return;
    boostersUsedReported.push_back({name, level, maxLevel, 0});
}

void GameControll::GA_extraBooster(int cost, const std::string& name) {
    if (!allowAnalyticsCollection()) return;
    extraBoostersReported.push_back({name, level, maxLevel, cost});
}

void GameControll::GA_extraMoves(int cost) {
    if (!allowAnalyticsCollection()) return;
    extraMovesReported.push_back({"moves", level, maxLevel, cost});
}

void GameControll::GA_extraPowerUp(int cost, const std::string& puName, int count) {
    if (!allowAnalyticsCollection()) return;
    extraPowerUpsReported.push_back({puName, level, maxLevel, cost, count});
}

void GameControll::afView(const std::string& adLocation, bool increaseCounter) {
    // The day's video count is updated before the consent check, so a view is counted even when
    // the player refuses analytics; only the viewsReported entry depends on consent.
    if (increaseCounter) {
        const int today = save::DayStamp::today();
        // A count stored under another day is worth 0: with 5 kept from yesterday this view writes
        // 1, with 5 from today it writes 6. This must be read before VideosDay is overwritten, or
        // yesterday's count would pass as today's.
        const int watched = engine::prefs().getInt("VideosDay", 0) == today ? engine::prefs().getInt("VideosPlayedToday", 0) : 0;
        engine::prefs().setInt("VideosDay", today);
        engine::prefs().setInt("VideosPlayedToday", saturatingAdd(watched, 1));
    }
    if (!allowAnalyticsCollection()) return;
    viewsReported.push_back(adLocation);
}

void GameControll::GA_Comment(const std::string& sceneFrom) {
    if (!allowAnalyticsCollection()) return;
    commentsReported.push_back({sceneFrom, level, maxLevel, 0});
}

void GameControll::GA_giftGranted(const std::string& kind, int amount) {
    if (!allowAnalyticsCollection()) return;
    giftsGrantedReported.push_back({kind, amount});
}

}  // namespace game
