#pragma once

#include "engine/core/component.h"

namespace engine {

// Fades and locks a whole UI subtree: alpha multiplies the graphics below, interactable
// false makes the widgets below non-interactable, blocksRaycasts false lets pointers
// pass through the graphics below. Groups multiply down the tree unless one ignores
// its parents.
class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to [0, 1]
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool wantsUpdate() const override { return false; }

    // What the groups above (and on) an object say, enabled groups only.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect effectOn(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
