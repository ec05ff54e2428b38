// The analytics reports the controller sends, one operation per event. Offline they are
// kept as counts; nothing is sent without analytics consent.
#include "game/game_controll.h"

namespace game {

void GameControll::afShare(const std::string& sceneInvocation) {
    if (!allowAnalyticsCollection()) return;
    ++analyticsShares;
    lastShareScene = sceneInvocation;
}

}  // namespace game
