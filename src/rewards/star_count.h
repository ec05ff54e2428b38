#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "rewards/reward_tables.h"

namespace engine { class Text; }

namespace rewards {

class GiftsManager;

// The star jar: it fills with the main map's stars (levels 1 to the highest won) less the
// stars counted into jars opened before. A full jar (30) waits for its prize, which comes
// through the queue's "Get_giftlvl" row; the first full jar ever sets "WinStars" and asks
// for the jar's tutorial, and the next press on the map releases the prize.
class StarCount : public engine::Component {
public:
    static constexpr int kJarSize = 30;

    static StarCount* current() { return instance_.get(); }
    // Stars in the jar now, never below 0.
    static int starsInJar();
    // A full jar waits for its prize.
    static bool prizeWaiting();

    engine::Handle<engine::Text> playMoreLabel;  // "playMore ( N/30 )"
    engine::Handle<engine::Text> starsLabel;     // "N/30"
    engine::Handle<engine::Text> nameLabel;      // "starsJar"
    engine::Handle<engine::Text> rewardLabel;    // "rewardStar", shown once full
    // The map tutorials' star-jar tutorial; until they set it, each call is only counted.
    std::function<void()> showStarJarTutorial;
    int starJarTutorialCalls = 0;

    // Reads the jar and writes its labels and keys; a jar that has just become full is
    // marked, and the first one ever starts its tutorial.
    void refresh();
    // Grants the waiting prize and takes 30 stars out of the jar, in one frame; returns
    // what was granted (nothing when no prize waits).
    std::vector<RewardEntry> openPrize(GiftsManager& gifts);
    // The presentation of a jar prize was claimed.
    void prizeClaimed();

    void awake() override;
    void start() override;
    // A press anywhere while "WinStars" is 1 releases the jar's prize through the queue.
    void update() override;

private:
    void releasePrize();
    static inline engine::Handle<StarCount> instance_;
};

}  // namespace rewards
