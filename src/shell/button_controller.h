#pragma once

#include <string>

#include "effects/ui_object_shaker.h"
#include "effects/ui_uv_shine_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/window_animation.h"

namespace shell {

// The base of the map's feature buttons that stay locked until a level is reached. Locked,
// the button shows a lock with the level that unlocks it and a tap only shines and shakes
// it; unlocked, it shows its label and a tap opens its window. The roulette and screenshot
// buttons derive from it.
class ButtonController : public engine::Component {
public:
    enum class ButtonStates { Locked = 0, Spin = 1, Video = 2 };

    engine::Handle<engine::GameObject> lockObject;  // shown while locked
    engine::Handle<engine::Text> buttonText;        // shown while unlocked
    std::string buttonTextKey;                      // empty: the label keeps its scene text
    engine::Handle<WindowAnimation> windowToManage; // may be absent
    engine::Handle<effects::UIUVShineController> shineController;
    engine::Handle<effects::UIObjectShaker> shakerController;
    ButtonStates buttonState = ButtonStates::Locked;
    engine::Handle<engine::Text> lockText;          // the unlock level inside the lock group
    int unlockLvl = 10;                             // the lock shows the level after it
    engine::Handle<engine::Button> iconButton;
    bool isLocked = false;

    // Stores the state and sets the lock look to match it.
    void ButtonState(ButtonStates state);
    bool IsLocked() const { return isLocked; }

    // On creation: finds the button among its objects (its taps call ShowWindow) and the
    // label inside the lock group, inactive ones included.
    void awake() override;
    // When first enabled: the label shows the in-game text of its key, when it has one.
    void start() override;
    // The tap: a locked button shines and shakes; an unlocked one opens its window.
    virtual void ShowWindow();
    virtual void SetLocks(bool locked);

    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
