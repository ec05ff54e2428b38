/*
 * Loading an achievement array by its key pads it to 52 entries and saves the result, while a
 * longer stored array passes through unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "save/prefs_x.h"
#include "support/engine_fixture.h"
#include "text/achievement_table.h"

namespace {

class AchievementStoreTest : public testing_support::EngineTest {};

TEST_F(AchievementStoreTest, ShortStoredArrayIsPaddedAndWrittenBack) {
    const std::vector<int> stored{5, 0, 2};
    save::PrefsX::setIntArray(text::kAchievementProgressKey, stored);
    auto values = text::loadAchievementArray(text::kAchievementProgressKey);
    ASSERT_EQ(values.size(), 52u);
    EXPECT_EQ(values[0], 5);
    EXPECT_EQ(values[2], 2);
    EXPECT_EQ(values[51], 0);
    // Reading the key again without the loader proves that the padded array was stored, not only
    // returned.
    EXPECT_EQ(save::PrefsX::getIntArray(text::kAchievementProgressKey), values);
}

TEST_F(AchievementStoreTest, MissingArrayIsCreatedLongerOneKeptWhole) {
    auto claims = text::loadAchievementArray(text::kAchievementClaimKey);
    EXPECT_EQ(claims, std::vector<int>(52, 0));
    EXPECT_EQ(save::PrefsX::getIntArray(text::kAchievementClaimKey).size(), 52u);
    // Sixty entries are eight more than the 52 achievements; neither the returned array nor the
    // stored one may lose them.
    const std::vector<int> longer(60, 1);
    save::PrefsX::setIntArray(text::kAchievementProgressKey, longer);
    EXPECT_EQ(text::loadAchievementArray(text::kAchievementProgressKey), longer);
    EXPECT_EQ(save::PrefsX::getIntArray(text::kAchievementProgressKey), longer);
}

}  // namespace
