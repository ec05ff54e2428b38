// The consent screen's scene: a full-screen backdrop and one panel, laid out in a column
// on a portrait screen and in two columns (texts left, choices right) on a landscape one.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/data_base.h"
#include "hud/hud_widgets.h"
#include "shell/privacity_script.h"
#include "shell/start_up_scenes.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace widgets = hud::widgets;

const engine::Color kBackdrop{0.11f, 0.14f, 0.3f, 1.0f};
const engine::Color kPanel{0.97f, 0.96f, 0.99f, 1.0f};
const engine::Color kInk{0.13f, 0.14f, 0.24f, 1.0f};
// Also colours the ticks and the play-now button, as kDecline does the let's-play button, so a
// change reaches beyond the two choices.
const engine::Color kAccept{0.2f, 0.66f, 0.33f, 1.0f};
const engine::Color kDecline{0.55f, 0.58f, 0.68f, 1.0f};
const engine::Color kLink{0.24f, 0.42f, 0.85f, 1.0f};
const engine::Color kBox{0.86f, 0.88f, 0.95f, 1.0f};

// Where each element sits: its centre from the panel's centre, and its size.
struct Spot {
    // Positive y is up: the title sits at y 290 in landscape, the play button at -255.
    Vec2 at;
    Vec2 size;
};

// landscape() and portrait() fill this by position. Fields of the same type that swap places still
// compile, so a reordering here must be repeated in both lists or elements trade spots.
struct Layout {
    Vec2 panel;
    Spot exit, title, welcome, info1, info2, info3, question, accept, age15, age16;
    Spot policy, terms, decline, agree, play;
    // Base sizes that buildPolicyScene() adds to: a textSize of 21 gives 23 for the age question,
    // 24 for decline and agree, 25 for the welcome line and 29 for the play buttons.
    int titleSize, textSize;
};

// The left column spans x -580 to -20 and the right one 30 to 570. The policy and terms buttons,
// 270 wide with 20 between them, together match the 560 of the texts above.
Layout landscape() {
    return {{1220, 690},
            {{572, 307}, {60, 60}},
            {{0, 290}, {900, 56}},
            {{0, 236}, {1080, 40}},
            {{-300, 130}, {560, 110}},
            {{-300, 10}, {560, 110}},
            {{-300, -110}, {560, 110}},
            {{300, 150}, {540, 40}},
            {{300, 90}, {540, 50}},
            {{300, 30}, {540, 50}},
            {{300, -30}, {540, 50}},
            {{-445, -255}, {270, 60}},
            {{-155, -255}, {270, 60}},
            {{165, -130}, {250, 74}},
            {{435, -130}, {250, 74}},
            {{300, -255}, {420, 84}},
            38,
            21};
}

// The title is narrower than the other rows to clear the exit cross: it ends at x 270 and the
// cross begins at 277, at overlapping heights. The rows of text are spaced 10 apart, so a taller
// one needs everything below it moved.
Layout portrait() {
    return {{690, 1240},
            {{307, 582}, {60, 60}},
            {{0, 560}, {540, 56}},
            {{0, 500}, {640, 40}},
            {{0, 400}, {640, 110}},
            {{0, 280}, {640, 110}},
            {{0, 160}, {640, 110}},
            {{0, 70}, {640, 40}},
            {{0, 10}, {640, 50}},
            {{0, -50}, {640, 50}},
            {{0, -110}, {640, 50}},
            {{-165, -210}, {300, 60}},
            {{165, -210}, {300, 60}},
            {{-165, -330}, {300, 84}},
            {{165, -330}, {300, 84}},
            {{0, -470}, {460, 96}},
            38,
            21};
}

// Anchor and pivot are both the centre, so a spot's offset runs from the middle of the parent to
// the middle of the element.
widgets::Place placeOf(const Spot& spot) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, spot.at, spot.size}; }

engine::Text& text(const char* name, GameObject& parent, const Spot& spot, int size, bool bold = false) {
    engine::Text& label = widgets::label(name, parent, placeOf(spot), size, engine::TextAnchor::MiddleCenter, bold, kInk);
    // Long texts break at the spot's width instead of running into the other column.
    label.setWrap(true);
    return label;
}

// A button of one colour with its label (named by its field) across it.
engine::Button& button(const char* name, const char* labelName, GameObject& parent, const Spot& spot,
                       const engine::Color& colour, engine::Handle<engine::Text>& r_label, int textSize) {
    engine::Button& b = widgets::button(name, parent, placeOf(spot), "");
    // Relies on widgets::button() having put an Image on the button's own object.
    b.gameObject().getComponent<engine::Image>()->setColor(colour);
    // The label is a child of the button, so switching the button off hides it too; r_label points
    // the screen's field at it.
    r_label = &widgets::label(labelName, b.gameObject(), widgets::fill(6.0f), textSize, engine::TextAnchor::MiddleCenter,
                              true, engine::Color::white());
    return b;
}

// A row that switches: a box with its tick on the left, the caption beside it; the whole
// row takes the tap.
engine::Toggle& toggle(const char* name, GameObject& parent, const Spot& spot, engine::Handle<engine::Text>& r_caption,
                       const char* captionName, int textSize) {
    GameObject& row = widgets::element(name, parent, placeOf(spot));
    auto& hit = row.addComponent<engine::Image>();
    // Alpha 0 draws nothing, yet the image gives the row an area that takes presses; the box below
    // refuses them so that they reach the row.
    hit.setColor(engine::Color(1, 1, 1, 0));
    hit.setRaycastTarget(true);
    // A row 50 high gets a box of 40, with 5 free above, below and to the left.
    const float box = spot.size.y - 10.0f;
    GameObject& frame = widgets::element("Box", row, {{0, 0.5f}, {0, 0.5f}, {5, 0}, {box, box}});
    frame.addComponent<engine::Image>().setColor(kBox);
    frame.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Image& tick = widgets::image("Checkmark", frame, widgets::fill(7.0f), "", kAccept);
    // With a box of 40 the caption starts at 58, 13 past the box, and is 64 narrower than the row:
    // 476 in a row of 540, leaving 6 at the right.
    r_caption = &widgets::label(captionName, row, widgets::span({0, 0}, {1, 1}, {0, 0.5f}, {box + 18.0f, 0}, {-(box + 24.0f), 0}),
                                textSize, engine::TextAnchor::MiddleLeft, false, kInk);
    auto& t = row.addComponent<engine::Toggle>();
    t.setGraphic(&tick);
    // Starts unticked without calling change listeners.
    t.setIsOnWithoutNotify(false);
    return t;
}

}  // namespace

void buildPolicyScene() {
    // Chosen once, while the scene is built; a square screen takes the landscape layout, since the
    // test is strict.
    const bool tall = engine::Screen::height() > engine::Screen::width();
    const Layout l = tall ? portrait() : landscape();

    GameObject& object = GameObject::create("Policy");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({1280.0f, 720.0f}, 0.5f);
    canvas.setSortingOrder(kConsentSortingOrder);
    canvas.fitToScreen();
    // Created before the panel, so that the panel is drawn over it.
    widgets::image("PolicyBackdrop", object, widgets::fill(), "", kBackdrop);
    engine::Image& panelImage = widgets::image("PolicyPanel", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, l.panel}, "", kPanel);
    GameObject& panel = panelImage.gameObject();

    // Sits on the root object, above all the buttons whose handlers hold it by reference, so
    // destroying the root takes both together.
    auto& screen = object.addComponent<PrivacityScript>();
    screen.texts = &object.addComponent<game::DataBase>();

    screen.titleInfoTxt = &text("titleInfoTxt", panel, l.title, l.titleSize, true);
    screen.subTitlePolicyAndTermsTxt = &text("subTitlePolicyAndTermsTxt", panel, l.welcome, l.textSize + 4);
    screen.labelInformation = &text("labelInformation", panel, l.info1, l.textSize);
    screen.labelInformation2 = &text("labelInformation2", panel, l.info2, l.textSize);
    screen.labelInformation3 = &text("labelInformation3", panel, l.info3, l.textSize);
    screen.labelAgeQuestion = &text("labelAgeQuestion", panel, l.question, l.textSize + 2, true);

    screen.AceptPolitc = &toggle("AceptPolitc", panel, l.accept, screen.labelAccept, "labelAccept", l.textSize);
    screen.ageFifteen = &toggle("ageFifteen", panel, l.age15, screen.labelAge15, "labelAge15", l.textSize);
    screen.ageSixteen = &toggle("ageSixteen", panel, l.age16, screen.labelAge16, "labelAge16", l.textSize);

    auto& policy = button("PolicyButton", "labelPolicyButtonsTxt", panel, l.policy, kLink, screen.labelPolicyButtonsTxt, l.textSize);
    policy.onClick().add(screen, [&screen] { screen.SendPrivacy(); });
    screen.PolicyButton = &policy;
    auto& terms = button("TermsButton", "labelTermsButtonsTxt", panel, l.terms, kLink, screen.labelTermsButtonsTxt, l.textSize);
    terms.onClick().add(screen, [&screen] { screen.SendTerms(); });
    screen.TermsButton = &terms;

    auto& decline = button("DeclineButton", "labelNoThank", panel, l.decline, kDecline, screen.labelNoThank, l.textSize + 3);
    decline.onClick().add(screen, [&screen] { screen.decline(); });
    screen.DeclineButton = &decline;
    // Its tap is bound further down, because the handler needs a component that refers to the
    // play-now button.
    auto& agree = button("AcceptButton", "labelIagree", panel, l.agree, kAccept, screen.labelIagree, l.textSize + 3);
    screen.AcceptButton = &agree;

    // Shares its spot with the play-now button. Both start inactive, leaving the spot empty, and
    // showing both at once would lay one over the other.
    auto& letsPlay = button("LetsPlayButton", "labelLetsPlay", panel, l.play, kDecline, screen.labelLetsPlay, l.textSize + 8);
    letsPlay.onClick().add(screen, [&screen] { screen.playGame(false); });
    letsPlay.gameObject().setActive(false);
    screen.LetsPlayButton = &letsPlay;
    auto& playNow = button("PlayNowButton", "labelPlayNow", panel, l.play, kAccept, screen.labelPlayNow, l.textSize + 8);
    playNow.onClick().add(screen, [&screen] { screen.playNow(); });
    playNow.gameObject().setActive(false);
    screen.PlayNowButton = &playNow;

    auto& closing = agree.gameObject().addComponent<acceptPrivacyButton>();
    closing.declineButton = &decline.gameObject();
    closing.playNowButton = &playNow.gameObject();
    // One listener makes both calls, which fixes their order: closeButton() runs before Accept().
    // The captured component lives on the agree button's own object, so it lasts as long as the
    // button does.
    agree.onClick().add(closing, [&closing] {
        closing.closeButton();
        closing.Accept();
    });

    // Carries a picture and no label, so it bypasses the button() helper, which needs a label
    // field to fill.
    auto& exit = widgets::button("ExitButton", panel, placeOf(l.exit), widgets::sprite("cross"));
    exit.onClick().add(screen, [&screen] { screen.ExitGame(); });
    screen.ExitButton = &exit;
}

}  // namespace shell
