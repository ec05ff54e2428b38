#include "engine/ui/toggle.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_button_wiring.h"
#include "hud/hud_widgets.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"

namespace hud {

using namespace widgets;

namespace {

// A switch of the sound menu with the cross shown over it while it is off.
engine::GameObject& menuSwitch(const std::string& name, const std::string& cross, engine::GameObject& menu, float x,
                               const char* picture, GameHuds& huds, void (GameHuds::*operation)()) {
    engine::Button& b = button(name, menu, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {64, 64}}, sprite(picture));
    callOnClick(b, huds, operation);
    engine::Image& mark = image(cross, b.gameObject(), fill(6), sprite("cross"));
    return mark.gameObject();
}

}  // namespace

void buildMenuBlock(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& block = element("menuGO", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {176, 80}});

    engine::Button& pause = button("pauseButton", block, {{1, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {72, 72}}, sprite("button_pause"));
    callOnClick(pause, huds, &GameHuds::onPause);
    huds.pauseButton = &pause;

    // The sound switch of this play: off mutes the level's sound until it is switched on.
    engine::GameObject& soundObject = element("soundButton", block, {{0, 0.5f}, {0, 0.5f}, {4, 0}, {72, 72}});
    auto& back = soundObject.addComponent<engine::Image>();
    back.setSprite(sprite("button_sound_off"));
    auto& toggle = soundObject.addComponent<engine::Toggle>();
    toggle.setGraphic(&image("soundOn", soundObject, fill(), sprite("button_sound_on")));
    toggle.onValueChanged().add(toggle, [h = engine::Handle<GameHuds>(&huds)](bool) {
        if (GameHuds* self = h.get()) self->onSound();
    });
    huds.soundButton = &toggle;
}

void buildSoundMenu(GameHuds& huds, engine::GameObject& canvas) {
    // The small sound menu hanging down and in from the pause button's middle (opening
    // moves it there), over the windows: the stored sound and music switches and a close
    // button.
    engine::GameObject& menu = element("floatMenu", canvas, {{0.5f, 0.5f}, {1, 1}, {0, 0}, {236, 80}});
    image("FloatMenuPanel", menu, fill(), "", engine::Color{0.05f, 0.08f, 0.17f, 0.95f});
    huds.xSound = &menuSwitch("SoundSwitch", "xSound", menu, 8, "button_sound_on", huds, &GameHuds::onSoundFloatMenu);
    huds.xMusic = &menuSwitch("MusicSwitch", "xMusic", menu, 88, "button_music", huds, &GameHuds::onMusicFloatMenu);
    engine::Button& close = button("FloatMenuClose", menu, {{0, 0.5f}, {0, 0.5f}, {168, 0}, {56, 56}}, sprite("cross"));
    callOnClick(close, huds, &GameHuds::onCloseFloatMenu);
    // A small menu: it dims nothing behind it.
    shell::WindowAnimation& animation = shell::animateWindow(menu, canvas);
    animation.backgroundManager = nullptr;
    animation.backAction = [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->onCloseFloatMenu();
    };
    huds.floatMenu = &animation;
}

}  // namespace hud
