/*
 * Builds the map's own menus in code on one canvas: settings, maps, the prize tab, the side menu
 * and the rate-us answers. Buttons are tied to their components by onTap or by small listeners
 * that hold handles. The settings window carries most of the components, and later builders fetch
 * or complete them, so it has to be built before the tab and the rate-us wiring. Panels are closed
 * by a scale of 0, not by being inactive, and share one dark backdrop that is shown and hidden the
 * same way.
 */
#include "shell/menus/map_menus.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "hud/hud_canvas.h"
#include "hud/hud_widgets.h"
#include "rewards/achivement_component.h"
#include "shell/in_select_level.h"
#include "shell/menus/close_buttons.h"
#include "shell/menus/close_settings.h"
#include "shell/menus/coppa_map.h"
#include "shell/menus/map_policy_controller.h"
#include "shell/menus/open_tab.h"
#include "shell/menus/panel_fit.h"
#include "shell/menus/rate.h"
#include "shell/menus/remove_background.h"
#include "shell/menus/settings_entries.h"
#include "shell/menus/slide_menu_right.h"
#include "shell/menus/social_buttons.h"
#include "shell/window_animation.h"

namespace shell::menus {
namespace {

namespace widgets = hud::widgets;
using engine::GameObject;
using engine::Vec2;

constexpr int kMenusSortingOrder = 9;  // over the map's bars (5), under its windows (10)
// The rows of settings buttons stand 90 apart, at -290, -380 and -470, so a shift by this height
// puts each row exactly where the one above it was.
constexpr float kSocialRowHeight = 90.0f;
const engine::Color kPanelColour{0.08f, 0.12f, 0.26f, 0.97f};
const engine::Color kEntryColour{0.14f, 0.2f, 0.38f, 1.0f};
const engine::Color kShadeColour{0.05f, 0.08f, 0.2f, 0.72f};
const char* const kPanelPicture = "Backgrounds/RX_0";
const engine::Color kBackdropColour{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kYesColour{0.2f, 0.6f, 0.3f, 1.0f};
const engine::Color kNoColour{0.7f, 0.25f, 0.2f, 1.0f};
const engine::Color kButtonColour{0.16f, 0.3f, 0.62f, 1.0f};

// Calls `method` on `target` for as long as it lives.
template <typename T>
void onTap(engine::Button& button, T& target, void (T::*method)()) {
    // The target is held by a handle and checked on each press, so a button may outlive the
    // component it calls.
    button.onClick().add(button, [h = engine::Handle<T>(&target), method] {
        if (T* self = h.get()) (self->*method)();
    });
}

// The button is made without a picture and takes its look from the colour alone. The caption fills
// it and is named after it with "Text" added.
engine::Button& captioned(const std::string& name, GameObject& parent, const widgets::Place& place, const std::string& caption,
                          const engine::Color& colour = kButtonColour, int fontSize = 24) {
    engine::Button& button = widgets::button(name, parent, place, "");
    if (auto* picture = button.gameObject().getComponent<engine::Image>()) picture->setColor(colour);
    widgets::label(name + "Text", button.gameObject(), widgets::fill(4), fontSize, engine::TextAnchor::MiddleCenter, true)
        .setText(caption);
    return button;
}

// Anchor and pivot are both the parent's top centre: x counts from the middle line and y is
// negative downward, so y = -290 puts the top edge 290 below the parent's top.
widgets::Place fromTop(float x, float y, const Vec2& size) { return {{0.5f, 1}, {0.5f, 1}, {x, y}, size}; }

// Moves a control built with the map into the panel, at a place of the panel.
void adopt(const char* name, GameObject& panel, const widgets::Place& place) {
    // The control is looked up by name, so it must have been built before the settings window; if
    // not, a warning is logged and the panel is still completed.
    GameObject* object = GameObject::find(name);
    auto* rect = object != nullptr ? object->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        engine::Log::warning(std::string("map menus: \"") + name + "\" is missing; the settings panel goes without it");
        return;
    }
    // The world position is not kept, as the lines below set a new place in the panel. The size in
    // `place` is not used, and the control keeps its own, which is why callers leave it empty.
    object->transform().setParent(&panel.transform(), false);
    rect->setAnchors(place.anchor, place.anchor);
    rect->setPivot(place.pivot);
    rect->setAnchoredPosition(place.offset);
}

GameObject& buildBackdrop(GameObject& canvas) {
    engine::Image& backdrop = widgets::image("MenusBackdrop", canvas, widgets::fill(), "", kBackdropColour);
    backdrop.setRaycastTarget(true);  // takes every press while a panel is open
    // Scale 0 keeps the backdrop active but without any area, so it neither shows nor takes
    // presses until a panel opens.
    backdrop.gameObject().transform().setLocalScale(engine::Vec3(0.0f));
    return backdrop.gameObject();
}

// One opt-out question: heading, text, and its yes and no.
struct Question {
    // The pointers do not own anything: the scene keeps the objects, and the struct only carries
    // them to the policy controller's links.
    GameObject* entry = nullptr;
    engine::Text* heading = nullptr;
    engine::Text* text = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};

// Each entry is 200 high. The heading covers 8 to 48 from the top and the text 48 to 132, while
// the buttons begin at 200 - 12 - 52 = 136, so a taller text would run into them.
Question buildQuestion(const std::string& name, GameObject& panel, float y) {
    Question q;
    q.entry = &widgets::element(name, panel, fromTop(0, y, {600, 200}));
    widgets::image(name + "Panel", *q.entry, widgets::fill(), "", kEntryColour);
    // Heading and text get no words here; buildSettingsWindow hands both labels to
    // MapPolicyController.
    q.heading = &widgets::label(name + "Title", *q.entry, fromTop(0, -8, {560, 40}), 28, engine::TextAnchor::MiddleCenter, true);
    q.text = &widgets::label(name + "Text", *q.entry, fromTop(0, -48, {580, 84}), 20, engine::TextAnchor::MiddleCenter);
    q.text->setWrap(true);
    q.yes = &captioned(name + "Yes", *q.entry, {{0.5f, 0}, {0.5f, 0}, {-110, 12}, {180, 52}}, "Yes", kYesColour);
    q.no = &captioned(name + "No", *q.entry, {{0.5f, 0}, {0.5f, 0}, {110, 12}, {180, 52}}, "No", kNoColour);
    return q;
}

GameObject& buildFeedbackForm(GameObject& canvas, SettingsEntries& entries) {
    GameObject& form = widgets::element("FeedbackForm", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 360}});
    widgets::image("FeedbackFormPanel", form, widgets::fill(), "", kPanelColour).setRaycastTarget(true);
    widgets::label("FeedbackFormTitle", form, fromTop(0, -24, {520, 60}), 30, engine::TextAnchor::MiddleCenter, true)
        .setText("Feedback");
    engine::Button& send = captioned("FeedbackSend", form, {{0.5f, 0}, {0.5f, 0}, {-110, 30}, {180, 60}}, "Send", kYesColour);
    // Send calls the same method as the Feedback button of the settings panel.
    onTap(send, entries, &SettingsEntries::openFeedback);
    engine::Button& close = captioned("FeedbackClose", form, {{0.5f, 0}, {0.5f, 0}, {110, 30}, {180, 60}}, "X", kNoColour);
    auto& closer = close.gameObject().addComponent<CloseCoinsMessage>();
    // The closer sits on the button itself and switches the whole form off.
    closer.message = &form;
    onTap(close, closer, &CloseCoinsMessage::close);
    // The form is hidden by being inactive, unlike the panels, which matches CloseCoinsMessage
    // switching it off.
    form.setActive(false);
    return form;
}

// The two are handed on separately because the window carries the components, while the panel is
// the part that is scaled to open and close.
struct SettingsParts {
    GameObject* window = nullptr;
    GameObject* panel = nullptr;
};

SettingsParts buildSettingsWindow(GameObject& canvas, GameObject& backdrop) {
    GameObject& window = widgets::element("SettingsWindow", canvas, widgets::fill());
    // The fitting has an object of its own between window and panel, so the closing tween, which
    // scales the panel, does not touch the object PanelFit is on. Its designed size repeats the
    // element's 660 by 1160, and the two must be changed together.
    GameObject& fit = widgets::element("SettingsFit", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {660, 1160}});
    auto& fitting = fit.addComponent<PanelFit>();
    fitting.designedSize = {660, 1160};
    GameObject& panel = widgets::element("SettingsPanel", fit, widgets::fill());
    // The panel's picture (tinted white, or black by the developer switch) under a shade.
    const std::string picture = engine::Resources::hasPicture(kPanelPicture) ? kPanelPicture : "";
    // The background comes first so that the shade, the title and the controls are drawn over it.
    // It takes presses, so a tap on an empty part of the panel does not reach what lies behind.
    engine::Image& background = widgets::image("SettingsBackground", panel, widgets::fill(), picture);
    background.setRaycastTarget(true);
    background.gameObject().addComponent<RemoveBackground>();
    widgets::image("SettingsShade", panel, widgets::fill(), "", kShadeColour);
    widgets::label("SettingsTitle", panel, fromTop(0, -30, {400, 70}), 40, engine::TextAnchor::MiddleCenter, true)
        .setText("Settings");

    auto& presenter = window.addComponent<InSelectLevel>();
    presenter.windowPanel = &panel;
    auto& closer = window.addComponent<CloseSettings>();
    // Closing shrinks the panel and then hides the shared backdrop. The marker and button group of
    // the sliding close stay unset, as only clickClose is wired here.
    closer.menu = &panel;
    closer.blockPanel1 = &backdrop;
    closer.movingSound = "movingSound";
    auto& achievementList = window.addComponent<rewards::AchivementComponent>();
    auto& entries = window.addComponent<SettingsEntries>();
    engine::Button& close = captioned("SettingsClose", panel, {{1, 1}, {1, 1}, {-20, -20}, {72, 72}}, "X", kNoColour, 32);
    onTap(close, closer, &CloseSettings::clickClose);

    // Sound, music and language, moved in from their plain map places.
    adopt("SoundSwitches", panel, {{0, 1}, {0, 1}, {30, -110}, {}});
    adopt("LanguageButton", panel, {{1, 1}, {1, 1}, {-30, -120}, {}});

    // The social row, and the rows below that move up into its room without consent.
    auto& coppa = window.addComponent<COPPAMap>();
    // COPPAMap reads its links in start, so all of them must be set by then. The social buttons
    // are linked here and the three prize buttons later, in buildTab.
    coppa.YOffest = static_cast<int>(kSocialRowHeight);
    coppa.FacebookButton = &captioned("FacebookButton", panel, fromTop(-200, -290, {180, 64}), "Connect").gameObject();
    coppa.LikeUsButton = &captioned("LikeUsButton", panel, fromTop(0, -290, {180, 64}), "Like us").gameObject();
    coppa.ShareButton = &captioned("ShareButton", panel, fromTop(200, -290, {180, 64}), "Share").gameObject();

    // This component also answers the "Not now" button of the rate-us window, for which
    // buildMapMenus fetches it from the settings window.
    auto& rate = window.addComponent<Rate>();
    engine::Button& rateButton = captioned("RateButton", panel, fromTop(-200, -470, {180, 64}), "Rate us");
    onTap(rateButton, rate, &Rate::RateUs);
    engine::Button& feedback = captioned("FeedbackButton", panel, fromTop(0, -470, {180, 64}), "Feedback");
    onTap(feedback, entries, &SettingsEntries::openFeedback);
    engine::Button& other = captioned("OtherGameButton", panel, fromTop(200, -470, {180, 64}), "Our games");
    auto& otherGame = other.gameObject().addComponent<OpenVorstep>();
    onTap(other, otherGame, &OpenVorstep::ShowGmeInTheStore);
    engine::Button& notifications = captioned("NotificationsButton", panel, fromTop(-240, -380, {140, 64}), "Alerts");
    onTap(notifications, entries, &SettingsEntries::toggleNotifications);
    engine::Button& achievements = captioned("AchievementsButton", panel, fromTop(-80, -380, {140, 64}), "Trophies");
    onTap(achievements, achievementList, &rewards::AchivementComponent::loadAchivements);
    engine::Button& login = captioned("LoginButton", panel, fromTop(80, -380, {140, 64}), "Log in");
    onTap(login, entries, &SettingsEntries::logIn);
    engine::Button& redeem = captioned("RedeemButton", panel, fromTop(240, -380, {140, 64}), "Codes");
    onTap(redeem, entries, &SettingsEntries::openRedeemCode);
    for (engine::Button* b : {&rateButton, &feedback, &other, &notifications, &achievements, &login, &redeem}) {
        // The redeem button must stay last, because COPPAMap hides the final entry without
        // consent. The other six then move up by 90 and fill the rows at -290 and -380.
        coppa.settingButtonsToMove.emplace_back(&b->gameObject());
    }

    // The privacy questions and the partner pages.
    auto& policy = window.addComponent<MapPolicyController>();
    // The first question spans 560 to 760 from the top and the second 780 to 980, which leaves 20
    // between them and 30 above the policy row at 1010.
    const Question ads = buildQuestion("AdPrivacy", panel, -560);
    const Question data = buildQuestion("DataPrivacy", panel, -780);
    policy.videoInfoButton = ads.entry;
    policy.dataInfoButton = data.entry;
    policy.adHeading = ads.heading;
    policy.adText = ads.text;
    policy.dataHeading = data.heading;
    policy.dataText = data.text;
    onTap(*ads.yes, policy, &MapPolicyController::yesToVideoAd);
    onTap(*ads.no, policy, &MapPolicyController::noToVideoAd);
    onTap(*data.yes, policy, &MapPolicyController::yesToData);
    onTap(*data.no, policy, &MapPolicyController::noToData);

    GameObject& row = widgets::element("PolicyButtons", panel, fromTop(0, -1010, {600, 72}));
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    // The layout group places the buttons, so their own offsets are 0. Three of 150 with two gaps
    // of 12 take 474 of the row's 600.
    layout.setSpacing(12);
    layout.setChildAlignment(engine::TextAnchor::MiddleCenter);
    policy.butonsLayout = &layout;
    engine::Button& privacy = captioned("PrivacyPolicyButton", row, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 64}}, "Privacy", kButtonColour, 20);
    onTap(privacy, policy, &MapPolicyController::SendPrivacy);
    engine::Button& terms = captioned("TermsButton", row, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 64}}, "Terms", kButtonColour, 20);
    onTap(terms, policy, &MapPolicyController::SendTerms);
    engine::Button& consent = captioned("ConsentButton", row, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 64}}, "Consent", kButtonColour, 20);
    onTap(consent, policy, &MapPolicyController::sendToPolicyScene);
    policy.privacyButton = &privacy.gameObject();
    policy.termsButton = &terms.gameObject();

    // The form is a child of the canvas, not of the panel, so it is not shrunk along with the
    // settings, and being built after the window it lies over it.
    rate.winEmail = &buildFeedbackForm(canvas, entries);
    // The panel starts closed, in the same state that clickClose leaves it in.
    panel.transform().setLocalScale(engine::Vec3(0.0f));
    return {&window, &panel};
}

GameObject& buildMapsMenu(GameObject& canvas, GameObject& backdrop) {
    GameObject& maps = widgets::element("MapsMenu", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 560}});
    widgets::image("MapsMenuPanel", maps, widgets::fill(), "", kPanelColour).setRaycastTarget(true);
    widgets::label("MapsMenuTitle", maps, fromTop(0, -30, {500, 70}), 38, engine::TextAnchor::MiddleCenter, true).setText("Maps");
    captioned("MainMapButton", maps, fromTop(0, -140, {400, 80}), "Adventure");
    captioned("SpecialMapButton", maps, fromTop(0, -250, {400, 80}), "Special levels");
    auto& closer = maps.addComponent<CloseSettings>();
    // Here the menu is the whole object, with no window around it, so the closing tween scales the
    // very object that holds the closer.
    closer.menu = &maps;
    closer.blockPanel1 = &backdrop;
    engine::Button& close = captioned("MapsMenuClose", maps, {{0.5f, 0}, {0.5f, 0}, {0, 30}, {220, 72}}, "X", kNoColour, 32);
    onTap(close, closer, &CloseSettings::clickClose);
    maps.transform().setLocalScale(engine::Vec3(0.0f));
    return maps;
}

// The tab at the bottom left with the prize buttons; it rests in, its button out.
void buildTab(GameObject& canvas, COPPAMap& coppa) {
    GameObject& tab = widgets::element("MapTab", canvas, {{0, 0}, {0, 0}, {16, 130}, {120, 420}});
    // The markers share the tab's anchor and pivot, so taking over a marker's position puts the
    // tab's lower left corner at that marker's offset: y = -300 at rest, 130 when shown.
    GameObject& hidden = widgets::element("TabHidden", canvas, {{0, 0}, {0, 0}, {16, -300}, {10, 10}});
    GameObject& shown = widgets::element("TabShown", canvas, {{0, 0}, {0, 0}, {16, 130}, {10, 10}});
    widgets::image("MapTabPanel", tab, widgets::fill(), "", kPanelColour).setRaycastTarget(true);
    // These three complete the COPPAMap that buildSettingsWindow added; it decides at start which
    // of them remain visible.
    coppa.ContestButton = &captioned("ContestButton", tab, fromTop(0, -20, {100, 100}), "Contest", kButtonColour, 18).gameObject();
    coppa.cardsButton = &captioned("CardsButton", tab, fromTop(0, -150, {100, 100}), "Cards", kButtonColour, 18).gameObject();
    coppa.rouletteButton = &captioned("RouletteButton", tab, fromTop(0, -280, {100, 100}), "Spin", kButtonColour, 18).gameObject();
    // The button belongs to the canvas, not to the tab, so it stays in place and can be pressed
    // while the tab is away.
    engine::Button& button = widgets::button("TabButton", canvas, {{0, 0}, {0, 0}, {32, 134}, {88, 88}}, widgets::sprite("slot"));
    if (auto* picture = button.gameObject().getComponent<engine::Image>()) picture->setColor(kButtonColour);
    auto& slide = tab.addComponent<OpenTab>();
    slide.tabMenu = &tab;
    slide.iconBtn = button.gameObject().getComponent<engine::Image>();
    slide.openImg = widgets::sprite("slot");
    slide.closeImg = widgets::sprite("slot");
    slide.showTab = &shown;
    slide.hideTab = &hidden;
    // Resting in: below the screen, closed.
    tab.transform().setPosition(hidden.transform().position());
    // The flag has to agree with the resting position set just above.
    slide.open = false;
    onTap(button, slide, &OpenTab::clickOpenTab);
}

void buildSideMenu(GameObject& canvas, GameObject& backdrop, const SettingsParts& settings, GameObject& maps) {
    GameObject& side = widgets::element("SideMenu", canvas, {{1, 1}, {1, 1}, {-16, -110}, {200, 300}});
    auto& slide = side.addComponent<SlideMenuRight>();
    // The settings are linked by their window, which carries the components, whereas the maps menu
    // is linked by the object that is itself scaled.
    slide.menu = settings.window;
    slide.mapsMenu = &maps;
    slide.blockPanel1 = &backdrop;
    slide.movingSound = "movingSound";
    engine::Button& open = captioned("MenuButton", side, {{1, 1}, {1, 1}, {0, 0}, {88, 88}}, "=", kButtonColour, 40);
    GameObject& buttons = widgets::element("SideMenuButtons", side, {{1, 1}, {1, 1}, {0, -100}, {200, 180}});
    slide.btns = &buttons;
    engine::Button& showSettings = captioned("SettingsButton", buttons, {{1, 1}, {1, 1}, {0, 0}, {200, 76}}, "Settings");
    engine::Button& showMaps = captioned("MapsButton", buttons, {{1, 1}, {1, 1}, {0, -90}, {200, 76}}, "Maps");
    // The two entries stay hidden until the menu button is pressed, and each of them hides the
    // group again when chosen.
    buttons.setActive(false);
    onTap(open, slide, &SlideMenuRight::click);
    showSettings.onClick().add(showSettings, [h = engine::Handle<SlideMenuRight>(&slide), b = engine::Handle<GameObject>(&backdrop)] {
        SlideMenuRight* self = h.get();
        if (self == nullptr) return;
        // The backdrop is raised here to full size; CloseSettings brings it back to 0 once the
        // panel has shrunk.
        if (GameObject* dark = b.get()) dark->transform().setLocalScale(engine::Vec3(1.0f));
        if (GameObject* group = self->btns.get()) group->setActive(false);
        // The achievements are reloaded before the settings are asked to show.
        self->reloadAchievemnts();
        self->clickShowSettings();
    });
    showMaps.onClick().add(showMaps, [h = engine::Handle<SlideMenuRight>(&slide)] {
        SlideMenuRight* self = h.get();
        if (self == nullptr) return;
        if (GameObject* group = self->btns.get()) group->setActive(false);
        self->clickShowMaps();
    });
}

// The rate-us window of the pop-up queue gets its answers.
void wireRateUsWindow(Rate& rate) {
    // The window is one of the pop-up queue's, so it must exist before this runs. Without it only
    // the two answers are missing, and the settings' own rate button works as before.
    GameObject* window = GameObject::find("RateUs");
    if (window == nullptr) {
        engine::Log::info("map menus: no rate-us window on this map; its answers are not wired");
        return;
    }
    auto& force = window->addComponent<ForcerateUs>();
    force.rateUsWindow = window->getComponent<WindowAnimation>();
    engine::Button& yes = captioned("RateUsRate", *window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-120, -10}, {200, 64}}, "Rate", kYesColour);
    onTap(yes, force, &ForcerateUs::ShowRate);
    engine::Button& no = captioned("RateUsNo", *window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {120, -10}, {200, 64}}, "Not now", kNoColour);
    // The refusal goes to the Rate component of the settings window, while the agreement goes to
    // the ForcerateUs added to this window.
    onTap(no, rate, &Rate::NoRateUs);
}

}  // namespace

void buildMapMenus() {
    GameObject& object = GameObject::create("MapMenus");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setSortingOrder(kMenusSortingOrder);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    // Built first, the backdrop lies under the settings and the maps menu, which are added after
    // it.
    GameObject& backdrop = buildBackdrop(object);
    const SettingsParts settings = buildSettingsWindow(object, backdrop);
    GameObject& maps = buildMapsMenu(object, backdrop);
    // The component is used without a check, here and for Rate below, because buildSettingsWindow
    // adds both to its window.
    buildTab(object, *settings.window->getComponent<COPPAMap>());
    buildSideMenu(object, backdrop, settings, maps);
    // The tab and the side menu lie under the backdrop, so an open panel covers them too.
    for (const char* under : {"TabButton", "TabShown", "TabHidden", "MapTab", "SideMenu"}) {
        // Each move to index 0 pushes the earlier ones up, so the order ends reversed: SideMenu
        // lowest, then MapTab, TabHidden, TabShown and TabButton, then the backdrop. Listing
        // TabButton first is what keeps it over the tab.
        if (engine::Transform* t = object.transform().find(under)) t->setSiblingIndex(0);
    }
    wireRateUsWindow(*settings.window->getComponent<Rate>());
}

}  // namespace shell::menus
