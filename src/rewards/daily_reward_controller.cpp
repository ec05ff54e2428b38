/*
 * Showing the daily window passes this call's name to open.
 */
#include "rewards/daily_reward_controller.h"

namespace rewards {

void DailyRewardController::ShowDailyWindow() { open("DailyRewardController.ShowDailyWindow"); }

}  // namespace rewards
