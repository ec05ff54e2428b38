// The map menus' components on the placeholder map: the side menu's tall test, the sliding
// tab and scroll bar, the buttons without data-collection consent, the close buttons and
// small helpers, the privacy layout and the menus' outside addresses.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/paths.h"
#include "engine/core/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scrollbar.h"
#include "services/leaderboads_ui_manager.h"
#include "services/play_fab_manager.h"
#include "engine/ui/canvas_group.h"
#include "shell/menus/close_buttons.h"
#include "shell/menus/close_settings.h"
#include "shell/menus/coppa_map.h"
#include "shell/menus/map_policy_controller.h"
#include "shell/menus/move_to_position_scroll.h"
#include "shell/menus/open_tab.h"
#include "shell/menus/panel_helpers.h"
#include "shell/menus/rate.h"
#include "shell/menus/remove_background.h"
#include "shell/menus/slide_menu_right.h"
#include "shell/menus/social_buttons.h"
#include "text/language.h"
#include "text/system_language.h"
#include "window_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
namespace menus = shell::menus;

// Puts single menu components on the open map and wires their public fields by hand, as the scene
// would, so each can be tried without the real menu around it.
class MapMenusTest : public shell_tests::WindowTest {
protected:
    void SetUp() override { openMap(); }
    // Makes a plain 80 by 40 element, centred in its parent, or in the canvas when none is given.
    // Tests that loop add a suffix to the name, because the parts of earlier passes are still on
    // the map.
    GameObject& part(const std::string& name, GameObject* parent = nullptr) {
        return hud::widgets::element(name, parent != nullptr ? *parent : canvas(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}});
    }
    // Replaces the whole file, so no setting survives from an earlier case. The temporary stream
    // closes at the end of the statement, before a component can read the file.
    void writeAdsConf(const std::string& text) {
        std::ofstream(engine::Paths::dataDir() / "ads.conf") << text;
    }
    // Looks at the object's own switch only: a part under a hidden parent still counts as shown.
    static bool shown(const GameObject& o) { return o.activeSelf(); }
};

// The side menu and the game controller each have their own idea of a tall screen. At 2160 by
// 1080, ratio 2, both say yes; at 1920 by 1080, about 1.78, both say no; at 2000 by 1080, about
// 1.85, only the controller does. Changing one of them to match the other changes what players see
// on the screens in between.
TEST_F(MapMenusTest, TheTwoTallTestsDisagreeBetweenRatios1Point8And2) {
    struct Case {
        int width, height;
        bool sideMenuTall, controllerTall;
        float margin;
    };
    // The margin comes to 9 percent of the longer side, 2160 x 0.09 = 194.4, and is the same in
    // both orientations.
    const Case cases[] = {{2160, 1080, true, true, 194.4f},
                          {1080, 2160, true, true, 194.4f},
                          {2000, 1080, false, true, 0.0f},
                          {1920, 1080, false, false, 0.0f},
                          {0, 0, false, false, 0.0f}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        // Starts at a value the function never gives, so an expected 0 shows that the margin is
        // written even when the answer is no.
        float margin = -1.0f;
        EXPECT_EQ(menus::SlideMenuRight::isExtraLargeScreen(c.width, c.height, &margin), c.sideMenuTall) << what;
        EXPECT_NEAR(margin, c.margin, 1e-3f) << what;
        EXPECT_EQ(game::GameControll::isExtraLargeScreen(c.width, c.height), c.controllerTall) << what;
        // The empty size is only for the two tests themselves, which must answer no without
        // dividing by zero; it is not given to the screen.
        if (c.width <= 0) continue;
        // RemoveBackground follows the controller's test: 45 past the top and the bottom.
        engine::Screen::setSize(c.width, c.height);
        GameObject& background = part("Background" + what);
        background.addComponent<menus::RemoveBackground>();
        step();
        const auto* rect = background.getComponent<engine::RectTransform>();
        // The part is 40 high and centred, so its edges rest at 20 and -20. Those are the values
        // when the background is left alone.
        EXPECT_FLOAT_EQ(rect->offsetMax().y, c.controllerTall ? 45.0f : 20.0f) << what;
        EXPECT_FLOAT_EQ(rect->offsetMin().y, c.controllerTall ? -45.0f : -20.0f) << what;
    }
}

TEST_F(MapMenusTest, TheSideMenuLogsATallScreenAndScalesTheMapsMenuToItsSize) {
    // Ratio 2 counts as tall for the side menu and its maps menu stops at 0.8; 2000 by 1080 does
    // not, and the menu grows to full size.
    for (const auto& [width, target] : {std::pair{2160, 0.8f}, std::pair{2000, 1.0f}}) {
        engine::Screen::setSize(width, 1080);
        GameObject& backdrop = part("Backdrop" + std::to_string(width));
        // Both parts start at zero scale, as if closed, so whatever size they have later comes
        // from the click.
        backdrop.transform().setLocalScale(Vec3(0.0f));
        GameObject& maps = part("Maps" + std::to_string(width));
        maps.transform().setLocalScale(Vec3(0.0f));
        auto& side = part("Side" + std::to_string(width)).addComponent<menus::SlideMenuRight>();
        side.blockPanel1 = &backdrop;
        side.mapsMenu = &maps;
        // A new capture for each width, or the line logged for 2160 would also be found at 2000.
        testing_support::LogCapture log;
        side.clickShowMaps();
        // The backdrop takes its full size within the click itself, while the maps menu grows over
        // the following frames.
        EXPECT_EQ(backdrop.transform().localScale().x, 1.0f);
        EXPECT_EQ(log.contains("ITS AN IPHONE!"), width == 2160);
        runFor(0.3);
        EXPECT_GT(maps.transform().localScale().x, 0.0f);
        runFor(0.3);
        EXPECT_NEAR(maps.transform().localScale().x, target, 1e-4f) << width;
    }
}

// A tab resting in at y 0 (hidden) that slides out to y 500 (shown) at 2000 units/s.
class OpenTabTest : public MapMenusTest {
protected:
    // Builds the tab with its two markers and leaves it in the closed state; the step at the end
    // lets the component start before a test clicks it.
    void SetUp() override {
        MapMenusTest::SetUp();
        GameObject& holder = part("TabHolder");
        tab = &holder.addComponent<menus::OpenTab>();
        GameObject& menu = part("TabMenu");
        GameObject& shown = part("TabShown");
        GameObject& hidden = part("TabHidden");
        shown.transform().setPosition(Vec3(100, 500, 0));
        // Deliberately not a whole number, so the tests can tell a comparison of rounded heights
        // from an exact one.
        hidden.transform().setPosition(Vec3(100, 0.4f, 0));
        menu.transform().setPosition(hidden.transform().position());
        tab->tabMenu = &menu;
        tab->showTab = &shown;
        tab->hideTab = &hidden;
        tab->iconBtn = hud::widgets::image("TabIcon", holder, hud::widgets::fill(), "").gameObject().getComponent<engine::Image>();
        tab->openImg = "open";
        tab->closeImg = "closed";
        step();
    }
    float y() const { return tab->tabMenu->transform().position().y; }
    std::string icon() const { return tab->iconBtn->sprite(); }
    // Belongs to the scene, not to the fixture; null until SetUp has built it.
    menus::OpenTab* tab = nullptr;
};

// The way is 500 units at 2000 a second, so a quarter of a second. At 0.125 the tab is about half
// way, and at 0.325 it has arrived. The way back is just as long and gets 0.4.
TEST_F(OpenTabTest, AFullSlideOutAndBackEndsInEachRestingState) {
    ASSERT_FALSE(tab->open);
    tab->clickOpenTab();
    // The picture changes with the click, not on arrival, and it shows what the next click would
    // do: the closing picture while the tab opens.
    EXPECT_EQ(icon(), "closed");
    runFor(0.125);
    EXPECT_TRUE(tab->move);
    EXPECT_GT(y(), 100.0f);
    EXPECT_LT(y(), 500.0f);
    runFor(0.2);
    EXPECT_TRUE(tab->open);
    EXPECT_FALSE(tab->move);
    EXPECT_FLOAT_EQ(y(), 500.0f);

    tab->clickOpenTab();
    EXPECT_EQ(icon(), "open");
    runFor(0.4);
    EXPECT_FALSE(tab->open);
    EXPECT_FALSE(tab->move);
    // Settled by whole numbers: 0.4 and the tab's height both count as 0.
    EXPECT_NEAR(y(), 0.4f, 1e-4f);
}

// The slide cannot be turned round. At 0.1 the tab is near 200 with open still false, so the
// second click chooses the same picture as the first and leaves the movement alone. By 0.2 it is
// near 400, and it arrives as if clicked once.
TEST_F(OpenTabTest, ASecondClickDuringASlideOnlySwapsThePicture) {
    tab->clickOpenTab();
    runFor(0.1);
    const float before = y();
    tab->clickOpenTab();
    EXPECT_TRUE(tab->move);
    // Open changes on arrival only, so during a slide out it still tells of the state the tab came
    // from.
    EXPECT_FALSE(tab->open);
    EXPECT_EQ(icon(), "closed");
    runFor(0.1);
    EXPECT_GT(y(), before);  // still on its way out
    runFor(0.2);
    EXPECT_TRUE(tab->open);
    EXPECT_FLOAT_EQ(y(), 500.0f);
}

// This click always heads for the hidden place. On a closed tab it sets open and move for a
// moment, and the next frame finds the tab already there and settles it as closed. During a slide
// it does nothing.
TEST_F(OpenTabTest, TheSecondClickKindSettlesAClosedTabAndIgnoresASlide) {
    tab->clickOpenTab2();
    EXPECT_EQ(icon(), "open");
    EXPECT_TRUE(tab->open && tab->move);
    step();
    EXPECT_FALSE(tab->open);
    EXPECT_FALSE(tab->move);
    EXPECT_NEAR(y(), 0.4f, 1e-4f);

    tab->clickOpenTab();
    runFor(0.1);
    const bool open = tab->open;
    tab->clickOpenTab2();
    EXPECT_EQ(tab->open, open);
    // Still the picture of the first click; the ignored click has not touched it.
    EXPECT_EQ(icon(), "closed");
    runFor(0.3);
    EXPECT_TRUE(tab->open);  // the slide out went on
}

// With the first second spent waiting, the bar moves from 1.0 to about 1.6. At 1.08 it has fallen
// to about 0.87, at 1.53 to about 0.12, and by 1.63 it rests at 0.
TEST_F(MapMenusTest, TheScrollRunStartsASecondInAndTakesTheBarFrom1To0InAbout0Point6s) {
    GameObject& bar = part("Bar");
    auto& scrollbar = bar.addComponent<engine::Scrollbar>();
    // Neither end of the run, so the bar can be seen to stay untouched during the wait.
    scrollbar.setValue(0.5f);
    shell::WindowAnimation& window = sceneWindow("ScrollWindow");
    auto& run = part("Runner").addComponent<menus::MoveToPositionScroll>();
    run.ScrollToMove = &scrollbar;
    run.WindowToOpen = &window;
    run.MoveScroll();
    runFor(0.98);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.5f);  // waiting
    // The window does not wait with the bar; it is open before the run begins.
    EXPECT_TRUE(window.gameObject().activeSelf());
    runFor(0.1);
    EXPECT_LT(scrollbar.value(), 1.0f);
    EXPECT_GT(scrollbar.value(), 0.7f);
    runFor(0.45);
    EXPECT_GT(scrollbar.value(), 0.0f);
    runFor(0.1);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.0f);
    // Moves the bar by hand after the end. A run still going would pull it back to 0, and the
    // player could no longer scroll.
    scrollbar.setValue(0.3f);
    runFor(0.5);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.3f);  // the run has ended
}

TEST_F(MapMenusTest, WithoutDataCollectionConsentTheSocialAndPrizeButtonsGo) {
    for (const int allowed : {1, 0}) {
        engine::prefs().setInt("allowDataCollection", allowed);
        const std::string k = std::to_string(allowed);
        auto& coppa = part("Coppa" + k).addComponent<menus::COPPAMap>();
        // Kept inactive while its fields are filled. Its start works on the buttons, so it must
        // not run before setActive(true) below.
        coppa.gameObject().setActive(false);
        GameObject* buttons[6];
        const char* names[] = {"Facebook", "LikeUs", "Share", "Contest", "Cards", "Roulette"};
        for (int i = 0; i < 6; ++i) buttons[i] = &part(names[i] + k);
        coppa.FacebookButton = buttons[0];
        coppa.LikeUsButton = buttons[1];
        coppa.ShareButton = buttons[2];
        coppa.ContestButton = buttons[3];
        coppa.cardsButton = buttons[4];
        coppa.rouletteButton = buttons[5];
        coppa.YOffest = 90;
        GameObject& first = part("Moved1" + k);
        GameObject& last = part("Moved2" + k);
        first.transform().setLocalPosition(Vec3(0, -300, 0));
        last.transform().setLocalPosition(Vec3(0, -400, 0));
        coppa.settingButtonsToMove = {&first, &last};
        coppa.gameObject().setActive(true);
        step(2);
        const bool ok = allowed == 1;
        for (int i = 0; i < 6; ++i) {
            // Index 4 is the cards button, which goes whether or not there is consent. The other
            // five follow the consent.
            EXPECT_EQ(shown(*buttons[i]), ok && i != 4) << names[i] << " with consent " << k;
        }
        // Without consent the rows below close the gap by YOffest: -300 + 90 = -210 and -400 + 90
        // = -310. With consent they stay where they were.
        EXPECT_FLOAT_EQ(first.transform().localPosition().y, ok ? -300.0f : -210.0f) << k;
        EXPECT_FLOAT_EQ(last.transform().localPosition().y, ok ? -400.0f : -310.0f) << k;
        EXPECT_TRUE(shown(first));
        // The last entry of the list is moved up like the others and then hidden, so the order of
        // settingButtonsToMove matters.
        EXPECT_EQ(shown(last), ok);
    }
}

// The slide covers 1000 units at 2000 a second, half a second in all. At 0.25 the menu is near
// -500, and the 40 units of tolerance are little more than one frame of travel.
TEST_F(MapMenusTest, TheSettingsMenuSlidesAt2000UnitsASecondAndItsClosesShrinkIt) {
    GameObject& menu = part("SlidingMenu");
    GameObject& marker = part("MenuHide");
    menu.transform().setLocalPosition(Vec3(-1000, 0, 0));
    marker.transform().setLocalPosition(Vec3(0, 0, 0));
    GameObject& buttons = part("MenuButtons");
    auto& fade = buttons.addComponent<engine::CanvasGroup>();
    fade.setAlpha(0.2f);
    GameObject& blocker = part("Blocker");
    GameObject& backdrop = part("DarkBackdrop");
    auto& settings = part("Settings").addComponent<menus::CloseSettings>();
    settings.menu = &menu;
    settings.menuHide = &marker;
    settings.btns = &buttons;
    settings.blockPanel = &blocker;
    settings.blockPanel1 = &backdrop;
    settings.click();
    EXPECT_FALSE(blocker.activeSelf());
    runFor(0.25);
    EXPECT_NEAR(menu.transform().localPosition().x, -500.0f, 40.0f);
    EXPECT_TRUE(settings.moveFlag);
    // The buttons keep their alpha during the slide and become fully visible once the menu has
    // arrived.
    EXPECT_FLOAT_EQ(fade.alpha(), 0.2f);
    runFor(0.3);
    EXPECT_FALSE(settings.moveFlag);
    EXPECT_FLOAT_EQ(menu.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(fade.alpha(), 1.0f);

    // The plain close takes 0.45 s and then hides the backdrop; the second waits 0.4 s first.
    settings.clickClose();
    // Checked on both sides of 0.45: at 0.42 something of the menu is left, at 0.48 it is gone and
    // the backdrop with it.
    runFor(0.42);
    EXPECT_GT(menu.transform().localScale().x, 0.0f);
    runFor(0.06);
    EXPECT_FLOAT_EQ(menu.transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(backdrop.transform().localScale().x, 0.0f);
    // The close shrank both to nothing, so they are put back by hand before the second kind is
    // tried.
    menu.transform().setLocalScale(Vec3(1.0f));
    backdrop.transform().setLocalScale(Vec3(1.0f));
    settings.clickClose2();
    // Still inside the 0.4 wait, so the size is exactly 1. The next check is at 0.875, just past
    // 0.4 + 0.45 = 0.85.
    runFor(0.375);
    EXPECT_FLOAT_EQ(menu.transform().localScale().x, 1.0f);
    runFor(0.5);
    EXPECT_FLOAT_EQ(menu.transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(backdrop.transform().localScale().x, 0.0f);
    // This one has no animation: the menu object is switched off within the call.
    settings.clickClosePolicys();
    EXPECT_FALSE(menu.activeSelf());
}

TEST_F(MapMenusTest, TheRequirementsWindowReturnsToItsDesignedSizeAndCloses) {
    GameObject& holder = part("ReqsHolder");
    GameObject& window = part("ReqsWindow", &holder);
    auto* rect = window.getComponent<engine::RectTransform>();
    rect->setSize({300, 200});
    auto& reqs = part("ReqsClose").addComponent<menus::CloseReqs>();
    reqs.windReq = rect;
    step();
    // The start notes the size it finds in aux, yet rezise() does not go back to it; it uses
    // reqMeasures.
    EXPECT_FLOAT_EQ(reqs.aux.width, 300.0f);
    EXPECT_FLOAT_EQ(reqs.aux.height, 200.0f);
    // Neither the starting size nor the designed one, so the result shows which of the two was
    // applied.
    rect->setSize({500, 500});
    reqs.rezise();
    EXPECT_EQ(reqs.reqMeasures, Vec3(1106, 652, 0));
    EXPECT_FLOAT_EQ(rect->rect().width, 1106.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 652.0f);
    EXPECT_TRUE(holder.activeSelf());
    // Spoiled once more to show that close() sets the size too, so the window is right when it is
    // next opened.
    rect->setSize({10, 10});
    reqs.close();
    EXPECT_FLOAT_EQ(rect->rect().width, 1106.0f);
    // What is hidden is the parent of windReq, so the window needs a holder of its own; anything
    // else under that holder would vanish with it.
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(MapMenusTest, TheLevelWindowsCloseHidesTheLeaderboardsShrinksThenHidesItsGroup) {
    // Never handed to the closer, which is given just the level window and its group and has to
    // reach the leaderboards by itself.
    auto& boards = part("Leaderboards").addComponent<services::LeaderboadsUIManager>();
    GameObject& group = part("PanelAll");
    GameObject& level = part("LevelWindow", &group);
    part("Title", &level);
    part("Body", &level);
    // The third child of the level window, after the title and the body. It is not handed to the
    // closer either, so keep the name and the order when changing this layout.
    GameObject& scroll = part("RewardScroll", &level);
    auto& closer = part("LevelClose").addComponent<menus::CloseReqs1>();
    closer.lvlWin = &level;
    closer.panelAll = &group;
    step();
    closer.close();
    EXPECT_EQ(boards.hideCalls, 1);
    runFor(0.4);
    // The group must stay active while the window shrinks, or the animation would be cut off; it
    // goes when the scale reaches 0, between 0.4 and 0.5.
    EXPECT_GT(level.transform().localScale().x, 0.0f);
    EXPECT_TRUE(group.activeSelf());
    runFor(0.1);
    EXPECT_FLOAT_EQ(level.transform().localScale().x, 0.0f);
    EXPECT_FALSE(group.activeSelf());
    // Hiding the group would not change this object's own switch, so the close must have turned
    // the scroll off directly.
    EXPECT_FALSE(scroll.activeSelf());
}

TEST_F(MapMenusTest, TheSmallShowAndCloseButtons) {
    GameObject& a = part("A");
    GameObject& b = part("B");
    GameObject& both = part("Both");
    auto& helper = part("Helper").addComponent<menus::UIHelper>();
    a.setActive(false);
    // One object is in both lists on purpose, to fix the order in which the lists are worked
    // through.
    helper.hide = {&b, &both};
    helper.show = {&a, &both};
    helper._Run();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_TRUE(both.activeSelf());  // hidden first, then shown

    GameObject& window = part("MessageWindow");
    GameObject& row = part("Row", &window);
    // The button sits two levels below the window, in a row. The close hides the window above that
    // row, so this depth has to be kept.
    auto& message = part("MessageClose", &row).addComponent<menus::CloseMessage>();
    message.close();
    EXPECT_FALSE(window.activeSelf());

    GameObject& desc = part("Desc");
    desc.setActive(false);
    auto& show = part("ShowDesc").addComponent<menus::ShowDescription>();
    show.desc = &desc;
    show.description = &hud::widgets::label("DescText", desc, hud::widgets::fill(), 20);
    show.descripcion = "A long way up";
    show.Titulo = "Tower";
    show.showDesc();
    EXPECT_TRUE(desc.activeSelf());
    EXPECT_EQ(show.description->text(), "A long way up");
    GameObject& pictures = part("Pictures");
    // Inactive until its pictures and the new sprite are set, because the change happens when the
    // component starts and not on a call.
    pictures.setActive(false);
    auto& change = pictures.addComponent<menus::ChangeImage>();
    engine::Image& first = hud::widgets::image("First", pictures, hud::widgets::fill(), "old");
    engine::Image& second = hud::widgets::image("Second", pictures, hud::widgets::fill(), "old");
    change.imageLocations = {&first, &second};
    change.newImage = "Sprites/HUD/coin";
    pictures.setActive(true);
    step();
    EXPECT_EQ(first.sprite(), "Sprites/HUD/coin");
    EXPECT_EQ(second.sprite(), "Sprites/HUD/coin");

    auto& closeDesc = part("CloseDesc").addComponent<menus::CloseDescription>();
    closeDesc.desc = &desc;
    // Relies on the description still being open from showDesc() above.
    closeDesc.closeDesc();
    EXPECT_FALSE(desc.activeSelf());
}

// The fields are filled while the holder is inactive, and activating it applies the consent: both
// entries and the -186 inset with it, neither entry and no inset without it.
TEST_F(MapMenusTest, ThePrivacyButtonsRowIsInsetOnlyWithDataCollectionConsent) {
    for (const auto& [allowed, inset] : {std::pair{1, -186.0f}, std::pair{0, 0.0f}}) {
        engine::prefs().setInt("allowDataCollection", allowed);
        GameObject& holder = part("Policy" + std::to_string(allowed));
        holder.setActive(false);
        auto& policy = holder.addComponent<menus::MapPolicyController>();
        GameObject& ads = part("AdEntry" + std::to_string(allowed));
        GameObject& data = part("DataEntry" + std::to_string(allowed));
        auto& layout = part("Row" + std::to_string(allowed)).addComponent<engine::HorizontalLayoutGroup>();
        // Differs from both expected values, so the 0 without consent is seen to be written and
        // not just left over.
        layout.setPadding({33, 0, 0, 0});
        policy.videoInfoButton = &ads;
        policy.dataInfoButton = &data;
        policy.butonsLayout = &layout;
        holder.setActive(true);
        step();
        EXPECT_FLOAT_EQ(layout.padding().left, inset);
        EXPECT_EQ(ads.activeSelf(), allowed == 1);
        EXPECT_EQ(data.activeSelf(), allowed == 1);
    }
}

// The other game's button: a Spanish device and a web address both needed; a file address
// is refused with a line naming the setting.
TEST_F(MapMenusTest, TheOtherGameButtonShowsOnlyForSpanishWithAWebAddress) {
    struct Case {
        const char* locale;
        const char* setting;
        bool shown;
    };
    // Each row takes away one condition: the language, then the web address, then the setting as a
    // whole. The es_MX row also shows that any Spanish region counts, through osLang.
    const Case cases[] = {{"es_ES.UTF-8", "otherGameUrl=https://example.org/other", true},
                          {"en_GB.UTF-8", "otherGameUrl=https://example.org/other", false},
                          {"es_MX", "otherGameUrl=file:///etc/passwd", false},
                          {"es_ES", "", false}};
    int n = 0;
    for (const Case& c : cases) {
        // Lasts for one pass of the loop, so the next case starts from the real device language
        // before setting its own.
        text::SystemLanguage::ScopedOverride device(c.locale);
        writeAdsConf(std::string(c.setting) + "\n");
        // Opened before the component starts, because the refusal may be logged at the start as
        // well as on the press.
        testing_support::LogCapture log;
        GameObject& button = part("OtherGame" + std::to_string(n++));
        button.setActive(false);
        auto& other = button.addComponent<menus::OpenVorstep>();
        button.setActive(true);
        step();
        // The component sits on the button it governs and switches its own object off.
        EXPECT_EQ(button.activeSelf(), c.shown) << c.locale << " " << c.setting;
        EXPECT_EQ(other.osLang == text::lang::Spanish, std::string(c.locale).rfind("es", 0) == 0);
        const bool refused = std::string(c.setting).find("file:") != std::string::npos;
        EXPECT_EQ(log.contains("otherGameUrl is not an http:// or https:// address; refused"), refused) << c.setting;
        // The button's press opens the address whenever one is usable.
        const bool usable = std::string(c.setting).find("https://") != std::string::npos;
        // The list of opened addresses grows over the whole test, so each press is judged by the
        // difference.
        const std::size_t opened = engine::Platform::openedUrls().size();
        // Called directly, even where the button is hidden. The English row therefore opens the
        // address: language decides whether the button shows, not what a press does.
        other.ShowGmeInTheStore();
        EXPECT_EQ(engine::Platform::openedUrls().size(), opened + (usable ? 1u : 0u)) << c.setting;
    }
}

// Either answer to the rating prompt is stored; the store page opens only when it is set.
TEST_F(MapMenusTest, RatingAnswersAreStoredAndTheStorePageOpensOnlyWhenSet) {
    // A usable address, a refused one and none at all. The last two must behave alike for the
    // player: the answer is stored and nothing opens.
    for (const char* setting : {"storeUrl=https://example.org/plumwick", "storeUrl=file:///tmp/x", ""}) {
        writeAdsConf(std::string(setting) + "\n");
        const bool usable = std::string(setting).find("https://") != std::string::npos;
        // Removed before each answer, so the 2 read afterwards was written by that answer and not
        // by the one before.
        engine::prefs().deleteKey("calificado");
        GameObject& form = part(std::string("Form") + setting);
        form.setActive(false);
        auto& rate = part(std::string("Rate") + setting).addComponent<menus::Rate>();
        rate.winEmail = &form;
        testing_support::LogCapture log;
        const std::size_t opened = engine::Platform::openedUrls().size();
        rate.RateUs();
        EXPECT_EQ(engine::prefs().getInt("calificado", 0), 2) << setting;
        EXPECT_TRUE(log.contains("Se abre el rate de Android"));
        EXPECT_EQ(engine::Platform::openedUrls().size(), opened + (usable ? 1u : 0u)) << setting;
        // A refused address ends up as no address, so this line is logged once for the file
        // address as well as for the empty setting.
        EXPECT_EQ(log.count("no storeUrl is set; nothing opens"), usable ? 0 : 1) << setting;
        engine::prefs().deleteKey("calificado");
        rate.NoRateUs();
        EXPECT_EQ(engine::prefs().getInt("calificado", 0), 2) << setting;
        // The form was inactive when the answers began and has to be open after the refusal, which
        // opens no store page.
        EXPECT_TRUE(form.activeSelf());

        shell::WindowAnimation& window = sceneWindow(std::string("RateWindow") + setting);
        window.ShowWindow();
        // Lets the opening animation finish, so the window is truly open before the forced prompt
        // has to close it.
        runFor(1.0);
        ASSERT_FALSE(window.IsClosed());
        auto& force = part(std::string("Force") + setting).addComponent<menus::ForcerateUs>();
        force.rateUsWindow = &window;
        force.ShowRate();
        runFor(1.0);
        EXPECT_TRUE(window.IsClosed()) << setting;
        EXPECT_FALSE(window.gameObject().activeSelf()) << setting;
        // Two at most: one from RateUs() and one from ShowRate(). The window closes even when
        // there is no page to open.
        EXPECT_EQ(engine::Platform::openedUrls().size(), opened + (usable ? 2u : 0u)) << setting;
    }
}

TEST_F(MapMenusTest, TheSendButtonLightsWhenLoggedInAndDimsItsCaptionWhenNot) {
    GameObject& send = part("Send");
    engine::Text& caption = hud::widgets::label("SendCaption", send, hud::widgets::fill(), 20);
    // The fourth number is the alpha. At 0.1 it differs from the dimmed 0.5 and the lit 1, so a
    // change of either kind would show.
    engine::Image& light = hud::widgets::image("SendLight", send, hud::widgets::fill(), "", engine::Color{1, 0.5f, 0.2f, 0.1f});
    auto& social = part("Social").addComponent<menus::BtnSocialActivation>();
    social.btnEnviar = &send;
    social.checkConnection();  // not logged in until the back end says so
    EXPECT_FLOAT_EQ(caption.color().a, 0.5f);
    // Logged out, only the caption is dimmed; the light keeps the alpha it had.
    EXPECT_FLOAT_EQ(light.color().a, 0.1f);
    services::PlayFabManager::setLoggedIn(true);
    social.checkConnection();
    // The login state is shared by the whole program, so it is put back before the checks and
    // later tests do not start logged in.
    services::PlayFabManager::setLoggedIn(false);
    EXPECT_FLOAT_EQ(light.color().a, 1.0f);
    // Lighting raises the alpha alone and leaves the colour as it was.
    EXPECT_FLOAT_EQ(light.color().g, 0.5f);
}

}  // namespace
