// The map's settings panel in the running map: opened through the side menu, it lies over a
// backdrop that keeps taps from the wheel; its privacy answers take effect at once and never
// grant more than the consent screen did.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/game_controll.h"
#include "save/pref_keys.h"
#include "services/ad_mediation.h"
#include "rewards/achivement_component.h"
#include "shell/exit_script.h"
#include "shell/menus/map_policy_controller.h"
#include "shell/window_animation.h"
#include "swipe_map_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using map_tests::SwipeMapScene;

// Drives the settings panel as a player would: stores the privacy answers, loads the map at a
// chosen window size, opens the panel through the side menu with real pointer events, then reads
// scales, prefs and service counters. A test calls consent() before start(), so the answers are in
// place when the scene loads, and start() before any tap. Controls are found by object name and
// tapped at their centre, while wheel slots are projected through the camera.
class MapMenusScene : public SwipeMapScene {
protected:
    // PolicyShown is stored as 1 with the answers, so the prefs look like those of a player who
    // has already been through the consent screen.
    void consent(int data, int analytics, int targeted) {
        engine::prefs().setInt("PolicyShown", 1);
        engine::prefs().setInt("allowDataCollection", data);
        engine::prefs().setInt("allowAnalyticsCollection", analytics);
        engine::prefs().setInt("allowTargetVideos", targeted);
    }
    // May be called twice in one test to reload the scene at another size: seeded_ keeps the
    // second call from seeding progress again. With levelPlayed at 40 and 40 levels seeded, the
    // map opens at level 40, which fixes the number each slot shows.
    void start(int width = 720, int height = 1280) {
        if (!seeded_) seed(40);
        seeded_ = true;
        // The jar's stars went into earlier jars: a full first jar would take the first press.
        save::keys::LastStarsSaved.set(1000);
        save::keys::levelPlayed.set(40);
        load(width, height);
    }
    bool seeded_ = false;
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. A missing name
    // records a failure without ending the test, and the caller goes on with the point (0, 0).
    Vec2 centreOf(const std::string& name) {
        engine::GameObject* object = named(name);
        if (object == nullptr) {
            ADD_FAILURE() << name;
            return {};
        }
        engine::Vec3 corners[4];
        object->getComponent<engine::RectTransform>()->getWorldCorners(corners);
        return Vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    }
    void tap(const Vec2& at) {
        engine::TouchInput::source().pointerDown(at);
        // The frame between down and up lets the press be handled before its release arrives.
        step(1);
        engine::TouchInput::source().pointerUp(at);
        step(1);
    }
    void tapNamed(const std::string& name) {
        tap(centreOf(name));
        // A second of running time lets a window finish its opening or closing before the next
        // step looks at it or taps inside it.
        runFor(1.0);
    }
    void openSettings() {
        tapNamed("MenuButton");
        tapNamed("SettingsButton");
    }
    // Slots stand in the 3D world, so their place has to be projected; centreOf() uses interface
    // corners directly as window pixels.
    Vec2 onScreen(const GameObject& object) {
        return Vec2(engine::Camera::main()->worldToScreenPoint(object.transform().position()));
    }
    // A missing object counts as not shown, so an expectation of false also passes when the name
    // does not exist.
    bool shown(const std::string& name) {
        GameObject* o = named(name);
        return o != nullptr && o->activeInHierarchy();
    }
    // The default of -1 tells a key that was not stored from a stored 0, which here means a
    // refusal.
    int pref(const char* key) { return engine::prefs().getInt(key, -1); }
};

TEST_F(MapMenusScene, TheOpenPanelKeepsTapsFromTheWheelAndItsCloseLetsThemThrough) {
    consent(1, 1, 1);
    start(1280, 720);
    // Taken before the panel opens and used for both taps, so the panel is what differs between
    // them.
    const Vec2 slotPoint = onScreen(slot(13));
    openSettings();
    EXPECT_NEAR(named("SettingsPanel")->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(shown("SoundToggle"));
    EXPECT_TRUE(shown("LanguageButton"));
    tap(slotPoint);
    EXPECT_TRUE(map().levelsAsked.empty());
    tapNamed("SettingsClose");
    // Closing is read from the scale, which ends at 0 for the panel and for its backdrop; a
    // backdrop left at full size would go on catching taps.
    EXPECT_FLOAT_EQ(named("SettingsPanel")->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(named("MenusBackdrop")->transform().localScale().x, 0.0f);
    tap(slotPoint);
    // With level 40 in view slot 13 shows 26 + 13 = 39. The list holds that one entry, so the tap
    // made under the panel was not kept for later either.
    EXPECT_EQ(map().levelsAsked, std::vector<int>{39});
}

// The settings window is presented by its own companion, not listed with the back key, so
// the back key asks whether to leave the game over it.
TEST_F(MapMenusScene, TheBackKeyOverTheOpenPanelAsksWhetherToLeave) {
    consent(1, 1, 1);
    start();
    openSettings();
    EXPECT_EQ(named("SettingsWindow")->getComponent<rewards::AchivementComponent>()->loads, 1);
    const shell::ExitScript* exit = game::GameControll::instance()->ExitScript();
    ASSERT_NE(exit, nullptr);
    // An empty list before the key is pressed shows that the open panel is not among the windows
    // the back key would close.
    EXPECT_TRUE(exit->openWindowNames().empty());
    engine::TouchInput::source().pressBackKey();
    step(2);
    runFor(1.0);
    const shell::WindowAnimation* prompt = exit->exitAnimations.get();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->gameObject().activeInHierarchy());
    // The panel is still at full size under the prompt: the key opened a question and closed
    // nothing.
    EXPECT_NEAR(named("SettingsPanel")->transform().localScale().x, 1.0f, 1e-3f);
}

// The question is put as an opt-out: Yes stores 0 and No stores 1 in allowTargetVideos.
TEST_F(MapMenusScene, YesToPersonalisedAdsStopsTargetingFromTheNextRequest) {
    consent(1, 1, 1);
    start();
    services::AdMediation::setConsent(true);
    services::AdMediation::loadInterstitial();
    openSettings();
    tapNamed("AdPrivacyYes");
    EXPECT_EQ(pref("allowTargetVideos"), 0);
    EXPECT_FALSE(services::AdMediation::state().targetedConsent);
    services::AdMediation::loadBanner();
    const std::vector<bool>& requests = services::AdMediation::state().requestTargeting;
    // Guards the size() - 2 index below. Counting from the end compares the interstitial asked for
    // before the answer with the banner asked for after it, whatever was requested earlier.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_TRUE(requests[requests.size() - 2]);
    EXPECT_FALSE(requests.back());
    tapNamed("AdPrivacyNo");
    EXPECT_EQ(pref("allowTargetVideos"), 1);
}

TEST_F(MapMenusScene, YesToAnalyticsStopsTheNextShareReport) {
    consent(1, 1, 1);
    start();
    game::GameControll* gc = game::GameControll::instance();
    ASSERT_NE(gc, nullptr);
    gc->afShare("Map");
    // Copied before the answer, so the later comparison shows that the second afShare() added
    // nothing to the count of 1.
    const int shares = gc->analyticsShares;
    EXPECT_EQ(shares, 1);
    openSettings();
    tapNamed("DataPrivacyYes");
    EXPECT_EQ(pref("allowAnalyticsCollection"), 0);
    gc->afShare("Map");
    EXPECT_EQ(gc->analyticsShares, shares);
    EXPECT_EQ(pref("allowDataCollection"), 1);  // the map never changes it
}

TEST_F(MapMenusScene, WithoutDataCollectionConsentNeitherQuestionIsAskedAndANoStoresNothing) {
    consent(0, 0, 0);
    start();
    openSettings();
    EXPECT_FALSE(shown("AdPrivacy"));
    EXPECT_FALSE(shown("DataPrivacy"));
    EXPECT_FALSE(shown("FacebookButton"));
    EXPECT_FALSE(shown("RedeemButton"));
    EXPECT_FALSE(shown("RouletteButton"));
    EXPECT_FALSE(shown("CardsButton"));
    GameObject* settings = named("SettingsWindow");
    auto* policy = settings->getComponent<shell::menus::MapPolicyController>();
    ASSERT_NE(policy, nullptr);
    // The hidden buttons can't be tapped, so the answers are given to the controller directly. A
    // No would normally store 1; without data collection consent both prefs stay 0.
    policy->noToVideoAd();
    policy->noToData();
    EXPECT_EQ(pref("allowTargetVideos"), 0);
    EXPECT_EQ(pref("allowAnalyticsCollection"), 0);
    // Opting out further is still heard.
    engine::prefs().setInt("allowTargetVideos", 1);
    // The pref was just set to 1 by hand, so the 0 read afterwards comes from this call and not
    // from consent().
    policy->yesToVideoAd();
    EXPECT_EQ(pref("allowTargetVideos"), 0);
}

// Portrait is the designed layout; a landscape window keeps every control inside it.
TEST_F(MapMenusScene, EveryControlOfTheOpenPanelLiesInsideTheWindowInBothShapes) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        consent(1, 1, 1);
        start(width, height);
        openSettings();
        for (const char* name : {"SettingsClose", "SoundToggle", "MusicToggle", "LanguageButton", "FacebookButton",
                                 "RedeemButton", "RateButton", "AdPrivacyYes", "DataPrivacyNo", "PrivacyPolicyButton",
                                 "ConsentButton", "SettingsBackground"}) {
            GameObject* object = named(name);
            ASSERT_NE(object, nullptr) << name;
            // Corner 0 holds the smallest x and y and corner 2 the largest, so these two bound the
            // control. The half pixel of slack allows for rounding in the layout.
            engine::Vec3 c[4];
            object->getComponent<engine::RectTransform>()->getWorldCorners(c);
            const std::string what = std::string(name) + " at " + std::to_string(width) + "x" + std::to_string(height);
            EXPECT_GE(c[0].x, -0.5f) << what;
            EXPECT_GE(c[0].y, -0.5f) << what;
            EXPECT_LE(c[2].x, width + 0.5f) << what;
            EXPECT_LE(c[2].y, height + 0.5f) << what;
        }
    }
}

}  // namespace
