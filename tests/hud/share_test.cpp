#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/render/frame_capture.h"
#include "engine/ui/text.h"
#include "result_fixture.h"
#include "save/day_stamp.h"
#include "services/ad_mediation.h"

// The victory window's share: the +3 coins badge, its daily limit, the screenshot written
// into the cache folder, and the banner.
namespace {

namespace fs = std::filesystem;
using hud_tests::ResultTest;

class Share : public ResultTest {
protected:
    // A three-star win on the newest level, its window open with the share group.
    void winWithShare() {
        play({});
        engine::prefs().setInt("coins", 100);
        winningTap();
        ASSERT_TRUE(runUntil([&] { return huds().paused; }, 60.0)) << "no result window";
        runFor(1.0);  // the window has grown in
        ASSERT_TRUE(shown(huds().fbOptions));
    }
    int coins() { return engine::prefs().getInt("coins", -1); }
    int coinClips() { return played(sounds().coinSounds.front()); }
    void tapShare() {
        tapWidget("ShareButton");
        runFor(1.2);  // the picture, and a second later its share
    }
    // The front end's part in a window: the frame drawn, and a writer of picture files.
    void drawFrames() {
        engine::FrameCapture::setFileWriter([](const fs::path& file, const engine::CapturedFrame& frame, std::string& r_error) {
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(frame.rgba.data()), static_cast<std::streamsize>(frame.rgba.size()));
            if (!out) r_error = "the disk refused it";
            return static_cast<bool>(out);
        });
    }
    void drawOneFrame() {
        if (engine::FrameCapture::requested()) engine::FrameCapture::deliver({2, 2, std::vector<std::uint8_t>(16, 200)});
    }
    // Taps the share button and draws the frame it asks for.
    void tapShareInWindow() {
        tapWidget("ShareButton");
        step(1);
        drawOneFrame();
        runFor(1.2);
    }
    fs::path sharedFile() { return engine::Paths::cacheDir() / "shared img.png"; }
};

TEST_F(Share, TheBadgePaysThreeCoinsOncePerWindow) {
    winWithShare();
    ASSERT_TRUE(shown(huds().sharePlus)) << "three stars on level 10 show the badge";
    tapShare();
    EXPECT_EQ(coins(), 103);
    EXPECT_FALSE(shown(huds().sharePlus));
    EXPECT_EQ(coinClips(), 1);
    EXPECT_EQ(engine::prefs().getInt("ShareDay", 0), save::DayStamp::today());
    EXPECT_EQ(engine::prefs().getInt("ShareNumber", -1), 0) << "the day's first paid share";
    tapShare();
    EXPECT_EQ(coins(), 103) << "a second press in the same window pays nothing";
    EXPECT_EQ(coinClips(), 1);
    EXPECT_EQ(engine::prefs().getInt("ShareNumber", -1), 0);
}

TEST_F(Share, SixBadgesADayThenNoneUntilTheNextDay) {
    winWithShare();
    // Each three-star count of the controller offers the badge while the day allows it.
    int paid = 0;
    for (int i = 0; i < 7; ++i) {
        controller().calcStars();
        if (shown(huds().sharePlus)) ++paid;
        tapShare();
    }
    EXPECT_EQ(paid, 6);
    EXPECT_EQ(coins(), 100 + 6 * 3);
    EXPECT_EQ(engine::prefs().getInt("ShareNumber", -1), 5);
    controller().calcStars();
    EXPECT_FALSE(shown(huds().sharePlus)) << "none after six";

    engine::WallClock::advance(24 * 3600.0);
    controller().calcStars();
    ASSERT_TRUE(shown(huds().sharePlus)) << "the badge is back the next day";
    tapShare();
    EXPECT_EQ(coins(), 100 + 7 * 3);
    EXPECT_EQ(engine::prefs().getInt("ShareNumber", -1), 0) << "counted afresh";
}

TEST_F(Share, AShareWithNoBadgeWritesThePictureAndPaysNothing) {
    winWithShare();
    engine::prefs().setInt("ShareDay", save::DayStamp::today());
    engine::prefs().setInt("ShareNumber", 5);
    hud::show(huds().sharePlus, false);
    drawFrames();
    fs::create_directories(engine::Paths::cacheDir());
    std::ofstream(engine::Paths::cacheDir() / "old.txt") << "stale";
    tapShareInWindow();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(coinClips(), 0);
    ASSERT_TRUE(fs::exists(sharedFile()));
    EXPECT_EQ(fs::file_size(sharedFile()), 16u);
    EXPECT_FALSE(fs::exists(engine::Paths::cacheDir() / "old.txt")) << "the cache is cleared first";
    EXPECT_TRUE(log_.contains("Share: screenshot written to \"" + sharedFile().string() + "\""));
    const engine::Text& notice = *rig().mainScreenShoot->notice;
    EXPECT_TRUE(notice.gameObject().activeSelf());
    EXPECT_NE(notice.text().find("shared img.png"), std::string::npos) << notice.text();
    runFor(3.1);
    EXPECT_FALSE(notice.gameObject().activeSelf()) << "the notice is short";
}

TEST_F(Share, WithoutADrawnFrameOrAWritableFileOneLineSaysWhyAndNothingChanges) {
    winWithShare();
    fs::create_directories(engine::Paths::cacheDir());
    std::ofstream(engine::Paths::cacheDir() / "old.txt") << "kept";
    tapShare();  // headless: no frame is ever drawn
    EXPECT_EQ(log_.count("Share: \"" + sharedFile().string() + "\" not written: the frame asked for has not been drawn yet"), 1);
    EXPECT_FALSE(fs::exists(sharedFile()));
    EXPECT_TRUE(fs::exists(engine::Paths::cacheDir() / "old.txt"));
    EXPECT_FALSE(rig().mainScreenShoot->notice->gameObject().activeSelf());

    // A writer that fails: its reason is the line's.
    engine::FrameCapture::setFileWriter([](const fs::path&, const engine::CapturedFrame&, std::string& r_error) {
        r_error = "the disk is full";
        return false;
    });
    tapShareInWindow();
    EXPECT_EQ(log_.count("Share: \"" + sharedFile().string() + "\" not written: the disk is full"), 1);
    EXPECT_FALSE(rig().mainScreenShoot->notice->gameObject().activeSelf());
}

TEST_F(Share, TheBannerIsHiddenOnlyWithDataCollectionAllowed) {
    for (bool allowed : {true, false}) {
        freshRun();
        game::GameControll& gc = play({});
        services::AdMediation::loadBanner();
        ASSERT_TRUE(services::AdMediation::bannerShown());
        gc.setAllowDataCollection(allowed);
        huds().onShare();  // the share button, reached only through the share group
        EXPECT_EQ(services::AdMediation::bannerShown(), !allowed) << "data collection " << allowed;
    }
}

}  // namespace
