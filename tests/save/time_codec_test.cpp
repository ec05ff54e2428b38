/*
 * Checks that TimeCodec writes dates as text and reads them back unchanged even where the process
 * locale uses a decimal comma, and that malformed text gives nullopt instead of a wrong date. It
 * also checks DayStamp, which turns a date into one number made of the year and the day of the
 * year. The locale tests change process-wide state, which their fixture puts back.
 */
#include "save/time_codec.h"

#include <clocale>
#include <locale>

#include "save/day_stamp.h"
#include "support/engine_fixture.h"

namespace {

using engine::DateTime;
using save::TimeCodec;

// Runs the test body under a German locale (decimal comma), restoring the previous one.
class GermanLocaleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Kept as a std::string, because the buffer behind the returned pointer may be overwritten
        // by the next setlocale call.
        previousC_ = std::setlocale(LC_ALL, nullptr);
        const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
        ASSERT_NE(set, nullptr) << "the German locale de_DE.UTF-8 is not installed (package locales-all)";
        try {
            previousCpp_ = std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error& error) {
            FAIL() << "cannot set the C++ German locale: " << error.what();
        }
        char buffer[16];
        // Proves that the comma is really in use; otherwise the tests could pass without
        // exercising the locale at all.
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        ASSERT_STREQ(buffer, "1,5") << "the German locale is not in effect";
    }
    void TearDown() override {
        // Setting a named C++ locale also changes the C locale, so the C one is restored last.
        std::locale::global(previousCpp_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }

    std::string previousC_;
    std::locale previousCpp_;
};

// The 250 milliseconds are a quarter second, which a double holds exactly, so the seconds form can
// round-trip without rounding.
const DateTime kSample{2026, 12, 27, 19, 45, 12, 250};

TEST_F(GermanLocaleTest, EveryTimeEncodingRoundTrips) {
    EXPECT_EQ(TimeCodec::parseTicksText(TimeCodec::ticksText(kSample)), kSample);
    EXPECT_EQ(TimeCodec::parseEncodedText(TimeCodec::encodedText(kSample)), kSample);
    EXPECT_EQ(TimeCodec::parseSecondsText(TimeCodec::secondsText(kSample)), kSample);
    DateTime whole = kSample;
    // The date-time text ends at whole seconds, so a fraction could not come back.
    whole.millisecond = 0;
    EXPECT_EQ(TimeCodec::parseDateTimeText(TimeCodec::dateTimeText(whole)), whole);
    TimeCodec::setTicks("sampleSetTime", kSample);
    EXPECT_EQ(TimeCodec::getTicks("sampleSetTime"), kSample);
}

TEST_F(GermanLocaleTest, TextsUseNoLocaleCharacters) {
    EXPECT_EQ(TimeCodec::secondsText(63840000000.25), "63840000000.25");
    // Seconds count from midnight on 1 January of year 1, so one and a half seconds later is
    // "1.5".
    EXPECT_EQ(TimeCodec::secondsText(DateTime{1, 1, 1, 0, 0, 1, 500}), "1.5");
    EXPECT_EQ(TimeCodec::dateTimeText(kSample), "12/27/2026 19:45:12");
    // One day is 86,400 seconds of 10,000,000 ticks each, which makes 864,000,000,000.
    EXPECT_EQ(TimeCodec::ticksText(DateTime{1, 1, 2}), "864000000000");
    EXPECT_EQ(TimeCodec::parseSeconds("1,5"), std::nullopt);
    EXPECT_EQ(TimeCodec::parseSeconds("0"), 0.0);
    // A date written the way this locale writes it is still no queue date.
    EXPECT_EQ(TimeCodec::parseQueueDate("30.08.18"), std::nullopt);
    EXPECT_EQ(TimeCodec::parseQueueDate("10/12/18"), std::nullopt);
    EXPECT_EQ(TimeCodec::parseQueueDate("10,12,18"), (DateTime{2018, 10, 12}));
}

TEST(TimeCodecTest, RejectsMalformedTexts) {
    // The last text has twenty digits and is larger than any 64-bit integer.
    for (const char* text : {"", "abc", "12x", "-5", "99999999999999999999"}) {
        EXPECT_EQ(TimeCodec::parseTicksText(text), std::nullopt) << text;
        EXPECT_EQ(TimeCodec::parseSecondsText(text), std::nullopt) << text;
    }
    // In turn: empty, month 13, 30 February, missing leading zeros, and no time of day.
    for (const char* text : {"", "13/01/2026 00:00:00", "02/30/2026 00:00:00", "1/2/2026 00:00:00", "12/27/2026"}) {
        EXPECT_EQ(TimeCodec::parseDateTimeText(text), std::nullopt) << text;
    }
}

TEST(TimeCodecTest, QueueDatesAreTwoDigitMonthDayYearAtMidnight) {
    struct Case {
        const char* text;
        DateTime date;
    };
    // Two-digit years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s, with the turn between
    // 2029 and 1930.
    for (const Case& c : {Case{"08,30,18", {2018, 8, 30}}, Case{"01,01,00", {2000, 1, 1}},
                          Case{"12,31,29", {2029, 12, 31}}, Case{"01,01,30", {1930, 1, 1}},
                          Case{"02,29,96", {1996, 2, 29}}, Case{"06,15,99", {1999, 6, 15}}}) {
        EXPECT_EQ(TimeCodec::parseQueueDate(c.text), c.date) << c.text;
    }
    // Only the exact eight-character form counts. 02,29,18 fails because 2018 is no leap year,
    // while 02,29,96 above is valid.
    for (const char* text : {"", "8,30,18", "08,30,2018", "08/30/18", "08-30-18", " 08,30,18", "08,30,18 ", "13,01,18",
                             "02,29,18", "00,10,18", "04,31,18", "+8,30,18", "08,-3,18", "08,30,1x"}) {
        EXPECT_EQ(TimeCodec::parseQueueDate(text), std::nullopt) << text;
    }
}

TEST(DayStampTest, SameDateAYearLaterIsANewDay) {
    struct Case {
        DateTime date;
        int stamp;
    };
    // The stamp is year * 1000 + day of the year: 2026 * 1000 + 365 = 2026365. The leap year 2028
    // reaches 366.
    const std::vector<Case> cases = {
        {{2026, 12, 31}, 2026365}, {{2027, 1, 1}, 2027001}, {{2028, 12, 31}, 2028366}, {{2027, 12, 31}, 2027365}};
    for (const auto& c : cases) EXPECT_EQ(save::DayStamp::of(c.date), c.stamp);
    EXPECT_NE(save::DayStamp::of({2026, 12, 31}), save::DayStamp::of({2027, 1, 1}));
    EXPECT_NE(save::DayStamp::of({2026, 3, 5}), save::DayStamp::of({2027, 3, 5}));
}

TEST(DayStampTest, TodayFollowsTheWallClock) {
    engine::WallClock::setFixed({2026, 12, 31, 23, 59, 59});
    const int lastDay = save::DayStamp::today();
    // One second after 23:59:59 on 31 December crosses both the day and the year.
    engine::WallClock::advance(1.0);
    EXPECT_EQ(lastDay, 2026365);
    EXPECT_EQ(save::DayStamp::today(), 2027001);
    // The fixed clock is shared by the whole process and this test has no fixture to undo it.
    engine::WallClock::reset();
}

}  // namespace
