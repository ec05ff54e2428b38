/*
 * Reads the consent once at start and arranges the buttons to match, so a later change of consent
 * does not show until the component starts again.
 */
#include "shell/menus/coppa_map.h"

#include "save/consent.h"

namespace shell::menus {
namespace {

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void COPPAMap::start() {
    allowDataSave = save::Consent::allowDataCollection();
    if (!allowDataSave) {
        setShown(FacebookButton, false);
        setShown(LikeUsButton, false);
        setShown(ShareButton, false);
        for (const auto& button : settingButtonsToMove) {
            if (engine::GameObject* b = button.get()) {
                engine::Vec3 at = b->transform().localPosition();
                // With an offset of 90, a button 380 below the panel's top rises to 290, the
                // hidden row's place.
                at.y += static_cast<float>(YOffest);
                b->transform().setLocalPosition(at);
            }
        }
    }
    setShown(ContestButton, allowDataSave);
    setShown(cardsButton, false);
    if (!allowDataSave) {
        setShown(rouletteButton, false);
        // The last entry is hidden as well as moved, so the list's order matters.
        if (!settingButtonsToMove.empty()) setShown(settingButtonsToMove.back(), false);
    }
}

}  // namespace shell::menus
