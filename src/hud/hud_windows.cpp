// The HUD's full-screen and window elements: the stamina flashes, the dimming layer, the
// pause (and result) window, the continue offer, the booster windows (hud_booster_windows.cpp)
// and the shop stand-ins.
#include "effects/color_sprite.h"
#include "engine/ui/event_trigger.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_button_wiring.h"
#include "hud/hud_widgets.h"
#include "hud/hud_window_parts.h"
#include "shell/in_game_window.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"

namespace hud {

using namespace widgets;

namespace {

using engine::TextAnchor;

engine::Image& flashBand(const std::string& name, engine::GameObject& canvas, const char* picture) {
    engine::Image& band =
        image(name, canvas, span({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 48}), sprite(picture), engine::Color{1, 1, 1, 0});
    band.gameObject().addComponent<effects::colorSprite>();
    return band;
}

// A read-out of the pause window: its picture, then its text.
engine::Text& readOut(const std::string& name, engine::GameObject& row, int cell, const char* picture,
                      engine::Handle<engine::Image>* r_icon = nullptr) {
    constexpr float kCell = 135.0f;
    engine::Image& icon = image(name + "Icon", row, {{0, 0.5f}, {0, 0.5f}, {kCell * cell, 0}, {34, 34}}, sprite(picture));
    if (r_icon != nullptr) *r_icon = &icon;
    return label(name, row, {{0, 0.5f}, {0, 0.5f}, {kCell * cell + 38, 0}, {kCell - 40, 34}}, 24, TextAnchor::MiddleLeft);
}

engine::Text& line(const std::string& name, engine::GameObject& parent, float y, int size = 24, bool bold = false) {
    return label(name, parent, {{0.5f, 1}, {0.5f, 1}, {0, y}, {500, 34}}, size, TextAnchor::MiddleCenter, bold);
}

void buildPauseWindow(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("pauseWindow", canvas, {600, 560});
    huds.titleText = &line("titleText", w, -14, 40, true);
    huds.statusText = &line("statusText", w, -60, 28);
    engine::GameObject& readOuts = element("ReadOuts", w, {{0.5f, 1}, {0.5f, 1}, {0, -100}, {540, 40}});
    huds.charsText = &readOut("charsText", readOuts, 0, "heart");
    huds.winersText = &readOut("winersText", readOuts, 1, "shield");
    huds.wavesText = &readOut("wavesText", readOuts, 2, "waves", &huds.iconWaves);
    huds.iconWaves->gameObject().setName("iconWaves");
    huds.starsText = &readOut("starsText", readOuts, 3, "star_mark");
    // The goal panel comes here from the goals intro window, at half size.
    huds.initialConditionPosition = &element("initialConditionPosition", w, {{0.5f, 1}, {0.5f, 0.5f}, {0, -170}, {150, 38}});
    huds.mainCharImageText = &image("mainCharImageText", w, {{0.5f, 1}, {0.5f, 1}, {0, -206}, {320, 64}}, sprite("lettering_es"));
    huds.mainCharImageTextENG =
        &image("mainCharImageTextENG", w, {{0.5f, 1}, {0.5f, 1}, {0, -206}, {320, 64}}, sprite("lettering_en"));
    huds.messageText = &line("messageText", w, -280, 24);
    engine::Image& reward = image("EndlessRewardImg", w, {{0, 0.5f}, {0, 0.5f}, {24, -40}, {80, 80}}, sprite("coin"));
    reward.gameObject().setActive(false);
    huds.EndlessRewardImg = &reward.gameObject();
    engine::GameObject& heroes = element("heroGroup", w, {{1, 0.5f}, {1, 0.5f}, {-24, -40}, {90, 90}});
    huds.spriteSwitchStars = &element("spriteSwitchStars", heroes, fill());
    // The buttons: leave, replay and resume along the bottom, a second resume in the
    // corner (the result flows show the ones they need).
    engine::GameObject& buttons = element("PauseButtons", w, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {540, 64}});
    engine::Button& exit = captionedButton("exitButon", buttons, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {170, 64}}, huds.map, "map");
    callOnClick(exit, huds, &GameHuds::onHome);
    huds.exitButon = &exit;
    engine::Button& repeat =
        captionedButton("repeatButon", buttons, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 64}}, huds.replay, "replay");
    callOnClick(repeat, huds, &GameHuds::onRepeat);
    huds.repeatButon = &repeat;
    engine::Button& resume =
        captionedButton("unpauseButon", buttons, {{1, 0.5f}, {1, 0.5f}, {0, 0}, {170, 64}}, huds.next, "next");
    callOnClick(resume, huds, &GameHuds::onContinue);
    huds.unpauseButon = &resume;
    engine::Button& close = button("closeButon", w, {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56}}, sprite("cross"));
    callOnClick(close, huds, &GameHuds::onContinue);
    huds.closeButon = &close;
    // The sound menu opens from here, over the window.
    engine::Button& soundMenu = button("SoundMenuButton", w, {{0, 1}, {0.5f, 0.5f}, {8, -8}, {56, 56}}, sprite("button_sound_on"));
    callOnClick(soundMenu, huds, &GameHuds::onOpenFloatMenu);
    w.setActive(false);
    animatedWindow(w, canvas).backAction = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->onContinue();
    };
    huds.pauseWindow = &w;
}

void buildContinueOffer(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("moreMovesWindow", canvas, {560, 460});
    huds.noMoreMovesLabel = &line("noMoreMovesLabel", w, -20, 34, true);
    huds.addFiveMovesLabel = &line("addFiveMovesLabel", w, -70, 24);
    // The badge of what a continue gives (the hero figure beside it comes with the figures).
    engine::GameObject& badges = element("Badges", w, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {90, 50}});
    engine::Text& five = label("plusFive", badges, fill(), 30, TextAnchor::MiddleCenter, true);
    five.setText("+5");
    huds.plusFive = &five.gameObject();
    engine::Text& chance = label("plusChance", badges, fill(), 30, TextAnchor::MiddleCenter, true);
    chance.setText("+1");
    chance.gameObject().setActive(false);
    huds.plusChance = &chance.gameObject();
    // The player's coins.
    image("CoinsIcon", w, {{0, 0.5f}, {0, 0.5f}, {30, -10}, {40, 40}}, sprite("coin"));
    huds.actualCoinsLabel = &label("actualCoinsLabel", w, {{0, 0.5f}, {0, 0.5f}, {74, -10}, {120, 40}}, 28,
                                   TextAnchor::MiddleLeft, true);
    huds.firstMovesCost = &label("firstMovesCost", w, {{0, 0.5f}, {0, 0.5f}, {74, -40}, {120, 30}}, 18);
    huds.firstMovesCost->gameObject().setActive(false);  // kept, not shown
    // The pay button with its caption and price, or the video panel in its place.
    engine::Button& pay = button("addMovesButton", w, {{0.5f, 0}, {0.5f, 0}, {0, 110}, {300, 80}}, "");
    pay.gameObject().getComponent<engine::Image>()->setColor(engine::Color{0.2f, 0.65f, 0.3f, 1.0f});
    huds.keepPlayingLavel = &label("keepPlayingLavel", pay.gameObject(), {{0.5f, 1}, {0.5f, 1}, {0, -4}, {290, 36}}, 24,
                                   TextAnchor::MiddleCenter, true);
    image("PriceCoin", pay.gameObject(), {{0.5f, 0}, {1, 0}, {-4, 6}, {30, 30}}, sprite("coin"));
    huds.newMovesCost = &label("newMovesCost", pay.gameObject(), {{0.5f, 0}, {0, 0}, {4, 4}, {100, 34}}, 26,
                               TextAnchor::MiddleLeft, true);
    callOnClick(pay, huds, &GameHuds::addExtraMoves);
    huds.addMovesButton = &pay.gameObject();
    engine::GameObject& video = element("addMovesByVideoPanel", w, {{0.5f, 0}, {0.5f, 0}, {0, 110}, {300, 80}});
    engine::Button& watch = button("VideoMovesButton", video, fill(), "");
    watch.gameObject().getComponent<engine::Image>()->setColor(engine::Color{0.85f, 0.45f, 0.15f, 1.0f});
    huds.keepPlayingLavelVideo = &label("keepPlayingLavelVideo", watch.gameObject(), {{0.5f, 1}, {0.5f, 1}, {0, -4}, {290, 36}},
                                        24, TextAnchor::MiddleCenter, true);
    huds.videoLabel = &label("videoLabel", watch.gameObject(), {{0.5f, 0}, {0.5f, 0}, {0, 4}, {290, 30}}, 20);
    callOnClick(watch, huds, &GameHuds::ShowAd);
    video.setActive(false);
    huds.addMovesByVideoPanel = &video;
    engine::Button& decline = button("DeclineMovesButton", w, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {200, 56}}, "");
    decline.gameObject().getComponent<engine::Image>()->setColor(engine::Color{0.55f, 0.2f, 0.2f, 1.0f});
    label("DeclineCaption", decline.gameObject(), fill(4), 30, TextAnchor::MiddleCenter, true).setText("X");
    callOnClick(decline, huds, &GameHuds::cancelExtraMoves);
    w.setActive(false);
    // The back key declines: hiding the offer alone would leave a stopped level with none.
    animatedWindow(w, canvas).backAction = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->cancelExtraMoves();
    };
    huds.moreMovesWindow = &w;
}

// The coin shop and the flash sale, stand-ins until the store builds them: opened over the
// window beneath, which stays open; their close refreshes the coin labels.
void buildShopStandIns(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& shop = window("shopWindow", canvas, {480, 300});
    line("ShopTitle", shop, -20, 34, true).setText("Shop");
    image("ShopCoin", shop, {{0.5f, 0.5f}, {1, 0.5f}, {-8, 10}, {44, 44}}, sprite("coin"));
    huds.shopCoinsLabel = &label("shopCoinsLabel", shop, {{0.5f, 0.5f}, {0, 0.5f}, {8, 10}, {160, 44}}, 32,
                                 TextAnchor::MiddleLeft, true);
    engine::Button& closeShop = button("ShopCloseButton", shop, {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56}}, sprite("cross"));
    callOnClick(closeShop, huds, &GameHuds::hideShop);
    shop.setActive(false);
    animatedWindow(shop, canvas, 2).backAction = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->hideShop();
    };
    huds.shopWindow = &shop;

    engine::GameObject& sale = window("SpecialOffer", canvas, {480, 300});
    line("SpecialOfferTitle", sale, -20, 34, true).setText("Flash sale");
    engine::Button& closeSale =
        button("SpecialOfferCloseButton", sale, {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56}}, sprite("cross"));
    callOnClick(closeSale, huds, &GameHuds::closeSpecialOffer);
    sale.setActive(false);
    animatedWindow(sale, canvas, 2).backAction = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->closeSpecialOffer();
    };
    huds.specialOfferWindow = &sale;
}

// The achievement's description window, hidden until it is built; the layouts already
// scale it for the screen.
void buildAchievementWindow(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& achievement = window("achivementDescriptionWindow", canvas, {460, 200});
    achievement.setActive(false);
    huds.achivementDescriptionWindow = &achievement;
}

}  // namespace

void buildWindows(GameHuds& huds, engine::GameObject& canvas) {
    huds.staminaDrain = &flashBand("staminaDrain", canvas, "glow_blue");
    huds.staminaDepleated = &flashBand("staminaDepleated", canvas, "glow_red");

    // The dimming layer keeps presses from the level while it is shown.
    huds.alphaBackground = &dimmingLayer("alphaBackground", canvas, 0.55f).gameObject();
    // The windows' own dimming, one picture per window level.
    shell::buildBackgroundManager(canvas);

    buildPauseWindow(huds, canvas);
    buildContinueOffer(huds, canvas);
    buildBoosterWindows(huds, canvas);
    buildAchievementWindow(huds, canvas);
    buildShopStandIns(huds, canvas);
    shell::stackUpperWindows(canvas);
}

}  // namespace hud
