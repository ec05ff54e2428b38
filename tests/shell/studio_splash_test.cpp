#include <gtest/gtest.h>

#include "save/pref_keys.h"
#include "shell/splash_screen.h"
#include "start_up_fixture.h"

namespace shell_tests {
namespace {

class StudioSplash : public StartUpTest {
protected:
    // The splash scene loaded at once; its first frame is the next one.
    void startSplash() {
        load("Splash");
        start_ = engine::Time::time();
    }
    // Steps to splash time s (from the splash's first frame).
    void at(double s) { runUntil(start_ + s); }
    float alpha(const engine::Handle<engine::Image>& image) { return image->alpha(); }
    float scale(const engine::Handle<engine::Image>& image) { return image->transform().localScale().x; }
    double start_ = 0.0;
};

TEST_F(StudioSplash, RunsItsTimelineOnTheEngineClockWithTheSoundAtThreeAndAQuarterSeconds) {
    startSplash();
    shell::KorvantaSplash& s = *splash();
    at(0.45);
    EXPECT_FLOAT_EQ(alpha(s.HalvoLogo), 0.0f);
    EXPECT_LT(scale(s.HalvoLogo), 0.61f);
    at(1.05);
    EXPECT_NEAR(alpha(s.HalvoLogo), 1.0f, 0.01f);  // faded in by 1.0 s
    EXPECT_LT(scale(s.HalvoLogo), 1.0f);           // still growing until 1.5 s
    at(1.6);
    EXPECT_FLOAT_EQ(scale(s.HalvoLogo), 1.0f);
    at(1.95);
    EXPECT_FLOAT_EQ(alpha(s.HalvoLogo), 1.0f);
    EXPECT_FLOAT_EQ(alpha(s.HalvoBackground), 1.0f);
    at(2.55);
    EXPECT_NEAR(alpha(s.HalvoLogo), 0.0f, 0.01f);
    EXPECT_GT(alpha(s.HalvoBackground), 0.6f);  // just begun
    at(2.95);
    EXPECT_FLOAT_EQ(alpha(s.KorvaLogo), 0.0f);  // the studio part waits for the partner background
    at(3.2);
    EXPECT_FLOAT_EQ(alpha(s.HalvoBackground), 0.0f);
    EXPECT_GT(alpha(s.KorvaLogo), 0.0f);
    EXPECT_FALSE(audio().played("studioSound"));
    at(3.3);
    EXPECT_EQ(audio().playCount("studioSound"), 1);
    at(3.95);
    EXPECT_LT(scale(s.KorvaLogo), 1.0f);
    EXPECT_TRUE(engine().scenes().requestedLoads().empty());
    at(4.05);
    EXPECT_FLOAT_EQ(scale(s.KorvaLogo), 1.0f);
    EXPECT_FLOAT_EQ(alpha(s.KorvaBackground), 1.0f);  // stays, for the later screens to fade
    ASSERT_EQ(engine().scenes().requestedLoads().size(), 1u);
    EXPECT_EQ(lastRequest().name, "Policy");
    // Loaded long before, let in only 2 s after the request.
    at(5.95);
    EXPECT_FALSE(loaded("Policy"));
    at(6.1);
    EXPECT_TRUE(loaded("Policy"));
    EXPECT_TRUE(loaded("Splash"));
    EXPECT_EQ(engine().scenes().activeScene()->name(), "Splash");  // on top, not in place of it
    at(9.0);
    EXPECT_EQ(audio().playCount("studioSound"), 1);
    EXPECT_EQ(count("Policy"), 1);
}

struct Choice {
    int comicPlayed, policyShown;
    const char* next;
};

class SplashChoice : public StudioSplash, public ::testing::WithParamInterface<Choice> {};

TEST_P(SplashChoice, ShowsTheConsentUntilItWasCompletedOnce) {
    const Choice c = GetParam();
    save::keys::ComicPlayed.set(c.comicPlayed);
    save::keys::PolicyShown.set(c.policyShown);
    EXPECT_STREQ(shell::KorvantaSplash::nextSceneFor(c.comicPlayed, c.policyShown), c.next);
    startSplash();
    at(4.05);
    EXPECT_EQ(lastRequest().name, c.next);
    // The consent screen sets "ComicPlayed"; "IntroGame" leaves it as it was.
    EXPECT_EQ(save::keys::ComicPlayed.get(), std::string(c.next) == "Policy" ? 1 : c.comicPlayed);
    EXPECT_EQ(save::keys::PolicyShown.get(), c.policyShown);
}

INSTANTIATE_TEST_SUITE_P(ComicPlayedAndPolicyShown, SplashChoice,
                         ::testing::Values(Choice{0, 0, "Policy"}, Choice{1, 0, "Policy"}, Choice{0, 1, "Policy"},
                                           Choice{1, 1, "IntroGame"}));

TEST_F(StudioSplash, TheBootSceneLoadsTheSplashOnceASecondIn) {
    load("Launch");
    const double begin = engine::Time::time();
    auto* timer = engine::GameObject::find("Launch")->getComponent<shell::SplashScreen>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->delaytime, 1.0f);
    runUntil(begin + 0.95);
    EXPECT_TRUE(timer->done);
    EXPECT_TRUE(engine().scenes().requestedLoads().empty());
    runUntil(begin + 1.05);
    EXPECT_TRUE(loaded("Splash"));
    EXPECT_FALSE(loaded("Launch"));  // single: the boot scene is gone
    runUntil(begin + 1.5);
    EXPECT_EQ(count(shell::KorvantaSplash::ObjectName), 1);
}

TEST_F(StudioSplash, AZeroDelayStillWaitsForTheFrameAfterStart) {
    engine::SceneManager::registerScene("QuickBoot", [](engine::Scene&) {
        engine::GameObject::create("Timer").addComponent<shell::SplashScreen>().delaytime = 0.0f;
    });
    load("QuickBoot");
    EXPECT_TRUE(engine().scenes().requestedLoads().empty());  // started, not done
    step(4);
    EXPECT_TRUE(loaded("Splash"));
    step(10);
    EXPECT_EQ(count(shell::KorvantaSplash::ObjectName), 1);
}

}  // namespace
}  // namespace shell_tests
