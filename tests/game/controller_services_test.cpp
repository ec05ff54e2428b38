/*
 * Checks the services the game controller offers outside play itself: daily limits, timed
 * unlimited power-ups, gift choice, the purchase cool-down, sharing a picture and emptying the
 * cache. The fixture pins the calendar clock and boots the game. A test then writes preferences or
 * controller fields directly, asks the controller, and moves time on. Days and timed items follow
 * engine::WallClock, while the cool-down and the share delay are waited out with runFor. The
 * screen ratio test at the end calls a static function and needs no booted game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "engine/core/paths.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/render/frame_capture.h"
#include "powerups/items_by_time.h"
#include "rewards/screen_shoot.h"
#include "save/prefs_x.h"

namespace game_tests {
namespace {

using rewards::TypeOfPresent;

class ControllerServices : public ControllerTest {
protected:
    void SetUp() override {
        // The date is pinned before boot() so that code reading the clock while booting sees it
        // too. 2026 is not a leap year, so 10 April is day 31 + 28 + 31 + 10 = 100.
        engine::WallClock::setFixed({2026, 4, 10, 12, 0, 0});  // day 100
        boot();
    }
};

TEST_F(ControllerServices, SixRewardedSharesADayThenTheNextDayAgain) {
    int granted = 0;
    // The cap of 10 ends the loop even if the limit never closes; the test then fails with 10
    // instead of hanging.
    while (controller().isValidShareReward() && granted < 10) {
        controller().saveShareReward();
        ++granted;
    }
    EXPECT_EQ(granted, 6);
    // The counter starts at 0 with the first share of a day, so the sixth leaves 5. The first
    // share of the next day puts it back to 0, as the last check shows.
    EXPECT_EQ(engine::prefs().getInt("ShareNumber"), 5);
    engine::WallClock::advance(24 * 3600);
    EXPECT_TRUE(controller().isValidShareReward());
    controller().saveShareReward();
    EXPECT_EQ(engine::prefs().getInt("ShareNumber"), 0);
}

TEST_F(ControllerServices, ADailyLimitIsFreeAgainOnTheSameDayOfTheNextYear) {
    controller().saveExtraMove();
    controller().saveSecondVideoDay();
    EXPECT_FALSE(controller().isValidExtraMove());
    EXPECT_FALSE(controller().isValidSecondVideoRoulette());
    // Both years give day number 100, so a limit that compared only the day of the year would
    // still refuse here. The year has to count as well.
    engine::WallClock::setFixed({2027, 4, 10, 12, 0, 0});  // day 100 of the next year
    EXPECT_TRUE(controller().isValidExtraMove());
    EXPECT_TRUE(controller().isValidSecondVideoRoulette());
}

TEST_F(ControllerServices, FlashSaleOnceADayForTwentyFourCoinsOrFewer) {
    // 25 is the smallest balance that is refused and 24 the largest that is accepted.
    engine::prefs().setInt("coins", 25);
    EXPECT_FALSE(controller().isValidFlashSale());
    engine::prefs().setInt("coins", 24);
    EXPECT_TRUE(controller().isValidFlashSale());
    // Asking twice shows that the check does not use up the sale; only saveFlashSale() closes it
    // for the day.
    EXPECT_TRUE(controller().isValidFlashSale());
    controller().saveFlashSale();
    EXPECT_FALSE(controller().isValidFlashSale());
}

TEST_F(ControllerServices, DailyCountersOfOtherDaysReadZero) {
    // The counts are stored without a matching day, so the getters must return 0 and not the
    // stored 4 and 2.
    engine::prefs().setInt("LevelsPlayedToday", 4);
    engine::prefs().setInt("VideosPlayedToday", 2);
    EXPECT_EQ(controller().getLevelsPlayedToday(), 0);
    EXPECT_EQ(controller().getVideosPlayedToday(), 0);
    controller().saveExtraMove();
    // saveExtraMove() has just stored today's mark, and copying it into LevelDay makes the level
    // count belong to today. The test thus needs no knowledge of how a day is written.
    engine::prefs().setInt("LevelDay", engine::prefs().getInt("ExtraMoveDay"));
    EXPECT_EQ(controller().getLevelsPlayedToday(), 4);
    // The purchase count is a lifetime total: it has no day beside it and is read back as stored.
    engine::prefs().setInt("KPI_purchases", 3);
    EXPECT_EQ(controller().getPurchasesCount(), 3);
}

TEST_F(ControllerServices, WorldOfALevel) {
    // A world holds 25 levels, numbered from 0 by (level - 1) / 25: level 25 gives 0, 26 gives 1,
    // 1150 gives 45. Level 1151 would give 46, which is out of range and falls back to 0, as do
    // zero and negative levels.
    const std::pair<int, int> cases[] = {{1, 0}, {25, 0}, {26, 1}, {1150, 45}, {1151, 0}, {0, 0}, {-3, 0}};
    for (const auto& [level, world] : cases) EXPECT_EQ(controller().GetWorldNumber(level), world) << level;
}

TEST_F(ControllerServices, TutorialPowerUpsOnlyOnTheNewestTutorialLevel) {
    struct Case {
        int level, maxLevel;
        bool available;
    };
    // {9, 11} is a tutorial level replayed after the player has moved on, and {10, 10} is the
    // newest level but not a tutorial one. Both are refused.
    const Case cases[] = {{9, 9, true}, {9, 11, false}, {13, 13, true}, {21, 21, true}, {10, 10, false}};
    for (const Case& c : cases) {
        controller().level = c.level;
        controller().maxLevel = c.maxLevel;
        EXPECT_EQ(controller().tutorialPUAvailable(), c.available) << c.level << "/" << c.maxLevel;
    }
}

TEST_F(ControllerServices, PowerUpTests) {
    EXPECT_FALSE(controller().powerUps());
    EXPECT_FALSE(controller().infinitePUAvailable());
    EXPECT_FALSE(controller().boosterAvailable());
    // One flag from each group is enough to turn that group's check true.
    controller().executeColPU = true;
    controller().InfiniteTNTOnLevel = true;
    controller().initialBooster2 = true;
    EXPECT_TRUE(controller().powerUps());
    EXPECT_TRUE(controller().infinitePUAvailable());
    EXPECT_TRUE(controller().boosterAvailable());
    controller().executeOneTile = controller().executeAllTiles = true;
    controller().resetPowerUps();
    EXPECT_FALSE(controller().executeOneTile);
    EXPECT_FALSE(controller().executeAllTiles);
}

TEST_F(ControllerServices, GiftKindsNotOfferedYet) {
    const std::vector<TypeOfPresent> none;
    std::set<TypeOfPresent> seen;
    // If the seven kinds are equally likely, 200 draws miss a given one with a chance of
    // (6/7)^200, about 4 in 10^14, so the comparison of the full set is dependable.
    for (int i = 0; i < 200; ++i) seen.insert(controller().returnRandNonAvailableInfinitePOW(none));
    const std::set<TypeOfPresent> kinds = {TypeOfPresent::Varita, TypeOfPresent::FlechasBombas, TypeOfPresent::Taladro,
                                           TypeOfPresent::Avion,  TypeOfPresent::TNT,           TypeOfPresent::Escudo,
                                           TypeOfPresent::Unicornio};
    EXPECT_EQ(seen, kinds);
    const std::vector<TypeOfPresent> allButTnt = {TypeOfPresent::Varita, TypeOfPresent::FlechasBombas,
                                                  TypeOfPresent::Taladro, TypeOfPresent::Avion,
                                                  TypeOfPresent::Escudo, TypeOfPresent::Unicornio};
    // With a single kind left the random choice is forced, so one call is enough. Once that kind
    // is listed too, the answer falls back to VidasInfinitas.
    EXPECT_EQ(controller().returnRandNonAvailableInfinitePOW(allButTnt), TypeOfPresent::TNT);
    std::vector<TypeOfPresent> all = allButTnt;
    all.push_back(TypeOfPresent::TNT);
    EXPECT_EQ(controller().returnRandNonAvailableInfinitePOW(all), TypeOfPresent::VidasInfinitas);
}

TEST_F(ControllerServices, TimedUnlimitedPowerUpsRunTwoMinutes) {
    EXPECT_EQ(controller().returnNextNonAvailableInfinitePOW(), TypeOfPresent::Varita);
    controller().registerInfinitePowerUps();
    controller().registerInfiniteBoosters();
    EXPECT_FALSE(powerups::ItemsByTime::isItemAvailable("BlockPowerUp"));  // not in its first second
    engine::WallClock::advance(2);
    EXPECT_TRUE(powerups::ItemsByTime::isItemAvailable("ColorPowerUp"));
    // The two register calls together cover the seven kinds, so the search that began with Varita
    // finds none free and gives the fallback.
    EXPECT_EQ(controller().returnNextNonAvailableInfinitePOW(), TypeOfPresent::VidasInfinitas);
    // 2 + 119 = 121 seconds since registration, one past the 120 second duration.
    engine::WallClock::advance(119);
    EXPECT_FALSE(powerups::ItemsByTime::isItemAvailable("NumberArrowPowers"));
}

TEST_F(ControllerServices, StoredStartTimesAtTheRangeEndsReadAsExpired) {
    // An edited or ancient file can hold any 64-bit start; none of them may overflow.
    const std::int64_t starts[] = {INT64_MIN, INT64_MIN + 1, -1, 0, INT64_MAX};
    // The extremes break plain arithmetic: a positive current time minus INT64_MIN does not fit in
    // 64 bits, and neither does INT64_MAX plus the duration of 120.
    for (const std::int64_t start : starts) {
        save::PrefsX::setLong("ColorPowerUpByTimeStart", start);
        engine::prefs().setInt("ColorPowerUpByTimeDuration", 120);
        EXPECT_FALSE(powerups::ItemsByTime::isItemAvailable("ColorPowerUp")) << start;
    }
}

TEST_F(ControllerServices, PurchaseReportsCoolDownForASecond) {
    controller().startPurchaseCoolDown();
    // The flag means that the wait is over, not that it is running: false at 0.9 s and true at 1.1
    // s.
    EXPECT_FALSE(controller().purchaseCoolDown);
    runFor(0.9);
    EXPECT_FALSE(controller().purchaseCoolDown);
    runFor(0.2);
    EXPECT_TRUE(controller().purchaseCoolDown);
}

TEST_F(ControllerServices, ShareTakesThePictureThenSharesItASecondLater) {
    writeLevel("td1 - 1", {});
    controller().level = 1;
    controller().typeGameplay = game::GameControll::gamplayType::Defend;
    load("Conquer1");
    ASSERT_TRUE(controller().cameraControll->mainScreenShoot);
    const std::filesystem::path file = engine::Paths::cacheDir() / "shared img.png";
    std::vector<std::filesystem::path> written;
    // The writer only records the path and reports success, so no picture reaches the disk. It
    // holds written by reference, so the vector must be alive whenever a picture is written.
    engine::FrameCapture::setFileWriter(
        [&written](const std::filesystem::path& to, const engine::CapturedFrame&, std::string&) {
            written.push_back(to);
            return true;
        });
    controller().ScreenShootShareProcess(0.0f);
    // The share is counted for achievements at once, before a picture exists.
    EXPECT_EQ(db().achievementRequests.shares, 1);
    runFor(0.1);
    ASSERT_TRUE(engine::FrameCapture::requested()) << "the picture of the next frame is asked for";
    // The test plays the renderer's part: a frame of 2 x 1 pixels with 4 bytes each, hence 8
    // bytes. The one second delay is measured from here: nothing at 0.5 s, one file at 1.1 s.
    engine::FrameCapture::deliver({2, 1, std::vector<std::uint8_t>(8, 255)});
    runFor(0.5);
    EXPECT_TRUE(written.empty()) << "shared a second after the picture";
    runFor(0.6);
    EXPECT_EQ(written, std::vector<std::filesystem::path>{file});
}

TEST_F(ControllerServices, ClearCacheEmptiesOnlyTheCacheFolder) {
    namespace fs = std::filesystem;
    const fs::path cache = engine::Paths::cacheDir();
    // Nested folders make sure the clearing goes down the whole tree, while keep.txt lies outside
    // it and has to survive.
    fs::create_directories(cache / "sub" / "deeper");
    std::ofstream(cache / "shared img.png") << "png";
    std::ofstream(cache / "sub" / "deeper" / "x") << "x";
    std::ofstream(engine::Paths::dataDir() / "keep.txt") << "keep";
    controller().ClearCache();
    EXPECT_TRUE(fs::exists(cache));
    EXPECT_TRUE(fs::is_empty(cache));
    EXPECT_TRUE(fs::exists(engine::Paths::dataDir() / "keep.txt"));
    controller().ClearCache();  // an empty folder: nothing happens
}

TEST(ExtraLargeDevice, TallScreensByTheirRatio) {
    struct Case {
        int width, height;
        bool tall;
        float margin;
    };
    // 1920 / 1080 and 1280 / 720 are both about 1.78 and not tall; 2160 / 1080 is 2.0 and tall,
    // with the same margin in either orientation. A size of 0 x 0 has no ratio and must give
    // false.
    const Case cases[] = {{1080, 1920, false, 0.0f}, {1080, 2160, true, 194.4f}, {2160, 1080, true, 194.4f},
                          {1280, 720, false, 0.0f},  {0, 0, false, 0.0f}};
    for (const Case& c : cases) {
        // Starting at -1 shows that the function writes a margin of 0 for ordinary screens too and
        // does not leave the output untouched.
        float margin = -1.0f;
        EXPECT_EQ(game::GameControll::isExtraLargeScreen(c.width, c.height, &margin), c.tall) << c.width << "x" << c.height;
        EXPECT_NEAR(margin, c.margin, 0.01f);
    }
}

}  // namespace
}  // namespace game_tests
