#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell::menus {

// The map's side menu: opens the settings window and the maps menu. Its tall-screen test is
// its own (long side over short side in whole numbers, at least 2), not the controller's.
class SlideMenuRight final : public engine::Component {
public:
    engine::Handle<engine::GameObject> menu;      // the settings and achievements window
    engine::Handle<engine::GameObject> mapsMenu;  // the maps menu
    engine::AudioClip movingSound;
    engine::Handle<engine::GameObject> btns;         // the buttons group
    engine::Handle<engine::GameObject> blockPanel1;  // the dark backdrop
    bool extraLargeDevice = false;
    float extraLargeDeviceSafeMargin = 0.0f;

    static constexpr float kMapsMenuSeconds = 0.58f;

    void click();
    bool isExtraLargeDevice();
    void clickShowSettings();
    void clickShowMaps();
    void reloadAchievemnts();

    // The test on any screen size: whole-number ratio of the long side to the short.
    static bool isExtraLargeScreen(int width, int height, float* r_safeMargin = nullptr);

    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
