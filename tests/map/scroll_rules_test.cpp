// Which half the wheel's angle asks for while scrolling, and what keeps the halves fitting
// the world in view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "map/scroll_rules.h"

namespace {

using map::scroll::backwardExchange;
using map::scroll::forwardExchange;
using map::scroll::HalvesWorn;
using map::scroll::WheelCounts;
using map::scroll::worldFit;

const WheelCounts kDefaults{};

std::string asked(const std::optional<map::scroll::HalfAsked>& half) {
    if (!half) return "-";
    return std::string(half->first ? "1:" : "2:") + half->name;
}

TEST(ScrollExchange, EachWindowAsksForItsLooksHalvesAndNothingBetween) {
    struct Case {
        float angle;
        const char* forward;
        const char* backward;
    };
    const Case cases[] = {
        {100.0f, "-", "-"},
        {141.0f, "1:World03", "1:World01"},  // forward 140-190, backward 110-160
        {189.0f, "1:World03", "-"},
        {111.0f, "-", "1:World01"},
        {140.0f, "-", "1:World01"},          // the ends are outside
        {190.0f, "-", "-"},
        {311.0f, "-", "2:World02"},          // backward 310-360
        {341.0f, "2:World04", "2:World02"},  // forward 340-390
        {389.0f, "2:World04", "-"},
        {360.0f, "2:World04", "-"},
        // The next window, 362 degrees on: look 1.
        {141.0f + 362.0f, "1:World05", "1:World03"},
        {341.0f + 362.0f, "2:World06", "2:World04"},
        // Windows 15 and 31 ask for halves 33 and 34, 16 starts the looks again.
        {150.0f + 362.0f * 15, "1:World33", "1:World31"},
        {350.0f + 362.0f * 15, "2:World34", "2:World32"},
        {150.0f + 362.0f * 31, "1:World33", "1:World31"},
        {350.0f + 362.0f * 31, "2:World34", "2:World32"},
        {150.0f + 362.0f * 16, "1:World03", "1:World01"},
        // The end mark covers windows 45 and 46 only; second halves are unaffected.
        {150.0f + 362.0f * 44, "1:World27", "1:World25"},
        {150.0f + 362.0f * 45, "1:WorldEnd", "1:World27"},
        {350.0f + 362.0f * 45, "2:World30", "2:World28"},
        {150.0f + 362.0f * 46, "1:WorldEnd", "1:World29"},
        {150.0f + 362.0f * 47, "-", "-"},  // past the last window
        {-20.0f, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(asked(forwardExchange(c.angle, kDefaults)), c.forward);
        EXPECT_EQ(asked(backwardExchange(c.angle, kDefaults)), c.backward);
    }
}

TEST(ScrollExchange, NoNumberOrNoLooksAsksForNothing) {
    WheelCounts noLooks;
    noLooks.playableWorlds = 0;
    for (const float angle : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(forwardExchange(angle, kDefaults));
        EXPECT_FALSE(backwardExchange(angle, kDefaults));
    }
    EXPECT_FALSE(forwardExchange(160.0f, noLooks));
    EXPECT_FALSE(backwardExchange(160.0f, noLooks));
}

struct FitCase {
    const char* name;
    int world;
    float grade;
    HalvesWorn worn;
    const char* first;   // "-" when kept
    const char* second;
    const char* last;
};

std::string orDash(const std::optional<std::string>& s) { return s.value_or("-"); }

TEST(ScrollWorldFit, TheHalvesFitTheWorldInViewWithTheirExceptions) {
    const FitCase cases[] = {
        {"world 0 worn right", 0, 100.0f, {1, 2, false, "World02(Clone)"}, "-", "-", "-"},
        {"world 2 wearing world 0's", 2, 700.0f, {1, 2, false, "World02(Clone)"}, "World05", "World06", "-"},
        // The next world's first half is kept past the 90-degree mark (90 + 362 w), not before.
        {"next first past the mark", 1, 453.0f, {5, 4, false, "World04(Clone)"}, "-", "-", "-"},
        {"next first before the mark", 1, 451.0f, {5, 4, false, "World04(Clone)"}, "World03", "-", "-"},
        // The previous world's second half is kept from 150 degrees before the mark.
        {"previous second early", 1, 303.0f, {3, 2, false, "World02(Clone)"}, "-", "-", "-"},
        {"previous second too early", 1, 301.0f, {3, 2, false, "World02(Clone)"}, "-", "World04", "-"},
        // The last look (world 15: halves 31, 32) may be followed by the first look's first half.
        {"last look then the first", 15, 5500.0f, {1, 32, false, "World32(Clone)"}, "-", "-", "-"},
        {"first half elsewhere", 14, 5200.0f, {1, 30, false, "World30(Clone)"}, "World29", "-", "-"},
        // A copy whose name carries no number is replaced.
        {"unreadable names", 0, 100.0f, {std::nullopt, std::nullopt, false, "Wheel(Clone)"}, "World01", "World02", "-"},
        // The end's copy: replaced before the last world's mark or in another world.
        {"end before the mark", 45, 16300.0f, {std::nullopt, 2, true, "World02(Clone)"}, "World27", "World28", "-"},
        {"end in another world", 44, 16300.0f, {std::nullopt, 2, true, "World02(Clone)"}, "World25", "World26", "-"},
        // Past the last world's mark the end stays and the second becomes half 28.
        {"end past the mark", 45, 16400.0f, {std::nullopt, 2, true, "World02(Clone)"}, "-", "-", "World28"},
        {"end past the mark, 28 worn", 45, 16400.0f, {std::nullopt, 28, true, "World28(Clone)"}, "-", "-", "-"},
        // Outside the map's worlds nothing is asked.
        {"no world", 46, 16600.0f, {1, 2, false, "World02(Clone)"}, "-", "-", "-"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const map::scroll::Fit fit = worldFit(c.world, c.grade, c.worn, kDefaults);
        EXPECT_EQ(orDash(fit.first), c.first);
        EXPECT_EQ(orDash(fit.second), c.second);
        EXPECT_EQ(orDash(fit.lastWorldSecond), c.last);
    }
}

}  // namespace
