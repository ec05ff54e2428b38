// The HUD's full-screen and window elements: the stamina flashes, the dimming layer, and
// the pause (and result) window, the continue offer and the booster offer as hidden
// placeholders whose labels the start-up already fills, until their windows are built.
#include "effects/color_sprite.h"
#include "engine/ui/event_trigger.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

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

engine::GameObject& window(const std::string& name, engine::GameObject& canvas, const engine::Vec2& size) {
    engine::GameObject& w = element(name, canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    image(name + "Panel", w, fill(), "", engine::Color{0.07f, 0.1f, 0.22f, 0.95f});
    return w;
}

engine::Text& line(const std::string& name, engine::GameObject& parent, float y, int size = 24, bool bold = false) {
    return label(name, parent, {{0.5f, 1}, {0.5f, 1}, {0, y}, {500, 34}}, size, TextAnchor::MiddleCenter, bold);
}

void buildPauseWindow(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("pauseWindow", canvas, {560, 460});
    huds.titleText = &line("titleText", w, -14, 40, true);
    huds.statusText = &line("statusText", w, -64, 28);
    huds.iconWaves = &image("iconWaves", w, {{0.5f, 1}, {1, 1}, {-80, -104}, {34, 34}}, sprite("waves"));
    huds.wavesText = &label("wavesText", w, {{0.5f, 1}, {0, 1}, {-70, -104}, {200, 34}}, 24, TextAnchor::MiddleLeft);
    huds.messageText = &line("messageText", w, -150, 24);
    huds.mainCharImageText = &image("mainCharImageText", w, {{0.5f, 1}, {0.5f, 1}, {0, -196}, {320, 64}}, sprite("lettering_es"));
    huds.mainCharImageTextENG =
        &image("mainCharImageTextENG", w, {{0.5f, 1}, {0.5f, 1}, {0, -196}, {320, 64}}, sprite("lettering_en"));
    engine::Image& reward = image("EndlessRewardImg", w, {{0, 0.5f}, {0, 0.5f}, {24, -40}, {80, 80}}, sprite("coin"));
    reward.gameObject().setActive(false);
    huds.EndlessRewardImg = &reward.gameObject();
    engine::GameObject& heroes = element("heroGroup", w, {{1, 0.5f}, {1, 0.5f}, {-24, -40}, {90, 90}});
    huds.spriteSwitchStars = &element("spriteSwitchStars", heroes, fill());
    engine::GameObject& captions = element("ButtonCaptions", w, {{0.5f, 0}, {0.5f, 0}, {0, 20}, {520, 40}});
    const char* names[] = {"map", "replay", "next", "next2", "shareFB"};
    engine::Handle<engine::Text>* fields[] = {&huds.map, &huds.replay, &huds.next, &huds.next2, &huds.shareFB};
    for (int i = 0; i < 5; ++i) {
        *fields[i] = &label(names[i], captions, {{0, 0.5f}, {0, 0.5f}, {104.0f * i, 0}, {100, 36}}, 18);
    }
    engine::GameObject& claims = element("claimOptions", w, {{0.5f, 0}, {0.5f, 0}, {0, 70}, {520, 40}});
    huds.claim = &label("claim", claims, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {170, 36}}, 20);
    huds.claim2 = &label("claim2", claims, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 36}}, 20);
    huds.doubleReward = &label("doubleReward", claims, {{1, 0.5f}, {1, 0.5f}, {0, 0}, {170, 36}}, 20);
    w.setActive(false);
    huds.pauseWindow = &w;
}

void buildContinueOffer(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("moreMovesWindow", canvas, {520, 380});
    huds.noMoreMovesLabel = &line("noMoreMovesLabel", w, -20, 34, true);
    huds.addFiveMovesLabel = &line("addFiveMovesLabel", w, -80, 24);
    huds.keepPlayingLavel = &line("keepPlayingLavel", w, -140, 24, true);
    huds.newMovesCost = &line("newMovesCost", w, -180, 28, true);
    huds.firstMovesCost = &line("firstMovesCost", w, -220, 20);
    engine::GameObject& video = element("addMovesByVideoPanel", w, {{0.5f, 0}, {0.5f, 0}, {0, 20}, {480, 90}});
    huds.keepPlayingLavelVideo = &line("keepPlayingLavelVideo", video, 0, 22, true);
    huds.videoLabel = &line("videoLabel", video, -40, 20);
    huds.addMovesByVideoPanel = &video;
    w.setActive(false);
    huds.moreMovesWindow = &w;
}

void buildBoosterOffer(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& w = window("morePUPWindow", canvas, {480, 300});
    huds.buyLabel = &label("buyLabel", w, {{0.25f, 0}, {0.5f, 0}, {0, 24}, {200, 40}}, 24, TextAnchor::MiddleCenter, true);
    huds.buyLabelOne = &label("buyLabelOne", w, {{0.75f, 0}, {0.5f, 0}, {0, 24}, {200, 40}}, 24, TextAnchor::MiddleCenter, true);
    w.setActive(false);
    huds.morePUPWindow = &w;
}

// The description windows of a booster and of an achievement, hidden until they are built;
// the layouts already scale them for the screen.
void buildDescriptionWindows(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& booster = window("powerUpDescriptionWindow", canvas, {460, 200});
    booster.setActive(false);
    huds.powerUpDescriptionWindow = &booster;
    engine::GameObject& achievement = window("achivementDescriptionWindow", canvas, {460, 200});
    achievement.setActive(false);
    huds.achivementDescriptionWindow = &achievement;
}

}  // namespace

void buildWindows(GameHuds& huds, engine::GameObject& canvas) {
    huds.staminaDrain = &flashBand("staminaDrain", canvas, "glow_blue");
    huds.staminaDepleated = &flashBand("staminaDepleated", canvas, "glow_red");

    // The dimming layer keeps presses from the level while it is shown.
    engine::Image& dim = image("alphaBackground", canvas, fill(), "", engine::Color{0, 0, 0, 0.55f});
    dim.setRaycastTarget(true);
    dim.gameObject().addComponent<engine::EventTrigger>();
    dim.gameObject().setActive(false);
    huds.alphaBackground = &dim.gameObject();

    buildPauseWindow(huds, canvas);
    buildContinueOffer(huds, canvas);
    buildBoosterOffer(huds, canvas);
    buildDescriptionWindows(huds, canvas);
}

}  // namespace hud
