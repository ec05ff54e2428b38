/*
 * Checks how powerCombo turns the power-ups gathered by one tap into a numeric code and a target
 * colour. codeOf builds the members from bare kind numbers for the tests that look only at the
 * code, while the colour and empty-list tests call powerCombo directly. Order matters: the tapped
 * power-up stands first in each list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "powerups/power_up_combo.h"

namespace {

using powerups::ComboMember;
using powerups::powerCombo;

std::string kinds(const std::vector<int>& types) {
    std::string s;
    for (int t : types) s += std::to_string(t);
    return s;
}

// The tapped power-up first, then the touching ones in the order the tap gathers them.
int codeOf(const std::vector<int>& types) {
    std::vector<ComboMember> members;
    // The colour is 0 for each member because the tests using this helper read only the code.
    for (int t : types) members.push_back({t, 0});
    return powerCombo(members).code;
}

TEST(PowerCombo, EveryPairOfKindsInBothOrders) {
    struct Case {
        std::vector<int> tappedFirst;
        int code;
    };
    // The tens digit is the higher kind of the pair. Swapping a pair changes the code only for the
    // two arrows: {1, 2} gives 21, but {2, 1} gives 22.
    const Case table[] = {
        {{1, 1}, 11}, {{1, 2}, 21}, {{2, 1}, 22}, {{2, 2}, 22}, {{1, 3}, 31}, {{3, 1}, 31},
        {{2, 3}, 32}, {{3, 2}, 32}, {{3, 3}, 33}, {{1, 4}, 41}, {{4, 1}, 41}, {{2, 4}, 42},
        {{4, 2}, 42}, {{3, 4}, 43}, {{4, 3}, 43}, {{4, 4}, 44},
    };
    for (const Case& c : table) EXPECT_EQ(codeOf(c.tappedFirst), c.code) << kinds(c.tappedFirst);
}

TEST(PowerCombo, ThreeKindsCountOnlyTheHighestAndOneOtherByTheirOrder) {
    EXPECT_EQ(codeOf({1, 4, 3}), 41) << "tapped arrow, then colour, then bomb";
    EXPECT_EQ(codeOf({3, 4, 1}), 43) << "tapped bomb, then colour, then arrow";
    EXPECT_EQ(codeOf({1, 3, 3}), 31) << "two bombs with the arrow tapped";
    EXPECT_EQ(codeOf({3, 3, 1}), 33) << "two bombs with a bomb tapped";
    // The tapped bomb pairs with the later bomb, so the arrow between them leaves no trace in the
    // code.
    EXPECT_EQ(codeOf({3, 1, 3}), 33);
    EXPECT_EQ(codeOf({2, 1, 1, 1}), 22) << "a vertical arrow tapped among horizontal ones";
    EXPECT_EQ(codeOf({1, 2, 2}), 21);
}

TEST(PowerCombo, TheTargetColourIsThatOfTheLastPowerUpOfTheHighestKind) {
    EXPECT_EQ(powerCombo({{4, 2}, {4, 5}}).targetColor, 5) << "two colour power-ups: the later one";
    EXPECT_EQ(powerCombo({{4, 5}, {4, 2}}).targetColor, 2);
    EXPECT_EQ(powerCombo({{4, 3}, {1, 1}}).targetColor, 3) << "the colour power-up's, not the arrow's";
    EXPECT_EQ(powerCombo({{1, 1}, {4, 3}, {3, 6}}).targetColor, 3);
    const powerups::Combo lone = powerCombo({{3, 6}});
    // A lone power-up has no partner, so the code is its kind alone, a single digit.
    EXPECT_EQ(lone.code, 3);
    EXPECT_TRUE(lone.hasTarget);
    EXPECT_EQ(lone.targetColor, 6);
}

TEST(PowerCombo, NoPowerUpGivesNoCodeAndNoTarget) {
    const powerups::Combo none = powerCombo({});
    EXPECT_EQ(none.code, 0);
    EXPECT_FALSE(none.hasTarget);
}

}  // namespace
