#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace characters {

// Puts one picture into one slot of a skeleton, replacing what the slot held.
struct SpriteAttacher {
    std::string slot;
    std::string sprite;
    void attach(engine::SkeletonAnimation& figure) const { figure.skeleton().setAttachment(slot, sprite); }
};

// The hero of the lose and continue windows: a pose and a prop that tell why the level was
// lost. Each time it becomes active it starts crying, without balloons or invader, and the
// window's call then sets the cause.
class KvEndGameSpriteSwitch : public engine::Component {
public:
    SpriteAttacher spriteAttacher;
    std::vector<std::string> props;  // the props it holds; entries 1 to 4 are used
    engine::Handle<engine::GameObject> balloons;  // voodoo balloons beside the hero
    engine::Handle<engine::GameObject> voodie;    // an invader beside the hero
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;

    // `condition` is the level's lose key ("moves", "bbombs", "pool8s", "voodieBallons",
    // "voodie"); any other key, "" included, gives the crying pose with prop 2.
    void SwitchSprites(const std::string& condition);

    void onEnable() override { SwitchSprites(""); }
    bool wantsUpdate() const override { return false; }

private:
    void holdProp(int entry);
    bool shortPropsLogged_ = false;
};

}  // namespace characters
