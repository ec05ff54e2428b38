/*
 * Builds the launch and splash scenes in code. Each builder creates one root object, puts a screen
 * canvas on it through `screenCanvas`, adds full-screen and centred pictures as children, and
 * attaches the components that drive the scene. The builders only assemble: movement, sound and
 * the change of scene are left to the attached components.
 */
#include "shell/start_up_scenes.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hud/hud_widgets.h"
#include "shell/korvanta_splash.h"
#include "shell/splash_screen.h"
#include "shell/time_controll.h"

namespace shell {
namespace {

using engine::GameObject;
namespace widgets = hud::widgets;

// The partner's colour: the boot scene shows it, so the partner part follows without a seam.
const engine::Color kPartnerBackground{0.09f, 0.2f, 0.27f, 1.0f};
const engine::Color kStudioBackground{0.98f, 0.95f, 0.89f, 1.0f};
constexpr float kLogoStartScale = 0.6f;

// A logo that grows in and fades in from its start values.
engine::Image& logo(const char* name, GameObject& parent, const char* sprite) {
    engine::Image& image = widgets::image(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 280}},
                                          std::string("Sprites/Splash/") + sprite);
    // Fully transparent from the first frame; otherwise the logo would flash up before its fade
    // begins.
    image.setAlpha(0.0f);
    // At 0.6 the 560 by 280 picture starts out 336 by 168.
    image.transform().setLocalScale(engine::Vec3(kLogoStartScale));
    return image;
}

}  // namespace

// Adds a new canvas on every call, so call it once per object. Both builders do so before they add
// any picture.
engine::Canvas& screenCanvas(GameObject& object, int sortingOrder, const engine::Vec2& reference) {
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution(reference, 0.5f);
    canvas.setSortingOrder(sortingOrder);
    canvas.fitToScreen();
    return canvas;
}

void buildLaunchScene() {
    GameObject& object = GameObject::create("Launch");
    screenCanvas(object, 0);
    widgets::image("LaunchBackground", object, widgets::fill(), "", kPartnerBackground);
    object.addComponent<SplashScreen>();
    object.addComponent<timeControll>();
    object.addComponent<timeInBackground>();
}

void buildSplashScene() {
    GameObject& object = GameObject::create(KorvantaSplash::ObjectName);
    screenCanvas(object, kSplashSortingOrder);
    // The picture fields are still unset while the component is being added and are filled just
    // below, so nothing that runs during the add may use them.
    auto& splash = object.addComponent<KorvantaSplash>();
    // Back to front: the studio's background stays after the partner's has faded.
    splash.KorvaBackground = &widgets::image("KorvaBackground", object, widgets::fill(), "", kStudioBackground);
    splash.KorvaLogo = &logo("KorvaLogo", object, "studio_logo");
    splash.HalvoBackground = &widgets::image("HalvoBackground", object, widgets::fill(), "", kPartnerBackground);
    splash.HalvoLogo = &logo("HalvoLogo", object, "partner_logo");
    auto& sound = object.addComponent<engine::AudioSource>();
    sound.setClip(engine::AudioClip("studioSound"));
    // The clip stays silent until code plays it, so the sound can be timed to the logo.
    sound.setPlayOnAwake(false);
}

}  // namespace shell
