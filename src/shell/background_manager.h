#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace shell {

// The dimming pictures behind a scene's windows, one per window level. A window of a
// level above an open one covers it (the lower picture fades out, except at the gradient
// level, which stays fully opaque) and closing the upper window shows the nearest open
// level below it again. A level counts as open while its stored value is exactly 1.
class BackgroundManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> backgrounds;  // index = window level
    float alphaMax = 0.75f;
    int gradientLevel = 1;
    std::vector<float> backgroundsAlpha;  // the stored fade value of each level

    void OpenBackground(int level, float duration, bool isStacking);
    void CloseBackground(int level, float duration, bool isStacking);
    // Feeds a value fading from `current` to `target` to `result` every frame; the last
    // call always carries the target and `finished` true.
    engine::Routine LerpValueOverDuration(float current, float target, float duration,
                                          std::function<void(float value, bool finished)> result);

    // Whether `level` names one of the pictures; logs once per manager when it does not.
    bool validLevel(int level);
    float storedValue(int level) const;

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    float factor(int level) const { return level == gradientLevel ? 1.0f : alphaMax; }
    void fade(float from, float to, float duration, std::function<void(float, bool)> apply);
    void store(int level, float value);
    void show(int level, float value);
    void hide(int level);

    bool loggedBadLevel_ = false;
};

}  // namespace shell
