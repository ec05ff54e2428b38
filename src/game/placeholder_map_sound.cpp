// The placeholder map's sound: its sound player on a pool of sources, and a plain panel
// with the sound and music switches, until the main map and its menus take them over.
#include "effects/object_pooler.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/placeholder_scenes.h"
#include "hud/hud_canvas.h"
#include "hud/hud_widgets.h"
#include "shell/map_sound_manager.h"
#include "shell/sound_on_off.h"

namespace game {
namespace {

using engine::GameObject;
namespace widgets = hud::widgets;

constexpr int kMapSfxSources = 8;

// A switch with its "off" mark, a cross (hidden until the set-up shows it), and its caption.
engine::Button& soundSwitch(const char* name, const char* picture, const char* mark, const char* caption,
                            GameObject& panel, float y, engine::Handle<GameObject>& r_mark) {
    engine::Button& b = widgets::button(name, panel, {{0, 1}, {0, 1}, {12, y}, {64, 64}}, widgets::sprite(picture));
    r_mark = &widgets::image(mark, b.gameObject(), widgets::fill(6), widgets::sprite("cross")).gameObject();
    r_mark->setActive(false);
    widgets::label(std::string(name) + "Caption", panel, {{0, 1}, {0, 1}, {88, y}, {120, 64}}, 24,
                   engine::TextAnchor::MiddleLeft).setText(caption);
    return b;
}

template <void (shell::SoundOnOff::*Operation)()>
void callOnClick(engine::Button& button, shell::SoundOnOff& switches) {
    button.onClick().add(button, [h = engine::Handle<shell::SoundOnOff>(&switches)] {
        if (shell::SoundOnOff* self = h.get()) (self->*Operation)();
    });
}

}  // namespace

void buildMapSound() {
    GameObject& player = GameObject::create("MapSoundManager");
    shell::registerMapSfxSourceTemplate();
    auto& pool = player.addComponent<effects::ObjectPooler>();
    pool.amount = kMapSfxSources;
    pool.objectTemplate = shell::kMapSfxSourceTemplate;
    auto& sounds = player.addComponent<shell::MapSoundManager>();
    sounds.sFXPooler = &pool;
    sounds.openWindowClip = "openWindowClip";
    sounds.buttonSound = "buttonSound";
    sounds.buySound = "buySound";
    sounds.buyMoreSound = "buyMoreSound";
    sounds.movingSound = "movingSound";
    sounds.closeSound = "closeSound";
    sounds.boxOpenSound = "boxOpenSound";
    sounds.calimGiftSound = "calimGiftSound";

    GameObject& object = GameObject::create("SoundPanel");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
    canvas.fitToScreen();
    GameObject& panel = widgets::element("SoundSwitches", object, {{1, 1}, {1, 1}, {-16, -16}, {220, 156}});
    widgets::image("SoundSwitchesPanel", panel, widgets::fill(), "", widgets::kPanel);
    // The marks are linked before the switches' set-up reads the stored choices.
    panel.setActive(false);
    auto& switches = panel.addComponent<shell::SoundOnOff>();
    callOnClick<&shell::SoundOnOff::onSound>(soundSwitch("SoundToggle", "button_sound_on", "nosound", "Sound", panel, -10, switches.nosound),
                                             switches);
    callOnClick<&shell::SoundOnOff::onMusic>(soundSwitch("MusicToggle", "button_music", "nomusic", "Music", panel, -82, switches.nomusic),
                                             switches);
    panel.setActive(true);
}

}  // namespace game
