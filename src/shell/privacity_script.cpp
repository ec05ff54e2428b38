/*
 * Runs the consent screen from its first labels to the load of the next scene. Each toggle change
 * goes through evaluateToggle, which works out the consent, stores it and sets which buttons can
 * be pressed. Both ways of playing meet in playGame, which stores the final choice, raises
 * leaving_ and hands over to leaveRoutine. From then on leaving_ blocks further choices, and it is
 * not lowered again.
 */
#include "shell/privacity_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/data_base.h"
#include "save/pref_keys.h"
#include "services/ad_settings.h"
#include "shell/korvanta_splash.h"
#include "shell/scene_table.h"

namespace shell {
namespace {

template <class T>
void setShown(const engine::Handle<T>& handle, bool shown) {
    if (T* widget = handle.get()) widget->gameObject().setActive(shown);
}

template <class T>
void setInteractable(const engine::Handle<T>& handle, bool value) {
    if (T* widget = handle.get()) widget->setInteractable(value);
}

bool isOn(const engine::Handle<engine::Toggle>& toggle) { return toggle.get() != nullptr && toggle->isOn(); }

}  // namespace

// The younger answer is tested first and wins: with the policy accepted and both age toggles on,
// the result is 0. Picking no age gives 0 too.
int PrivacityScript::consentFor(bool acceptsPolicy, bool fifteenOrYounger, bool sixteenOrOlder) {
    if (acceptsPolicy && fifteenOrYounger) return 0;
    if (acceptsPolicy && sixteenOrOlder) return 1;
    return 0;
}

void PrivacityScript::storeConsent(int consent) {
    // Anything but 1 counts as a refusal, so a 2 would be stored as 0.
    const int c = consent == 1 ? 1 : 0;
    save::keys::allowDataCollection.set(c);
    save::keys::allowAnalyticsCollection.set(c);
    save::keys::allowTargetVideos.set(c);
    save::keys::allowAnyVideo.set(1);
    engine::Log::info(c == 1 ? "Enabling data collection" : "Disabling data collection");
}

void PrivacityScript::start() {
    if (KorvantaSplash* splash = KorvantaSplash::find()) {
        // Remembered so that playGame brings the background back only where it was faded out here.
        splashFound_ = true;
        if (engine::Image* logo = splash->KorvaLogo.get()) logo->gameObject().setActive(false);
        KorvantaSplash::fadeStudioBackground(0.0f, 1.0f);
    }
    fillLabels();
    placeAddressButtons();
    for (auto* toggle : {AceptPolitc.get(), ageFifteen.get(), ageSixteen.get()}) {
        if (toggle != nullptr) toggle->onValueChanged().add(*this, [this](bool) { evaluateToggle(); });
    }
    // Sets the buttons without storing anything: the keys keep their values until a toggle changes
    // or a play choice is made.
    showChoices(toggleConsent());
}

void PrivacityScript::fillLabels() {
    game::DataBase* db = texts.get();
    if (db == nullptr) {
        engine::Log::warning("consent screen: no text tables; its labels stay empty");
        return;
    }
    db->updateLang();
    const auto fill = [db](const engine::Handle<engine::Text>& label, const char* key) {
        engine::Text* text = label.get();
        if (text == nullptr) return;
        // A key the table lacks blanks its label, so text left in the scene does not show through.
        const std::string* value = db->getInGameText(key);
        text->setText(value != nullptr ? *value : std::string());
    };
    fill(titleInfoTxt, "Halvo_PPTC_title");
    fill(subTitlePolicyAndTermsTxt, "Halvo_PPTC_welcome");
    fill(labelInformation, "Halvo_PPTC_descP1");
    fill(labelInformation2, "Halvo_PPTC_descP2");
    fill(labelInformation3, "Halvo_PPTC_descP3");
    fill(labelPolicyButtonsTxt, "PPTC_policyButton");
    fill(labelTermsButtonsTxt, "PPTC_termsButton");
    fill(labelNoThank, "Halvo_PPTC_cancel");
    fill(labelLetsPlay, "Halvo_PPTC_jugar_cancel");
    fill(labelIagree, "Halvo_PPTC_accept");
    fill(labelPlayNow, "Halvo_PPTC_jugar_accept");
    fill(labelAgeQuestion, "PPTC_ageQuestion");
    fill(labelAccept, "PPTC_accept");
    fill(labelAge15, "PPTC_age15");
    fill(labelAge16, "PPTC_age16");
}

void PrivacityScript::placeAddressButtons() {
    const services::AdConfig config = services::AdSettings::read();
    privacyUrl_ = config.privacyUrl;
    termsUrl_ = config.termsUrl;
    // A page with no address has no button to open it.
    setShown(PolicyButton, !privacyUrl_.empty());
    setShown(TermsButton, !termsUrl_.empty());
}

int PrivacityScript::toggleConsent() const { return consentFor(isOn(AceptPolitc), isOn(ageFifteen), isOn(ageSixteen)); }

void PrivacityScript::showChoices(int consent) {
    // playGame has switched the play button off; a toggle flipped during the wait must not switch
    // it on again.
    if (leaving_) return;
    setInteractable(AcceptButton, consent == 1);
    setInteractable(PlayNowButton, consent == 1);
}

int PrivacityScript::evaluateToggle() {
    const int consent = toggleConsent();
    storeConsent(consent);
    showChoices(consent);
    return consent;
}

void PrivacityScript::decline() {
    if (leaving_) return;
    setShown(AcceptButton, false);
    setShown(DeclineButton, false);
    setShown(LetsPlayButton, true);
}

void PrivacityScript::playNow() {
    // The button is pressable only while the toggles give 1; the value passed is theirs.
    playGame(toggleConsent() == 1);
}

void PrivacityScript::playGame(bool allowData) {
    // A second tap in the wait would load a second "IntroGame".
    if (leaving_) return;
    // Raised before the rest, so that another tap, a decline or a call to showChoices finds the
    // screen already leaving.
    leaving_ = true;
    setInteractable(PlayNowButton, false);
    setInteractable(LetsPlayButton, false);
    // This overwrites what the toggles stored. With the policy and sixteen on, the keys hold 1;
    // playGame(false) then sets them to 0.
    storeConsent(allowData ? 1 : 0);
    // The studio background covers the screen while the next scene loads.
    if (splashFound_) KorvantaSplash::fadeStudioBackground(1.0f, 1.0f);
    save::keys::PolicyShown.set(1);
    startRoutine(leaveRoutine());
}

engine::Routine PrivacityScript::leaveRoutine() {
    co_await engine::waitSeconds(1.0);
    // The table gives this loader an additive background load, so this object outlives the call
    // and has to hide itself.
    loadScene("IntroGame", SceneLoader::ConsentScreen);
    // "Policy" stays loaded, hidden, until the next single load.
    gameObject().setActive(false);
}

void PrivacityScript::SendPrivacy() {
    // The address is the one placeAddressButtons kept; before start has run it is empty and a
    // press does nothing.
    if (!privacyUrl_.empty()) engine::Platform::openUrl(privacyUrl_);
}

void PrivacityScript::SendTerms() {
    if (!termsUrl_.empty()) engine::Platform::openUrl(termsUrl_);
}

void PrivacityScript::ExitGame() { engine::Platform::quit(); }

void acceptPrivacyButton::closeButton() {
    // The flag is not lowered afterwards, so a second tap cannot start a second shrink and swap.
    if (closing_) return;
    closing_ = true;
    startRoutine(closeRoutine());
}

engine::Routine acceptPrivacyButton::closeRoutine() {
    engine::Tween::scale(transform(), engine::Vec3(0.0f), 0.3f).setEase(engine::Ease::OutElastic);
    // Waits 0.02 s longer than the tween lasts, so the shrink is over before the buttons are
    // swapped.
    co_await engine::waitSeconds(0.32);
    if (engine::GameObject* decline = declineButton.get()) decline->setActive(false);
    if (engine::GameObject* playNow = playNowButton.get()) playNow->setActive(true);
    // Last: a routine ends with its object.
    gameObject().setActive(false);
}

}  // namespace shell
