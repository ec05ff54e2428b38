#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/input/touch_input.h"
#include "engine/ui/rect_transform.h"
#include "game/controller_fixture.h"
#include "hud/hud_widgets.h"
#include "shell/background_manager.h"
#include "shell/exit_script.h"
#include "shell/window_animation.h"
#include "shell/window_scene.h"

namespace shell_tests {

// Windows on the placeholder map, whose window canvas carries the dimming pictures and the
// back-key handler with its quit prompt. The engine steps by 1/64 s, so every time in the
// tests is a whole number of frames or clearly between two.
class WindowTest : public game_tests::ControllerTest {
protected:
    static constexpr double kStep = 1.0 / 64.0;

    WindowTest() { restartEngine(kStep); }

    void openMap() {
        boot();
        load("Map");
    }
    engine::GameObject& canvas() { return *engine::GameObject::find("MapWindows"); }
    shell::BackgroundManager& backgrounds() { return *canvas().getComponent<shell::BackgroundManager>(); }
    shell::ExitScript& handler() { return *controller().ExitScript(); }
    shell::WindowAnimation& prompt() { return *handler().exitAnimations; }
    std::vector<std::string> listed() {
        const shell::ExitScript* exit = controller().ExitScript();
        return exit != nullptr ? exit->openWindowNames() : std::vector<std::string>{};
    }
    // A window of the map as the scene builders make one: its root is its one section.
    shell::WindowAnimation& sceneWindow(const std::string& name, int level = 1) {
        engine::GameObject& w =
            hud::widgets::element(name, canvas(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
        hud::widgets::image(name + "Panel", w, hud::widgets::fill(), "");
        return shell::animateWindow(w, canvas(), level);
    }
    // A window whose parts are its sections, with a straight curve (scale = progress).
    struct Section {
        float delay, duration, target;
    };
    shell::WindowAnimation& sectionedWindow(const std::string& name, const std::vector<Section>& sections) {
        engine::GameObject& w = hud::widgets::element(name, canvas(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
        auto& animation = w.addComponent<shell::WindowAnimation>();
        animation.deactivateAfterStart = false;
        animation.backgroundManager = &backgrounds();
        animation.fadeOutDuration = 0.2f;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            engine::GameObject& part =
                hud::widgets::element(name + "Part" + std::to_string(k), w, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}});
            animation.animatedSections.push_back({&part, sections[k].delay, sections[k].duration, sections[k].target});
        }
        w.setActive(false);
        return animation;
    }
    static float scaleOf(const engine::Handle<engine::GameObject>& o) { return o->transform().localScale().x; }
    static float sectionScale(const shell::WindowAnimation& w, std::size_t k) { return scaleOf(w.animatedSections[k].section); }
    float pictureAlpha(int level) {
        engine::Image* picture = backgrounds().backgrounds[static_cast<std::size_t>(level)].get();
        return picture != nullptr && picture->gameObject().activeInHierarchy() ? picture->color().a : 0.0f;
    }

    engine::NullAudioBackend& audio() { return *engine::AudioSystem::current().recorder(); }
    // The back key as a player gives it: down in the next frame, up in the one after.
    void pressBack() {
        engine::TouchInput::source().pressBackKey();
        step(2);
    }
    void tapAt(const engine::Vec2& pixels) {
        engine::TouchInput::source().pointerDown(pixels);
        step(1);
        engine::TouchInput::source().pointerUp(pixels);
        step(1);
    }
    static engine::Vec2 middleOf(engine::GameObject& widget) { return engine::rectTransformOf(widget).screenRect().center(); }
};

}  // namespace shell_tests
