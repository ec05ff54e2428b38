// The HUD's booster windows: the description window that slides in beside the mascot,
// the booster offer, the replay window (the level window shown again in the level) and
// the free-booster presentation.
#include <string>

#include "game/set_conditions.h"
#include "hud/game_huds.h"
#include "hud/hints_manager.h"
#include "hud/hud_blocks.h"
#include "hud/hud_button_wiring.h"
#include "hud/hud_widgets.h"
#include "hud/hud_window_parts.h"
#include "map/load_level.h"
#include "powerups/power_up_activation.h"
#include "powerups/timer_power_up.h"
#include "rewards/unlimited_power_up_controller.h"
#include "shell/in_game_window.h"

namespace hud {

using namespace widgets;

namespace {

using engine::TextAnchor;

// Shared by the offer's two buy buttons and the replay window's play button.
const engine::Color kBuyColour{0.2f, 0.65f, 0.3f, 1.0f};

// Out of view, left of the screen at the mascot's height; the window waits there. The
// window is placed by the middle of its left edge, so at the mascot's frame it stands
// beside the mascot, not over it and off the screen's edge.
const Place kDescriptionOut{{0, 0.5f}, {0, 0.5f}, {-520, -60}, {0, 0}};

void buildDescriptionWindow(GameHuds& huds, engine::GameObject& canvas) {
    // An empty marker with no size: it only records the waiting place, so the window can be sent
    // back to it.
    huds.powerUpDescriptionWindowEscapePosition = &element("powerUpDescriptionWindowEscapePosition", canvas, kDescriptionOut);
    Place at = kDescriptionOut;
    // Only the size differs from the marker. From its left edge at -520 the window reaches to -60,
    // so it stays wholly outside the screen's left edge, with 60 to spare. A width above 520 would
    // let it show while it waits.
    at.size = {460, 200};
    engine::GameObject& w = element("powerUpDescriptionWindow", canvas, at);
    image("powerUpDescriptionWindowPanel", w, fill(), "", engine::Color{0.07f, 0.1f, 0.22f, 0.95f});
    huds.powerUpImage2 = &image("powerUpImage2", w, {{0, 0.5f}, {0, 0.5f}, {16, 0}, {120, 120}}, "");
    // The texts start at 150, which is 14 past the picture's right edge at 136, and end at 444,
    // leaving the same margin of 16 as on the left.
    huds.puTitle2 = &label("puTitle2", w, {{0, 1}, {0, 1}, {150, -14}, {294, 40}}, 28, TextAnchor::MiddleLeft, true);
    huds.puDescription2 = &label("puDescription2", w, {{0, 1}, {0, 1}, {150, -60}, {294, 120}}, 20, TextAnchor::UpperLeft);
    huds.powerUpDescriptionWindow = &w;
}

// A buy button of the offer: its caption over its price in coins.
void buyButton(GameHuds& huds, engine::GameObject& w, const char* name, float x, engine::Handle<engine::Text>& caption,
               const char* captionName, engine::Handle<engine::Text>& price, const char* priceName,
               void (GameHuds::*buy)()) {
    // `caption` and `price` are references to the HUD's own handles, so the labels made here are
    // linked as they are built. `x` is the button's middle, measured from the middle of the
    // window's bottom edge.
    engine::Button& b = button(name, w, {{0.5f, 0}, {0.5f, 0}, {x, 24}, {190, 84}}, "");
    // Relies on button() having put an Image on the object, even with an empty picture name.
    b.gameObject().getComponent<engine::Image>()->setColor(kBuyColour);
    caption = &label(captionName, b.gameObject(), {{0.5f, 1}, {0.5f, 1}, {0, -4}, {180, 36}}, 24, TextAnchor::MiddleCenter, true);
    // The coin hangs by its right edge at -4 and the price by its left edge at 4, so the pair
    // meets around the button's middle with a gap of 8, however long the price is.
    image(std::string(name) + "Coin", b.gameObject(), {{0.5f, 0}, {1, 0}, {-4, 6}, {30, 30}}, sprite("coin"));
    price = &label(priceName, b.gameObject(), {{0.5f, 0}, {0, 0}, {4, 4}, {90, 34}}, 26, TextAnchor::MiddleLeft, true);
    callOnClick(b, huds, buy);
}

void buildBoosterOffer(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("morePUPWindow", canvas, {520, 380});
    huds.puTitle = &label("puTitle", w, {{0.5f, 1}, {0.5f, 1}, {0, -16}, {440, 44}}, 32, TextAnchor::MiddleCenter, true);
    huds.powerUpImage = &image("powerUpImage", w, {{0, 1}, {0, 1}, {28, -72}, {120, 120}}, "");
    huds.puDescription = &label("puDescription", w, {{0, 1}, {0, 1}, {164, -72}, {330, 90}}, 20, TextAnchor::UpperLeft);
    image("PUCoinsIcon", w, {{0, 1}, {0, 1}, {164, -168}, {36, 36}}, sprite("coin"));
    huds.actualCoinsPULabel = &label("actualCoinsPULabel", w, {{0, 1}, {0, 1}, {206, -166}, {160, 40}}, 28,
                                     TextAnchor::MiddleLeft, true);
    // With a width of 190, the buttons at -110 and 110 cover -205 to -15 and 15 to 205, leaving 30
    // between them. Each writes its own pair of HUD labels.
    buyButton(huds, w, "BuyThreeButton", -110, huds.buyLabel, "buyLabel", huds.newPUCost, "newPUCost", &GameHuds::addExtraPUP);
    buyButton(huds, w, "BuyOneButton", 110, huds.buyLabelOne, "buyLabelOne", huds.newPUCostOne, "newPUCostOne",
              &GameHuds::addExtraPUPOne);
    // Centred 8 inside the corner with a half size of 28, so the cross sticks out 20 beyond the
    // window on both sides.
    engine::Button& close = button("ClosePUPButton", w, {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56}}, sprite("cross"));
    callOnClick(close, huds, &GameHuds::cancelExtraPUP);
    w.setActive(false);
    // The back action does the same as the cross. It holds a handle and tests it on each call,
    // since the action is stored in the window's animation and may be called long after this
    // function returns.
    animatedWindow(w, canvas).backAction = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->cancelExtraPUP();
    };
    huds.morePUPWindow = &w;
}

// One pre-level booster toggle of the replay window: its picture, count, tick, and its buy
// button or, while its timed item runs, its clock.
void preLevelToggle(engine::GameObject& row, const std::string& name, float x, const char* picture,
                    engine::Handle<engine::Button>& toggle, engine::Handle<engine::Text>& count,
                    engine::Handle<engine::GameObject>& tick, engine::Handle<engine::GameObject>& buy,
                    engine::Handle<engine::GameObject>& timer) {
    // The five handle references are outputs: each part is linked into the caller's fields as it
    // is made. `name` must differ for each toggle, as it is the only thing that tells their
    // element names apart.
    engine::Button& b = button("btn" + name, row, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {90, 90}}, sprite(picture));
    toggle = &b;
    count = &label("text" + name, b.gameObject(), {{1, 0}, {0.5f, 0.5f}, {-10, 10}, {40, 30}}, 22, TextAnchor::MiddleCenter, true);
    engine::Image& t = image("palomita" + name, b.gameObject(), {{1, 1}, {0.5f, 0.5f}, {-10, -10}, {34, 34}}, sprite("tick"));
    // Starts unticked; the caller gets the tick's object to show it later.
    t.gameObject().setActive(false);
    tick = &t.gameObject();
    engine::GameObject& plus = element("btnBuy" + name, b.gameObject(), {{0, 0}, {0.5f, 0.5f}, {12, 12}, {28, 28}});
    label("btnBuy" + name + "Plus", plus, fill(), 24, TextAnchor::MiddleCenter, true).setText("+");
    buy = &plus;
    engine::GameObject& clock = element("btnTimer" + name, b.gameObject(), {{0.5f, 0}, {0.5f, 1}, {0, -2}, {100, 24}});
    auto& countDown = clock.addComponent<powerups::TimerPowerUp>();
    // Gives the timer the buy button's object, the part that its clock takes the place of. It must
    // therefore be created before the clock.
    countDown.BtnBuy = &plus;
    label("clock" + name, clock, fill(), 18);
    // A new toggle starts with its buy button shown and its clock hidden.
    clock.setActive(false);
    timer = &clock;
}

// The parts are stacked from the top by fixed offsets: the title to 52, goals 60 to 136, stars 160
// to 220, the boosters' caption 226 to 256 and the toggles 310 to 410. The play button begins at
// 424 of 520, so a taller part pushes into the next unless the offsets below it change too.
void buildReplayWindow(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("replayWindow", canvas, {600, 520});
    auto& conditions = w.addComponent<game::SetConditions>();
    huds.objectivesReplayTxt = &label("objectivesReplayTxt", w, {{0.5f, 1}, {0.5f, 1}, {0, -16}, {500, 36}}, 28,
                                      TextAnchor::MiddleCenter, true);
    conditions.objetivos = &goalPanel("ReplayConditions", w, {{0.5f, 1}, {0.5f, 1}, {0, -60}, {300, 76}});
    engine::GameObject& stars = element("ReplayStars", w, {{0.5f, 1}, {0.5f, 1}, {0, -160}, {220, 60}});
    // Pointers to the three separate star fields, so that the loop can fill them by index.
    engine::Handle<engine::GameObject>* starFields[] = {&conditions.star1, &conditions.star2, &conditions.star3};
    for (int k = 0; k < 3; ++k) {
        // The middles are at -70, 0 and 70. The faint star stays visible as the empty mark, and
        // the full one lies at the same place, hidden until it is earned.
        image("ReplayStarBack" + std::to_string(k + 1), stars, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-70.0f + 70.0f * k, 0}, {56, 56}},
              sprite("star_mark"), engine::Color{1, 1, 1, 0.25f});
        engine::Image& star = image("ReplayStar" + std::to_string(k + 1), stars,
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {-70.0f + 70.0f * k, 0}, {56, 56}}, sprite("star_mark"));
        star.gameObject().setActive(false);
        *starFields[k] = &star.gameObject();
    }
    image("ReplayCoinsIcon", w, {{0, 1}, {0, 1}, {24, -24}, {36, 36}}, sprite("coin"));
    huds.actualBoosterCoinsLabel = &label("actualBoosterCoinsLabel", w, {{0, 1}, {0, 1}, {66, -22}, {110, 40}}, 26,
                                          TextAnchor::MiddleLeft, true);
    huds.boostersReplayTxt = &label("boostersReplayTxt", w, {{0.5f, 1}, {0.5f, 1}, {0, -226}, {500, 30}}, 22,
                                    TextAnchor::MiddleCenter, false, kCaption);
    engine::GameObject& row = element("ReplayBoosters", w, {{0.5f, 1}, {0.5f, 1}, {0, -310}, {360, 100}});
    auto& boosters = row.addComponent<powerups::PowerUpActivation>();
    // The buy and timer fields follow the picture, not the toggle's name: "Flechas" shows arrows
    // and bombs and takes the Bomb pair, while "Bombas" shows moves and takes the Moves pair. The
    // count and tick fields go with the toggle's name. Keep this pairing when editing the calls.
    preLevelToggle(row, "Flechas", -120, "present_arrows_bombs", boosters.btnFlechas, boosters.textArrow,
                   boosters.palomitaFlechas, boosters.btnBuyBomb, boosters.btnTimerBomb);
    preLevelToggle(row, "Bombas", 0, "present_moves", boosters.btnBombas, boosters.textBomb, boosters.palomitaBomba,
                   boosters.btnBuyMoves, boosters.btnTimerMoves);
    preLevelToggle(row, "Cajas", 120, "shield", boosters.btnCajas, boosters.textBox, boosters.palomitaCajas,
                   boosters.btnBuyShield, boosters.btnTimerShield);
    // Must come after the three preLevelToggle calls, which fill these handles; before them there
    // is no button to take an object from. Both components then refer to the same toggles and
    // ticks.
    conditions.btnFlechas = &boosters.btnFlechas->gameObject();
    conditions.btnBombas = &boosters.btnBombas->gameObject();
    conditions.btnCajas = &boosters.btnCajas->gameObject();
    conditions.palomitaArrow = boosters.palomitaFlechas;
    conditions.palomitaBomb = boosters.palomitaBomba;
    conditions.palomitaBox = boosters.palomitaCajas;
    engine::Button& play = captionedButton("ReplayPlayButton", w, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {240, 72}},
                                           huds.playReplayTxt, "playReplayTxt");
    play.gameObject().getComponent<engine::Image>()->setColor(kBuyColour);
    auto& loadLevel = play.gameObject().addComponent<map::LoadLevel>();
    // The listener is tied to the button itself and reaches the loader through a handle, which is
    // tested on each tap.
    play.onClick().add(play, [l = engine::Handle<map::LoadLevel>(&loadLevel)] {
        if (map::LoadLevel* self = l.get()) self->click();
    });
    engine::Button& close = button("CloseReplayButton", w, {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56}}, sprite("cross"));
    w.setActive(false);
    // The cross is wired only after this, because its action needs the animation that is made
    // here.
    shell::WindowAnimation& animation = animatedWindow(w, canvas);
    close.onClick().add(close, [a = engine::Handle<shell::WindowAnimation>(&animation)] {
        if (shell::WindowAnimation* self = a.get()) self->HideWindow();
    });
    // These four links let the HUD reach the window's animation and the components that fill it,
    // without searching the scene.
    huds._replayWindowAnimation = &animation;
    huds._setConditions = &conditions;
    huds._powerUpActivation = &boosters;
    huds._loadLevel = &loadLevel;
}

void buildPresentation(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& presentation = element("infinitePowerUps", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {360, 360}});
    // The controller sits on the presentation's own object, so it is hidden along with it on the
    // next line; the HUD keeps a link through which it can be reached.
    huds.infinitePowerUps = &presentation.addComponent<rewards::UnlimitedPowerUpController>();
    presentation.setActive(false);
}

}  // namespace

// The four builders share only the HUD and the canvas, and none reads a link that another has set.
void buildBoosterWindows(GameHuds& huds, engine::GameObject& canvas) {
    buildDescriptionWindow(huds, canvas);
    buildPresentation(huds, canvas);
    buildBoosterOffer(huds, canvas);
    buildReplayWindow(huds, canvas);
}

}  // namespace hud
