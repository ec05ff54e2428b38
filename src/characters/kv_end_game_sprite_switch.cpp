/*
 * Turns a lose key into what the hero shows: a prop picture in its slot, for some keys a pose, and
 * for two of them an object beside it. The named causes show objects but hide none, and three of
 * them set no pose. They therefore rely on the fallback branch, which onEnable runs first, to have
 * set the crying pose and hidden both objects.
 */
#include "characters/kv_end_game_sprite_switch.h"

#include "engine/core/log.h"

namespace characters {
namespace {

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void KvEndGameSpriteSwitch::holdProp(int entry) {
    // The cast turns a negative entry into a huge one, so this one test rejects both ends; with 3
    // props, entries 3 and 4 are left out.
    if (static_cast<std::size_t>(entry) >= props.size()) {
        if (!shortPropsLogged_) {
            engine::Log::warning("KvEndGameSpriteSwitch: " + std::to_string(props.size()) + " props, prop " +
                                 std::to_string(entry) + " left out");
            shortPropsLogged_ = true;
        }
        spriteAttacher.sprite.clear();
    } else {
        spriteAttacher.sprite = props[static_cast<std::size_t>(entry)];
    }
    if (engine::SkeletonAnimation* hero = skeletonAnimation.get()) spriteAttacher.attach(*hero);
}

void KvEndGameSpriteSwitch::SwitchSprites(const std::string& condition) {
    engine::SkeletonAnimation* hero = skeletonAnimation.get();
    auto pose = [hero](const char* animation) {
        if (hero != nullptr) hero->state().setAnimation(0, animation, false);
    };
    if (condition == "moves") {
        holdProp(2);
    } else if (condition == "bbombs") {
        holdProp(3);
    } else if (condition == "pool8s") {
        holdProp(1);
    } else if (condition == "voodieBallons") {
        pose("Pose_asustado");
        holdProp(4);
        show(balloons, true);
    } else if (condition == "voodie") {
        pose("Pose_asustado");
        holdProp(4);
        show(voodie, true);
    } else {
        pose("Pose_llorando");
        holdProp(2);
        show(balloons, false);
        show(voodie, false);
    }
}

}  // namespace characters
