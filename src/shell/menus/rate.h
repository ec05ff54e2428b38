#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell {
class WindowAnimation;
}

namespace shell::menus {

// The rating prompt's answers: either one is stored as answered ("calificado" 2); a yes
// opens the game's store page, a no the feedback form.
class Rate final : public engine::Component {
public:
    static constexpr int kAnswered = 2;

    engine::Handle<engine::GameObject> winEmail;  // the feedback mail form

    void RateUs();
    void NoRateUs();
    bool wantsUpdate() const override { return false; }
};

// The rate-us window's rate button: closes the window and opens the store page.
class ForcerateUs final : public engine::Component {
public:
    engine::Handle<WindowAnimation> rateUsWindow;

    void ShowRate();
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
