/*
 * Plays two logo stages and then loads a scene, each step started by the completion of the one
 * before rather than by a frame update. Where the picture that carries the completion is missing,
 * a delayed call of the same length takes its place, so the chain goes on. A flag per step lets it
 * run only once, and the callbacks hold a handle, since the splash may be gone when they fire.
 */
#include "shell/korvanta_splash.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "save/pref_keys.h"
#include "shell/scene_table.h"

namespace shell {
namespace {

constexpr float kGrow = 1.0f;
constexpr float kFade = 0.5f;

engine::Image* imageOf(const engine::Handle<engine::Image>& handle) { return handle.get(); }

}  // namespace

void KorvantaSplash::start() { HalvoSplash(); }

void KorvantaSplash::HalvoSplash() {
    if (partnerStarted_) return;
    partnerStarted_ = true;
    if (engine::Image* logo = imageOf(HalvoLogo)) {
        engine::Tween::scale(logo->transform(), engine::Vec3(1.0f), kGrow).setDelay(0.5f).setEase(engine::Ease::OutQuad);
        engine::Tween::fade(*logo, 1.0f, kFade).setDelay(0.5f).setEase(engine::Ease::OutQuad);
        // The logo fades in from 0.5 to 1.0 s, grows until 1.5 s and fades out from 2.0 to 2.5 s.
        engine::Tween::fade(*logo, 0.0f, kFade).setDelay(2.0f).setEase(engine::Ease::OutQuad);
    }
    engine::Handle<KorvantaSplash> self(this);
    const auto studio = [self] {
        if (KorvantaSplash* splash = self.get()) splash->KorvaSplash();
    };
    // The background fades from 2.5 to 3.0 s and its end starts the studio stage; the delayed call
    // below is due at 3.0 s too.
    if (engine::Image* background = imageOf(HalvoBackground)) {
        engine::Tween::fade(*background, 0.0f, kFade).setDelay(2.5f).setEase(engine::Ease::OutQuad).onComplete(studio);
    } else {
        engine::Tween::delayedCall(2.5f + kFade, studio).setLink(gameObject());
    }
}

void KorvantaSplash::KorvaSplash() {
    if (studioStarted_) return;
    studioStarted_ = true;
    engine::Handle<KorvantaSplash> self(this);
    const auto next = [self] {
        if (KorvantaSplash* splash = self.get()) splash->loadGame();
    };
    if (engine::Image* logo = imageOf(KorvaLogo)) {
        // The growth carries the callback because it takes 1 s, while the fade beside it is over
        // after 0.5 s.
        engine::Tween::scale(logo->transform(), engine::Vec3(1.0f), kGrow).setEase(engine::Ease::OutQuad).onComplete(next);
        engine::Tween::fade(*logo, 1.0f, kFade).setEase(engine::Ease::OutQuad);
    } else {
        engine::Tween::delayedCall(kGrow, next).setLink(gameObject());
    }
    engine::Tween::delayedCall(0.25f, [self] {
        KorvantaSplash* splash = self.get();
        if (splash == nullptr) return;
        if (auto* sound = splash->gameObject().getComponent<engine::AudioSource>()) sound->play();
    }).setLink(gameObject());
}

const char* KorvantaSplash::nextSceneFor(int comicPlayed, int policyShown) {
    return comicPlayed == 0 || policyShown == 0 ? "Policy" : "IntroGame";
}

void KorvantaSplash::loadGame() {
    if (nextStarted_) return;
    nextStarted_ = true;
    startRoutine(loadGameRoutine());
}

engine::Routine KorvantaSplash::loadGameRoutine() {
    const std::string next = nextSceneFor(save::keys::ComicPlayed.get(), save::keys::PolicyShown.get());
    // Set after the choice is made. Stored values 0 and 1 give "Policy" now and "IntroGame" next
    // time; 1 and 0 keep giving "Policy" until PolicyShown is no longer 0.
    if (next == "Policy") save::keys::ComicPlayed.set(1);
    auto load = loadScene(next, SceneLoader::StudioSplash);
    const SceneLoadRule* rule = loadRule(next, SceneLoader::StudioSplash);
    // The loaded scene is held back for this wait; without a rule the wait is 0 s.
    co_await engine::waitSeconds(rule != nullptr ? rule->letInAfter : 0.0f);
    if (load) load->setAllowSceneActivation(true);
}

KorvantaSplash* KorvantaSplash::find() {
    engine::GameObject* object = engine::GameObject::find(ObjectName);
    return object != nullptr ? object->getComponent<KorvantaSplash>() : nullptr;
}

void KorvantaSplash::fadeStudioBackground(float alpha, float seconds) {
    KorvantaSplash* splash = find();
    if (splash == nullptr) return;
    if (engine::Image* background = splash->KorvaBackground.get()) engine::Tween::fade(*background, alpha, seconds);
}

}  // namespace shell
