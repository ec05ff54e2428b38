// The achievement operations the level flow calls on DataBase. They keep what was asked
// until the achievements themselves are counted here.
#include "game/data_base.h"

namespace game {

void DataBase::initAchivements() { ++achievementRequests.inits; }
void DataBase::achivementSincStars(int newStars) { achievementRequests.syncedStars = newStars; }
void DataBase::achivementAddStar(int newStars) { achievementRequests.addedStars += newStars; }
void DataBase::achivementShareScore() { ++achievementRequests.shares; }
void DataBase::achivementAddPlushie() { ++achievementRequests.plushies; }

}  // namespace game
