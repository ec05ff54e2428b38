#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

// The close buttons of the map's small windows.
namespace shell::menus {

class CloseCoinsMessage final : public engine::Component {
public:
    engine::Handle<engine::GameObject> message;
    void close();
    bool wantsUpdate() const override { return false; }
};

class CloseDescription final : public engine::Component {
public:
    engine::Handle<engine::GameObject> desc;
    void closeDesc();
    bool wantsUpdate() const override { return false; }
};

// Closes the window two levels up from the button.
class CloseMessage final : public engine::Component {
public:
    void close();
    bool wantsUpdate() const override { return false; }
};

// The requirements window: back to its designed size, and closed with it.
class CloseReqs final : public engine::Component {
public:
    static constexpr engine::Vec3 kDesignedSize{1106.0f, 652.0f, 0.0f};

    engine::Handle<engine::RectTransform> windReq;
    engine::Vec3 reqMeasures{0.0f};
    engine::Rect aux;  // the window's rectangle when this first started

    void start() override;
    void rezise();
    void close();
    bool wantsUpdate() const override { return false; }
};

// The level window's close: the leaderboards go, the window shrinks away, then its group.
class CloseReqs1 final : public engine::Component {
public:
    static constexpr float kCloseSeconds = 0.45f;

    engine::Handle<engine::GameObject> lvlWin;
    engine::Handle<engine::GameObject> panelAll;

    void close();
    void disableWindow();
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
