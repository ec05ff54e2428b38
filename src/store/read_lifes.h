#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace effects { class UIUVShineController; }

namespace store {

// A lives display (on every object tagged "Lifes"): the counter of lives, or its
// unlimited image during an unlimited period. The lives clock drives it.
class ReadLifes : public engine::Component {
public:
    engine::Handle<engine::Text> lifes;  // the counter
    engine::Handle<engine::GameObject> UnlimitedImage;
    engine::Handle<engine::GameObject> timer;  // shaken by OnFullLifes
    engine::Handle<engine::Text> timerPrincipal;
    engine::Handle<engine::Text> timerRefilWindow;
    engine::Handle<effects::UIUVShineController> shineController;
    int NumberLifes = 0;
    std::vector<engine::Handle<engine::GameObject>> Timers;
    std::vector<engine::Handle<engine::GameObject>> Lifers;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // The counter shows "Lifes".
    void setLifes();
    // A shine over the display and a shake of its countdown: lives are already full.
    void OnFullLifes();
    // The unlimited image instead of the counter, or the counter back.
    void showUnlimited(bool unlimited);

    // Every countdown display's text (the text of its first child).
    static engine::Text* countdownTextOf(engine::GameObject& display);
    // The full text ("Full_b" in the player's language).
    static std::string fullText();
};

}  // namespace store
