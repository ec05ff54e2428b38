/*
 * Links a gift box's parts by child name once, on creation, then switches them on and off through
 * their handles; a part that was not found keeps an empty handle and is skipped.
 */
#include "rewards/gift_box_controller.h"

namespace rewards {
namespace {

// A handle that is already set is kept and the name search skipped.
void linkChild(engine::Handle<engine::GameObject>& part, const engine::Transform& box, const char* name) {
    if (part) return;
    if (engine::Transform* found = box.find(name)) part = &found->gameObject();
}

void show(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.get()) object->setActive(shown);
}

}  // namespace

void GiftBoxController::awake() {
    linkChild(top, transform(), "top");
    linkChild(bottom, transform(), "bottom");
    linkChild(inside, transform(), "inside");
    linkChild(singleGift, transform(), "single gift");
}

void GiftBoxController::showGift() { show(singleGift, true); }

// A later showGift brings back only the single gift; the other three parts stay off.
void GiftBoxController::hideGift() {
    show(top, false);
    show(bottom, false);
    show(inside, false);
    show(singleGift, false);
}

}  // namespace rewards
