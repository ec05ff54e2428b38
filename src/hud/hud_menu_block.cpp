#include "engine/ui/toggle.h"
#include "game/camera_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

// A switch of the sound menu with the cross shown over it while it is off.
engine::GameObject& menuSwitch(const std::string& name, const std::string& cross, engine::GameObject& menu, float x,
                               const char* picture) {
    engine::Button& b = button(name, menu, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {64, 64}}, sprite(picture));
    engine::Image& mark = image(cross, b.gameObject(), fill(6), sprite("cross"));
    return mark.gameObject();
}

}  // namespace

void buildMenuBlock(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& block = element("menuGO", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {176, 80}});

    engine::Button& pause = button("pauseButton", block, {{1, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {72, 72}}, sprite("button_pause"));
    pause.onClick().add(pause, [h = engine::Handle<GameHuds>(&huds)] {
        if (GameHuds* self = h.get()) self->onPause();
    });
    huds.pauseButton = &pause;

    // The sound switch of this play: off mutes the level's sound until it is switched on.
    engine::GameObject& soundObject = element("soundButton", block, {{0, 0.5f}, {0, 0.5f}, {4, 0}, {72, 72}});
    auto& back = soundObject.addComponent<engine::Image>();
    back.setSprite(sprite("button_sound_off"));
    auto& toggle = soundObject.addComponent<engine::Toggle>();
    toggle.setGraphic(&image("soundOn", soundObject, fill(), sprite("button_sound_on")));
    toggle.onValueChanged().add(toggle, [](bool on) {
        if (game::CameraControll* rig = game::runningCameraRig()) rig->onSound(on);
    });
    huds.soundButton = &toggle;

    // The small sound menu hanging from the pause button's middle (the layouts put it
    // there): the stored sound and music switches.
    engine::GameObject& menu = element("floatMenu", block, {{1, 0.5f}, {0.5f, 1}, {-40, 0}, {160, 80}});
    image("FloatMenuPanel", menu, fill(), "", kPanel);
    huds.xSound = &menuSwitch("soundSwitch", "xSound", menu, 8, "button_sound_on");
    huds.xMusic = &menuSwitch("musicSwitch", "xMusic", menu, 88, "button_music");
    menu.setActive(false);
    huds.floatMenu = &menu;
}

}  // namespace hud
