#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace engine { class Animator; }

namespace hud {

// The level's title panel: at level start its animation plays two sword strokes and a
// whoosh, writes the title of the level's rules ("defend" or "conquer") and hides the
// panel at its end. The four operations are the animation's events.
class VanishingTitle : public engine::Component {
public:
    // The clip of the panel's animation and the points of its events, in seconds.
    static constexpr const char* ClipName = "titleIntro";
    static constexpr float ClipSeconds = 2.0f;
    static constexpr float CrashOneAt = 0.3f;
    static constexpr float CrashTwoAt = 0.6f;
    static constexpr float TitleShowAt = 0.9f;
    static constexpr float DisablePanelAt = 2.0f;

    engine::Handle<engine::Text> introText;

    void crashOne();
    void crashTwo();
    void titleShow();
    void disablePanel();

    // Gives `animator` the panel's clip, its events on this component, and plays it.
    void bindClip(engine::Animator& animator);
    bool wantsUpdate() const override { return false; }
};

// A counter label that adds `cantExp` per call; nothing in the game calls it.
class HarvestGem : public engine::Component {
public:
    engine::Handle<engine::Text> expCounter;
    int counter = 0;
    int cantExp = 100;

    void HarvestExperience();
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
