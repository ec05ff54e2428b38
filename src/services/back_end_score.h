#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace services {

// The back end's score statistics (object "BackEndScore" of a level scene). Nothing is
// written unless the player is logged in with the social network and the back end; this
// build has no live back end, so the statistics written are kept here.
class BackEndScore : public engine::Component {
public:
    struct Statistic {
        std::string name;
        int value = 0;
        int version = 0;
    };

    bool loggedIn = false;
    int specialEventVersion = 0;
    std::vector<Statistic> written;

    // "lvl_" + the level's four-digit slot.
    static std::string levelStatistic(int level);
    void SubmitScore(int level, int score);
    // "lvl_se_" + the level, with the event's statistic version.
    void SubmitScoreTournament(int level, int score);
    // The statistic "levels".
    void SubmitMaxLevel(int maxlevel);

    bool wantsUpdate() const override { return false; }

private:
    void write(std::string name, int value, int version);
};

}  // namespace services
