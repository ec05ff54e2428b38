#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell::menus {

// The lives window's send button: lit when the player is logged in to the back end, its
// caption dimmed when not.
class BtnSocialActivation final : public engine::Component {
public:
    static constexpr float kDimmedCaption = 0.5f;

    engine::Handle<engine::GameObject> btnEnviar;

    void checkConnection();
    bool wantsUpdate() const override { return false; }
};

// The button to the studio's other game: shown only on a Spanish device, and only with a
// usable store address for that game.
class OpenVorstep final : public engine::Component {
public:
    int osLang = 0;  // the device language code

    void start() override;
    void ShowGmeInTheStore();
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
