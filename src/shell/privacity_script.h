#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace game {
class DataBase;
}

namespace shell {

// The consent screen of "Policy": three toggles give the consent; "Yes, I agree" (then
// "PLAY NOW!") stores it and plays, "No, thank you" (then "LET'S PLAY!") stores a refusal
// and plays. Playing stores "PolicyShown" 1 and loads "IntroGame" on top 1 s later.
class PrivacityScript : public engine::Component {
public:
    engine::Handle<engine::Toggle> AceptPolitc;
    engine::Handle<engine::Toggle> ageFifteen;
    engine::Handle<engine::Toggle> ageSixteen;

    engine::Handle<engine::Text> titleInfoTxt;
    engine::Handle<engine::Text> subTitlePolicyAndTermsTxt;
    engine::Handle<engine::Text> labelInformation;
    engine::Handle<engine::Text> labelInformation2;
    engine::Handle<engine::Text> labelInformation3;
    engine::Handle<engine::Text> labelPolicyButtonsTxt;
    engine::Handle<engine::Text> labelTermsButtonsTxt;
    engine::Handle<engine::Text> labelNoThank;
    engine::Handle<engine::Text> labelLetsPlay;
    engine::Handle<engine::Text> labelIagree;
    engine::Handle<engine::Text> labelPlayNow;
    // The question over the age toggles and the three toggle captions.
    engine::Handle<engine::Text> labelAgeQuestion;
    engine::Handle<engine::Text> labelAccept;
    engine::Handle<engine::Text> labelAge15;
    engine::Handle<engine::Text> labelAge16;

    engine::Handle<engine::Button> PolicyButton;
    engine::Handle<engine::Button> TermsButton;
    engine::Handle<engine::Button> DeclineButton;
    engine::Handle<engine::Button> LetsPlayButton;
    engine::Handle<engine::Button> AcceptButton;
    engine::Handle<engine::Button> PlayNowButton;
    engine::Handle<engine::Button> ExitButton;

    // The screen's own text tables: no controller exists before "IntroGame".
    engine::Handle<game::DataBase> texts;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // Bound to every toggle change: stores the consent the toggles give and lets the
    // accept choices be pressed only while it is 1. Returns it.
    int evaluateToggle();
    // Stores the choice and leaves the screen, once.
    void playGame(bool allowData);
    // "No, thank you": hides both choices and shows "LET'S PLAY!".
    void decline();
    // "PLAY NOW!": plays with what the toggles give.
    void playNow();
    void SendPrivacy();
    void SendTerms();
    void ExitGame();

    // 1 only for the policy accepted by a player of 16 or older.
    static int consentFor(bool acceptsPolicy, bool fifteenOrYounger, bool sixteenOrOlder);
    // The three consent keys take c, "allowAnyVideo" 1.
    static void storeConsent(int consent);

    bool splashFound() const { return splashFound_; }
    bool leaving() const { return leaving_; }

private:
    int toggleConsent() const;
    void showChoices(int consent);
    void fillLabels();
    void placeAddressButtons();
    engine::Routine leaveRoutine();

    bool splashFound_ = false;
    bool leaving_ = false;
    std::string privacyUrl_;
    std::string termsUrl_;
};

// On the accept button: closes it (its rectangle scales to 0 in 0.3 s, out-elastic) and
// at 0.32 s hides the accept and decline buttons and shows "PLAY NOW!".
class acceptPrivacyButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> declineButton;
    engine::Handle<engine::GameObject> playNowButton;

    void closeButton();
    void Accept() {}
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine closeRoutine();
    bool closing_ = false;
};

}  // namespace shell
