/*
 * Puts a simulated interstitial on screen, counts it down and reports its end once. show() builds
 * the panel and hangs the component on its root; start() then runs the countdown. The countdown's
 * end and a tap on the close control both lead to close(), where done_ lets only the first
 * through.
 */
#include "services/simulated_interstitial.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ad_mediation.h"
#include "services/simulated_ad_panel.h"

namespace services {

engine::GameObject& SimulatedInterstitial::show() {
    const SimulatedAdPanel panel = buildSimulatedAdPanel(ObjectName, "Advertisement (simulated)");
    engine::GameObject& counter = engine::GameObject::create(std::string(ObjectName) + "Countdown", panel.root);
    placeOnPanel(counter, 0.5f, 0.5f, -90.0f, 300.0f, 70.0f);
    auto& text = counter.addComponent<engine::Text>();
    text.setFontSize(40);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(engine::Color{0.8f, 0.82f, 0.9f, 1.0f});
    text.setRaycastTarget(false);
    auto& ad = panel.root->addComponent<SimulatedInterstitial>();
    ad.countdown_ = &text;
    // The tap handler keeps a handle, not a reference, so a tap after the component is gone finds
    // null and does nothing.
    panel.close->onClick().add(*panel.close, [h = engine::Handle<SimulatedInterstitial>(&ad)] {
        if (SimulatedInterstitial* a = h.get()) a->close();
    });
    return *panel.root;
}

void SimulatedInterstitial::start() { startRoutine(countdownRoutine()); }

engine::Routine SimulatedInterstitial::countdownRoutine() {
    // One whole second at a time, so the read-out counts 3, 2, 1.
    for (int left = static_cast<int>(kSeconds); left > 0; --left) {
        // Written before each wait, so 0 never appears; closing follows the third wait.
        if (engine::Text* text = countdown_.get()) text->setText(std::to_string(left));
        co_await engine::waitRealSeconds(1.0);
    }
    close();
}

void SimulatedInterstitial::close() {
    if (done_) return;
    done_ = true;
    engine::GameObject::destroy(&gameObject());
    AdMediation::reportInterstitialClosed();
}

}  // namespace services
