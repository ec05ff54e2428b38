/*
 * Drives the level screen frame by frame and samples scales, positions and played clips against
 * game time, to check when its short presentations begin, rest and end. Celebration holds the clip
 * mark that the timed tests share: markClips sets it, and later searches look only at clips played
 * after it. The win test measures from the first sighting of its opening clip, the banner tests
 * from the moment the achievement is won. Samples are taken a little inside each expected
 * interval, because events are seen only at frame boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/vfx_controll.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "game/hero_pose.h"
#include "result_fixture.h"

// The short presentations of the level screen: the hero's pose for a lost endless run, the
// game logo of a win and the achievement banner, on the engine's clock.
namespace {

using hud_tests::ResultTest;

class Celebration : public ResultTest {
protected:
    // When each clip was first played (game seconds), -1 when it was not.
    double playedAt(const std::string& clip) {
        // The answer is the time of this call, not a stored one, so a caller has to ask after each
        // step and keep the first result that is not -1.
        for (std::size_t k = seen_; k < sounds().playedClips.size(); ++k) {
            if (sounds().playedClips[k] == clip) return engine::Time::time();
        }
        return -1;
    }
    void markClips() { seen_ = sounds().playedClips.size(); }
    float logoScale() { return huds().gameLogo->transform().localScale().x; }
    std::size_t seen_ = 0;
};

TEST_F(Celebration, ALostEndlessRunShowsTheRewardPictureAndKeepsTheHeroHidden) {
    for (const char* spent : {"bbombs", "voodieBallons", "moves", ""}) {
        SCOPED_TRACE(spent);
        freshRun();
        useLanguage(0);
        LevelSetUp s;
        s.level = 10001;
        s.maxLevel = 1;
        s.arcade = 1;
        start(s);
        if (*spent != '\0') db().setLooseCondition(spent, 0);
        controller().stop = true;
        // No frame runs between this call and the checks, so the picture, the hidden hero and the
        // text must be in place when it returns.
        rig().saveData();
        EXPECT_TRUE(shown(huds().EndlessRewardImg));
        const engine::GameObject& hero = *huds().spriteSwitchStars;
        // Tested through the hierarchy because a hero that is active itself still stays unseen
        // while a parent is off.
        EXPECT_FALSE(hero.activeInHierarchy()) << "the hero's group stays hidden";
        EXPECT_EQ(hud::textOf(huds().messageText), hud::inGameText("keepEndless"));
    }
}

// The logo bounces in for 1 s, rests, and shrinks away from 2 s to 3 s of game time (the
// win's clock runs 1.33 times faster from 1.25 s on); the voice and one burst at 0.25 s.
TEST_F(Celebration, AWinBouncesTheLogoInAndOutWithItsClipsAndOneBurst) {
    struct Case {
        int width, height;
        float size;
    };
    // A wide screen expects the logo at scale 0.7, a tall one at 0.5. The size is set before the
    // level starts.
    for (const Case& c : {Case{1280, 720, 0.7f}, Case{720, 1600, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        freshRun();
        useLanguage(0);
        engine::Screen::setSize(c.width, c.height);
        play({});
        // Clips from the level's start lie before this mark and cannot be taken for the win's.
        markClips();
        EXPECT_EQ(logoScale(), 0.0f) << "no logo before the win";
        winningTap();
        // -1 stands for not sampled yet, and lets each value below be taken at its first chance
        // only.
        double begin = -1, voice = -1;
        float atOne = -1, beforeTwo = -1, atThree = -1;
        bool restingBeforeTwo = false, shrinkingAfterTwo = false;
        // Both start at values that fail the checks at the end, so a burst that is not found
        // cannot pass unnoticed.
        engine::Vec3 burstAt{-99.0f};
        bool burstParented = true;
        const engine::Vec3 slow = rig().slowIstance->transform().position();
        // The cap of 360 frames ends the loop even when the clip does not play; normally the break
        // after 3 s leaves it sooner.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            step(1);
            const double t = engine::Time::time();
            if (begin < 0 && playedAt("doDrimsel") >= 0) begin = t;
            // Until the opening clip is seen there is no zero point to measure from.
            if (begin < 0) continue;
            if (voice < 0 && playedAt("voiceDrimsel") >= 0) {
                voice = t - begin;
                // The effect object bears the same name as the clip. It is looked up in the frame
                // that first sees the voice, as both are due at 0.25 s.
                if (engine::GameObject* burst = engine::GameObject::find("doDrimsel")) {
                    burstAt = burst->transform().position();
                    burstParented = burst->transform().parent() != nullptr;
                }
            }
            const double since = t - begin;
            if (atOne < 0 && since >= 1.0) atOne = logoScale();
            // Overwritten on each frame, so what remains is the last sample before 1.98 s, just
            // ahead of the exit at 2 s. The flag likewise reports that last sample, not the whole
            // rest.
            if (since < 1.98) {
                beforeTwo = logoScale();
                restingBeforeTwo = since > 1.1 && !engine::Tween::isTweening(huds().gameLogo->transform());
            }
            // One tweening frame inside this window is enough, and the margins keep the start and
            // end frames of the exit out of it.
            if (since > 2.05 && since < 2.9 && engine::Tween::isTweening(huds().gameLogo->transform())) {
                shrinkingAfterTwo = true;
            }
            // One frame past 3 s, so the exit has had its final update before the scale is read.
            if (since >= 3.0 + 1.0 / 60.0) {
                atThree = logoScale();
                break;
            }
        }
        // Fatal, because without a start time the samples below still hold their initial values.
        ASSERT_GE(begin, 0) << "the celebration's clip never played";
        EXPECT_NEAR(atOne, c.size, 1e-4f);
        EXPECT_NEAR(beforeTwo, c.size, 1e-4f);
        EXPECT_TRUE(restingBeforeTwo);
        EXPECT_TRUE(shrinkingAfterTwo);
        EXPECT_FLOAT_EQ(atThree, 0.0f);
        // The tolerance is slightly more than one frame of 1/60 s, about 0.017 s.
        EXPECT_NEAR(voice, 0.25, 0.02);
        EXPECT_NEAR(burstAt.x, slow.x, 1e-4f);
        EXPECT_NEAR(burstAt.y, slow.y, 1e-4f);
        EXPECT_NEAR(burstAt.z, slow.z, 1e-4f);
        EXPECT_FALSE(burstParented);
        const auto& spawned = controller().vfxControll->spawnedEffects;
        EXPECT_EQ(std::count(spawned.begin(), spawned.end(), "doDrimsel"), 1);
        EXPECT_EQ(played("doDrimsel"), 1);
        EXPECT_EQ(played("voiceDrimsel"), 1);
    }
}

// Compares world heights only: the banner against two marker objects, one for its place in view
// and one for its place out of it.
class AchievementBanner : public Celebration {
protected:
    float bannerY() { return huds().achivementDescriptionWindow->transform().position().y; }
    float inY() { return huds().achivementDescriptionWindowInPosition->transform().position().y; }
    float awayY() { return huds().achivementDescriptionWindowEscapePosition->transform().position().y; }
};

TEST_F(AchievementBanner, TheFirstAchievementShowsItsTextsAndSlidesInAndOut) {
    start();
    EXPECT_FLOAT_EQ(bannerY(), awayY()) << "the banner waits out of view";
    // The second argument counts achievements from 0 while the text keys count from 1: 0 gives
    // Achivement_1 here, and the log line names 0.
    db().addCoins(0, 0);
    EXPECT_EQ(text(huds().achivementDescriptionTxt), hud::inGameText("Achivement_1"));
    EXPECT_EQ(text(huds().achivementTitleTxt), hud::inGameText("Achivement_1_t"));
    // Two missing texts would also be equal, so the title is required to hold something.
    EXPECT_FALSE(text(huds().achivementTitleTxt).empty());
    runFor(0.6);
    EXPECT_NEAR(bannerY(), inY(), 0.01f);
    // Brings the time to 3.4 s after the win, past the exit that begins at 3 s.
    runFor(2.8);
    EXPECT_NEAR(bannerY(), awayY(), 0.01f);
    EXPECT_TRUE(log_.contains("WIN ACHIVEMENT 0"));
}

// Two banners 1 s apart: the second replaces the texts, the first one's exit takes the
// banner away at 3 s, and the second exit finds it gone.
TEST_F(AchievementBanner, ASecondBannerIsSeenUntilTheFirstOnesExit) {
    start();
    markClips();
    const double begin = engine::Time::time();
    db().addCoins(0, 0);
    std::vector<double> sounded;
    double leaves = -1;
    // Joined with each sample below, so a single frame with the wrong text or height turns it
    // false for good.
    bool secondTextIn = true;
    // 270 frames are 4.5 s, which takes in the second exit at 4 s.
    for (int frame = 1; frame <= 270; ++frame) {
        // Raised before the step of frame 60, when 59 frames have passed: at 59/60, about 0.98 s.
        if (frame == 60) db().addCoins(0, 1);
        step(1);
        const double since = engine::Time::time() - begin;
        const std::size_t before = seen_;
        // Moving the mark each frame has every clip looked at once and dated with the frame in
        // which it appeared.
        seen_ = sounds().playedClips.size();
        for (std::size_t k = before; k < seen_; ++k) {
            if (sounds().playedClips[k] == "achievementSound") sounded.push_back(since);
        }
        if (since > 1.05 && since < 2.95) {
            secondTextIn = secondTextIn && text(huds().achivementDescriptionTxt) == hud::inGameText("Achivement_2") &&
                           std::abs(bannerY() - inY()) < 0.01f;
        }
        // Times up to 1 s are skipped because the banner is also off its place while it slides in.
        if (leaves < 0 && since > 1.0 && std::abs(bannerY() - inY()) > 0.01f) leaves = since;
    }
    EXPECT_TRUE(secondTextIn) << "the second text stays in view from 1 s to 3 s";
    ASSERT_EQ(sounded.size(), 2u);
    EXPECT_NEAR(sounded[0], 0.3, 0.02);
    EXPECT_NEAR(sounded[1], 1.3, 0.02);
    EXPECT_NEAR(leaves, 3.0, 0.04);
    EXPECT_NEAR(bannerY(), awayY(), 0.01f) << "the second exit at 4 s leaves it away";
}

TEST_F(AchievementBanner, AnAchievementWonWithNoLevelOnOnlyLogs) {
    game::GameControll& gc = boot();
    // The precondition of this test: with no camera rig there is no level screen to carry a
    // banner.
    ASSERT_EQ(gc.cameraControll.get(), nullptr);
    db().addCoins(0, 3);
    EXPECT_TRUE(log_.contains("WIN ACHIVEMENT 3"));
    EXPECT_EQ(engine::GameObject::find("achivementDescriptionWindow"), nullptr);
}

}  // namespace
