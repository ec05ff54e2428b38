#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace effects {

// A light band that sweeps once across a picture when asked: from the start to the end of
// its range over its duration, seen by its opacity curve; then the request clears itself.
class UIUVShineController final : public engine::Component {
public:
    float duration = 1.0f;
    float shineStart = -0.3f;  // band middle, in shares of the picture's width
    float shineEnd = 1.3f;
    float bandWidth = 0.25f;
    // Over the sweep's share of time (0 to 1): one glint, brightest half-way.
    engine::AnimationCurve opacity{std::vector<engine::AnimationCurve::Key>{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.85f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    // The picture the band crosses; the image on this object when not set.
    engine::Handle<engine::Image> image;

    // Writing true starts one sweep from the beginning; reads true until it ends.
    void IsEffectActive(bool active);
    bool IsEffectActive() const { return active_; }

    void awake() override;
    void update() override;
    void onDisable() override;

private:
    void showBand(float progress);
    void hideBand();

    bool active_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace effects
