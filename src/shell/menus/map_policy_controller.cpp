/*
 * Shows or hides the privacy entries once at start, by the data-collection consent and by which
 * addresses are set, and later stores the player's answers through the running game controller. A
 * "no" reads the consent again when it is pressed instead of relying on what start saw, while a
 * "yes" needs no such check because it only withdraws permission. The page links go through the
 * shared link helpers, and the way back to the consent screen is a scene load.
 */
#include "shell/menus/map_policy_controller.h"

#include "engine/core/log.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "save/consent.h"
#include "shell/menus/menu_links.h"
#include "shell/scene_table.h"
#include "text/label_fill.h"

namespace shell::menus {
namespace {

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Answers go through the controller, which tells the ad network of a change in its frame.
game::GameControll* answerTaker(const char* answer) {
    // Null when no controller runs. The warning is logged here, so callers simply skip the store
    // and that answer is dropped.
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) engine::Log::warning(std::string("privacy settings: no game controller; ") + answer + " is not stored");
    return gc;
}

}  // namespace

void MapPolicyController::start() {
    const bool dataAllowed = save::Consent::allowDataCollection();
    setShown(videoInfoButton, dataAllowed);
    setShown(dataInfoButton, dataAllowed);
    if (engine::HorizontalLayoutGroup* layout = butonsLayout.get()) {
        // The padding is read, changed and written back whole, so the other sides keep their
        // values; the left inset becomes -186 with consent and 0 without it.
        engine::Padding padding = layout->padding();
        padding.left = dataAllowed ? kInsetWithVideoEntry : 0.0f;
        layout->setPadding(padding);
    }
    setShown(privacyButton, !menuLinkAddress(MenuLink::Privacy).empty());
    setShown(termsButton, !menuLinkAddress(MenuLink::Terms).empty());
    using text::Lookup;
    using text::Presence;
    text::fillLabels("MapPolicyController", {{adHeading, "adHeading", "Halvo_AdPrivacy", Lookup::InGame, Presence::IfSet},
                                             {adText, "adText", "Halvo_AdPrivacyDesc", Lookup::InGame, Presence::IfSet},
                                             {dataHeading, "dataHeading", "Halvo_Privacy", Lookup::InGame, Presence::IfSet},
                                             {dataText, "dataText", "Halvo_PrivacyDesc", Lookup::InGame, Presence::IfSet}});
}

void MapPolicyController::SendPrivacy() { openMenuLink(MenuLink::Privacy, "SendPrivacy"); }

void MapPolicyController::SendTerms() { openMenuLink(MenuLink::Terms, "SendTerms"); }

void MapPolicyController::sendToPolicyScene() { shell::loadScene("Policy", SceneLoader::PrivacySettings); }

void MapPolicyController::yesToVideoAd() {
    if (game::GameControll* gc = answerTaker("the personalised-ads answer")) gc->setAllowTargetVideos(false);
}

void MapPolicyController::noToVideoAd() {
    // Returns before the controller is asked for, so without consent the stored answer is left
    // untouched, not reset to false.
    if (!save::Consent::allowDataCollection()) {
        engine::Log::info("privacy settings: no data-collection consent; personalised ads stay as they are");
        return;
    }
    if (game::GameControll* gc = answerTaker("the personalised-ads answer")) gc->setAllowTargetVideos(true);
}

void MapPolicyController::yesToData() {
    if (game::GameControll* gc = answerTaker("the analytics answer")) gc->setAllowAnalyticsCollection(false);
}

void MapPolicyController::noToData() {
    // The same gate as for the ads answer: only granting is conditional, so yesToData works with
    // or without consent.
    if (!save::Consent::allowDataCollection()) {
        engine::Log::info("privacy settings: no data-collection consent; analytics stay as they are");
        return;
    }
    if (game::GameControll* gc = answerTaker("the analytics answer")) gc->setAllowAnalyticsCollection(true);
}

}  // namespace shell::menus
