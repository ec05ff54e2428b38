#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace shell::menus {

// The settings panel's privacy entries: the two opt-out questions (a yes stores 0, the
// stored value meaning consent as on the consent screen), the partner's pages and the way
// back to the consent screen. Without data-collection consent neither question is asked
// and a "no" stores nothing, so the map never grants more than the consent screen did.
class MapPolicyController final : public engine::Component {
public:
    static constexpr float kInsetWithVideoEntry = -186.0f;

    engine::Handle<engine::GameObject> videoInfoButton;  // the personalised-ads question
    engine::Handle<engine::GameObject> dataInfoButton;   // the analytics question
    engine::Handle<engine::HorizontalLayoutGroup> butonsLayout;
    engine::Handle<engine::GameObject> privacyButton;  // hidden without a privacy address
    engine::Handle<engine::GameObject> termsButton;    // hidden without a terms address
    // The questions' headings and texts, filled from the in-game table when set.
    engine::Handle<engine::Text> adHeading;
    engine::Handle<engine::Text> adText;
    engine::Handle<engine::Text> dataHeading;
    engine::Handle<engine::Text> dataText;

    void start() override;

    void SendPrivacy();
    void SendTerms();
    void sendToPolicyScene();
    void yesToVideoAd();
    void noToVideoAd();
    void yesToData();
    void noToData();

    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
