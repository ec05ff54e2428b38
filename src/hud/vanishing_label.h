#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace hud {

// The combo label: after a move the tower shows "X " and a number where the move ended;
// the label rises from `originPos` to `finalPos`, grows to 1.5 and fades out over a second.
// It faces the camera and floats a little in front of the pillows, so they never hide it.
// Between moves it stays where the last one left it, transparent.
class VanishingLabel : public engine::Component {
public:
    static constexpr float VanishSeconds = 1.0f;  // the rise, growth and fade
    static constexpr float ResetSeconds = 1.1f;   // both texts made fully transparent
    static constexpr float TowardCamera = 0.2f;   // how far in front of the pillow it floats

    engine::Handle<engine::GameObject> textLabel;    // the text (a 3D text)
    engine::Handle<engine::GameObject> shadowLabel;  // its shadow, the same text
    engine::Handle<engine::GameObject> textContainer;  // holds both; moved and scaled
    engine::Handle<engine::GameObject> originPos;
    engine::Handle<engine::GameObject> finalPos;

    // Shows "X labelValue" at showPosition; nothing for a value below 1. A new label cuts
    // the previous one short, its pending reset included.
    void playVanishingLabel(const engine::Vec3& showPosition, int labelValue);

    // The label's text, whether or not it still shows.
    std::string labelText() const;
    // What the label shows now ("" once it has faded).
    std::string shownText() const;
    float opacity() const;

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine resetRoutine();
    engine::RoutineHandle reset_;
};

// The scene's combo label ("ComboLabel") with its text, shadow, container and the two
// places the container moves between, at the root of the scene.
VanishingLabel& buildComboLabel();

}  // namespace hud
