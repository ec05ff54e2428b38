/*
 * Pure rules that turn the wheel's angle into half-model names. The two exchange functions scan a
 * row of repeating windows and return the first hit, while worldFit compares what the wheel wears
 * with the world in view and names only the halves to replace. An empty result means leave the
 * wheel alone.
 */
#include "map/scroll_rules.h"

#include <cmath>

#include "map/world_names.h"

namespace map::scroll {
namespace {

constexpr float kWindowStep = 362.0f;
constexpr float kForwardWindowEnd = 390.0f;
constexpr float kBackwardWindowEnd = 360.0f;
constexpr float kFirstFrom = 250.0f;  // the first half's stretch: 250 to 200 degrees before the end
constexpr float kFirstTo = 200.0f;
constexpr float kSecondFrom = 50.0f;  // the second half's: the last 50 degrees
constexpr float kWorldMark = 90.0f;   // a world's 90-degree mark, at 90 + 362 w
constexpr float kEarlyInWorld = 150.0f;

// Both bounds are exclusive: with end 390, the first half's stretch is 140 to 190 and the second's
// 340 to 390, edges left out.
bool inside(float angle, float end, float from, float to) { return end - from < angle && angle < end - to; }

// Guards the modulo by playableWorlds against zero and rejects angles that are not finite.
bool usable(float angle, const WheelCounts& counts) {
    return std::isfinite(angle) && counts.playableWorlds > 0 && counts.worldsParts > 0;
}

}  // namespace

std::optional<HalfAsked> forwardExchange(float angle, const WheelCounts& counts) {
    if (!usable(angle, counts)) return std::nullopt;
    bool endMark = false;
    for (int j = 0; j <= counts.worldsParts; ++j) {
        const float end = kForwardWindowEnd + kWindowStep * static_cast<float>(j);
        const int look = j % counts.playableWorlds;
        if (inside(angle, end, kFirstFrom, kFirstTo)) {
            return HalfAsked{true, endMark ? std::string(kWorldEnd) : halfModelName(2 * look + 3)};
        }
        if (inside(angle, end, kSecondFrom, 0.0f)) return HalfAsked{false, halfModelName(2 * look + 4)};
        // Set after window j was tested, so it acts from the next one: with 46 parts it is set at
        // j 44, and windows 45 and 46 ask for "WorldEnd" as their first half. Second halves ignore
        // it.
        if (j + 2 == counts.worldsParts) endMark = true;
    }
    return std::nullopt;
}

std::optional<HalfAsked> backwardExchange(float angle, const WheelCounts& counts) {
    if (!usable(angle, counts)) return std::nullopt;
    for (int j = 0; j <= counts.worldsParts; ++j) {
        // Window 0 asks for half 1 between 110 and 160 degrees and half 2 between 310 and 360.
        const float end = kBackwardWindowEnd + kWindowStep * static_cast<float>(j);
        const int look = j % counts.playableWorlds;
        if (inside(angle, end, kFirstFrom, kFirstTo)) return HalfAsked{true, halfModelName(2 * look + 1)};
        if (inside(angle, end, kSecondFrom, 0.0f)) return HalfAsked{false, halfModelName(2 * look + 2)};
    }
    return std::nullopt;
}

Fit worldFit(int worldNumber, float grade, const HalvesWorn& worn, const WheelCounts& counts) {
    Fit fit;
    const int parts = counts.worldsParts;
    if (worldNumber < 0 || worldNumber >= parts || counts.playableWorlds <= 0 || !std::isfinite(grade)) return fit;
    // World 1 wants halves 3 and 4, and its mark lies at 452 degrees.
    const int m = 2 * (worldNumber % counts.playableWorlds) + 1;
    const int g = m + 1;
    const float off = kWorldMark + kWindowStep * static_cast<float>(worldNumber);
    if (!worn.firstIsWorldEnd) {
        const bool firstFits = worn.first == m ||
                               (worn.first == g + 1 && off < grade) ||          // the next world's, past the mark
                               (worn.first == 1 && g == parts - counts.repeatControl);  // the last look, then the first
        if (!firstFits) fit.first = halfModelName(m);
        // Early in a world the previous second half may still hang: for world 1, half 2 is
        // accepted above 302 degrees.
        const bool secondFits = worn.second == g || (worn.second == m - 1 && off - kEarlyInWorld < grade);
        if (!secondFits) fit.second = halfModelName(g);
        return fit;
    }
    // The end's copy belongs only to the last world past its mark (world 45, from 16380 degrees);
    // elsewhere both halves are put back.
    if (worldNumber != parts - 1 || grade < off) {
        fit.first = halfModelName(m);
        fit.second = halfModelName(g);
        return fit;
    }
    const std::string lastSecond = "World" + counts.lastWorldPart;
    if (worn.secondName != lastSecond + "(Clone)") fit.lastWorldSecond = lastSecond;
    return fit;
}

}  // namespace map::scroll
