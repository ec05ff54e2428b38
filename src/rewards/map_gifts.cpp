#include "rewards/map_gifts.h"

namespace rewards {

void MapGifts::ShowPresentWindow() { open("MapGifts.ShowPresentWindow"); }

}  // namespace rewards
