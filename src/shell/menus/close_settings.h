#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell::menus {

// The sliding settings menu: slides toward its hidden marker at a fixed speed once asked,
// and shrinks the panels away from its close buttons.
class CloseSettings final : public engine::Component {
public:
    engine::Handle<engine::GameObject> menu;        // the sliding menu
    engine::Handle<engine::GameObject> menuHide;    // its hidden position marker
    engine::Handle<engine::GameObject> btns;        // buttons group with a group opacity
    engine::Handle<engine::GameObject> blockPanel;  // click blocker
    engine::AudioClip movingSound;
    engine::Handle<engine::GameObject> blockPanel1;  // dark backdrop
    bool moveFlag = false;

    static constexpr float kCloseSeconds = 0.45f;
    static constexpr float kClose2Delay = 0.4f;

    void update() override;

    void click();
    void clickClose();
    void OnGrantButtonPress() { clickClose(); }
    void clickClosePrivacy() { clickClose(); }
    void clickClose2();
    void hideBlackPanel();
    void clickClosePolicys();
    bool CheckPermissions() const { return true; }
    void OnBrowseGalleryButtonPress();

private:
    void shrinkMenu(float delay);
};

}  // namespace shell::menus
