#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace shell {

// Keeps the moment of the first start ever and of this start in the preferences, and
// measures the time since named marks ("<mark>SetTime"). Times are 100 ns ticks of the
// local clock since year 1, stored as decimal text; a stored text that is no whole
// number reads as absent (logged), so it is rewritten.
class timeControll : public engine::Component {
public:
    std::int64_t firstStartPlayTime = 0;
    std::int64_t actualStartPlayTime = 0;
    std::int64_t secondDivisor = 10'000'000;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // Now minus the mark's moment; 0 when the mark was never set. A clock set back
    // gives a negative count.
    std::int64_t getTicksFor(const std::string& objectName) const;
    std::int64_t getTicksSinceFirstGamePlay() const;
    void resetTicksFor(const std::string& objectName);
    void resetSecondsFor(const std::string& objectName) { resetTicksFor(objectName); }

    static std::int64_t nowTicks();
};

// Sets `timeAux` when the game gains focus: the seconds stored under "tiempoJuego" (an
// unparsable text counts as 0, logged) plus now in seconds since year 1. Nothing reads it.
class timeInBackground : public engine::Component {
public:
    double timeAux = 0.0;

    void onApplicationFocus(bool hasFocus) override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
