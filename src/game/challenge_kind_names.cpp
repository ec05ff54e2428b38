/*
 * Turns a kind number into text by using it as an index into a fixed table.
 */
#include "game/challenge_kind_names.h"

#include <array>

namespace game {

std::string challengeKindName(int kind) {
    // Position is the kind number, so inserting a name shifts those after it. The size must match
    // the list, since an unfilled entry would be a null pointer. 46 gives "pup3"; 47 gives "47".
    static constexpr std::array<const char*, 47> names = {
        "bubble", "ball", "ice", "jail", "lego", "colorLego", "prisoner", "moneyBox", "bomb", "bbomb",
        "bchameleon", "randBlock", "randObject", "toaster", "voodieJail", "poolColor", "pool8", "iceGenerator",
        "sewingMachine", "sandClock", "secuencer", "randomSecuencer", "magnet", "matcher", "ballon",
        "ballonGenerator", "laserAuto", "laserManual", "voodieBallon", "voodieBallonGenerator", "randBObject",
        "flyingVoodie", "reward", "blockGenerator", "star", "voodie", "mole", "clam", "target", "jelly", "ufo",
        "curtain", "honeyComb", "lightSerie", "pup1", "pup2", "pup3"};
    if (kind < 0 || kind >= static_cast<int>(names.size())) return std::to_string(kind);
    return names[static_cast<std::size_t>(kind)];
}

}  // namespace game
