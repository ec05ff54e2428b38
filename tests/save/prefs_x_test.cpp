/*
 * Checks how PrefsX fits values into a store that holds only simple types. Integer arrays become
 * one base64 text with a tag byte in front, and 64-bit numbers are split over two integer keys
 * ending in _lowBits and _highBits. Most tests write and read back through PrefsX; others plant or
 * inspect the raw entries to fix the stored form.
 */
#include "save/prefs_x.h"

#include <limits>

#include "engine/prefs/prefs.h"
#include "save/pref_keys.h"
#include "support/engine_fixture.h"

namespace {

using save::PrefsX;

class PrefsXTest : public testing_support::EngineTest {};

TEST_F(PrefsXTest, IntArraysRoundTripThroughBase64) {
    // The empty array must come back empty, and 0x01020304 has four different bytes, so a mistake
    // in byte order would show.
    const std::vector<std::vector<int>> cases = {
        {}, {0}, {1, 2, 3}, {-1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0x01020304}};
    for (const auto& values : cases) {
        PrefsX::setIntArray("Achivements", values);
        EXPECT_EQ(PrefsX::getIntArray("Achivements"), values);
    }
    // The stored text: tag byte 1, then each value least significant byte first.
    PrefsX::setIntArray("Achivements", std::vector<int>{1, 256});
    // Nine bytes, 01, then 01 00 00 00, then 00 01 00 00, give twelve base64 characters without
    // padding. Existing saves depend on this layout.
    EXPECT_EQ(engine::prefs().getString("Achivements"), "AQEAAAAAAQAA");
    EXPECT_TRUE(PrefsX::getIntArray("missing").empty());
}

TEST_F(PrefsXTest, MalformedBlocksReadEmptyWithALogLine) {
    // The wrong-tag block has a valid length of 5 bytes, so only its tag can cause the refusal.
    // The next one has the right tag but 4 bytes, where one value needs 1 + 4 = 5.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not base64", "%%%%"},
        {"wrong tag", "AgEAAAA="},          // 02 01 00 00 00
        {"length not 1 + 4n", "AQEAAA=="},  // 01 01 00 00
        {"empty block", ""},
    };
    for (const auto& [name, text] : cases) {
        engine::prefs().setString("AchivementsClaim", text);
        EXPECT_TRUE(PrefsX::getIntArray("AchivementsClaim").empty()) << name;
        EXPECT_TRUE(log_.contains("\"AchivementsClaim\" is malformed")) << name;
    }
}

TEST_F(PrefsXTest, ShortArraysArePaddedAndWrittenBackNeverTruncated) {
    PrefsX::setIntArray("Achivements", std::vector<int>{4, 5});
    EXPECT_EQ(PrefsX::getIntArrayPadded("Achivements", 4), (std::vector<int>{4, 5, 0, 0}));
    // The padded array was written back by the read before, so a plain read now returns four
    // values.
    EXPECT_EQ(PrefsX::getIntArray("Achivements"), (std::vector<int>{4, 5, 0, 0}));
    // Asking for fewer values than are stored returns all of them; the length is a minimum, not a
    // limit.
    EXPECT_EQ(PrefsX::getIntArrayPadded("Achivements", 2), (std::vector<int>{4, 5, 0, 0}));
    // A missing key is padded from nothing to three zeros and stored as well.
    EXPECT_EQ(PrefsX::getIntArrayPadded("AchivementsClaim", 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(save::keys::AchivementsClaim.get(), (std::vector<int>{0, 0, 0}));
}

TEST_F(PrefsXTest, SixtyFourBitValuesRoundTrip) {
    // The values cover both halves in use, all bits set and both ends of the range. A low half
    // with bit 31 set goes wrong if it is sign-extended when the halves are joined.
    const std::vector<std::int64_t> cases = {0,
                                             1,
                                             0x80000000LL,  // bit 31 of the low half set
                                             638'400'000'012'345'678LL,
                                             0x7FFF'FFFF'FFFF'FFFFLL,
                                             -1,
                                             std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t value : cases) {
        PrefsX::setLong("RowPowerUpByTimeStart", value);
        EXPECT_EQ(PrefsX::getLong("RowPowerUpByTimeStart"), value);
    }
    EXPECT_EQ(save::keys::itemByTimeStart.key("Row"), "RowByTimeStart");
}

TEST_F(PrefsXTest, AMissingHalfReadsAsTheOtherAlone) {
    engine::prefs().setInt("k_lowBits", static_cast<int>(0x80000001u));
    // The low half is stored as a negative int but must be read as unsigned; otherwise the upper
    // 32 bits would fill with ones and the result would be negative.
    EXPECT_EQ(PrefsX::getLong("k"), 0x80000001LL);
    engine::prefs().deleteKey("k_lowBits");
    engine::prefs().setInt("k_highBits", 2);
    EXPECT_EQ(PrefsX::getLong("k"), 2LL << 32);
    engine::prefs().deleteKey("k_highBits");
    // The caller's default is used once both halves are gone; in the two reads above one half was
    // enough to give a value.
    EXPECT_EQ(PrefsX::getLong("k", 77), 77);
}

}  // namespace
