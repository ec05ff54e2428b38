#pragma once

#include <string>

namespace game {

// The name of a goal or obstacle kind for the contest's log line ("bubble" for 0); a
// number outside the kinds gives the number.
std::string challengeKindName(int kind);

}  // namespace game
