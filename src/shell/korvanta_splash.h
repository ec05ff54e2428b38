#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace engine {
class AudioSource;
}

namespace shell {

// The studio splash: the partner's logo, then the studio's logo with the studio sound,
// then the consent screen (until it was completed once) or "IntroGame", loaded on top and
// let in 2 s after the request. Its studio background stays and is faded by later screens.
class KorvantaSplash : public engine::Component {
public:
    static constexpr const char* ObjectName = "KorvantaSplash";

    engine::Handle<engine::Image> HalvoLogo;
    engine::Handle<engine::Image> HalvoBackground;
    engine::Handle<engine::Image> KorvaLogo;
    engine::Handle<engine::Image> KorvaBackground;

    void start() override;
    bool wantsUpdate() const override { return false; }

    void HalvoSplash();
    void KorvaSplash();
    void loadGame();

    // The next scene of the splash for these two preferences (both 1: "IntroGame").
    static const char* nextSceneFor(int comicPlayed, int policyShown);

    // Fades the studio background of the splash, when there is one, to `alpha` in `seconds`
    // (the screens loaded on top fade it out; the consent screen fades it in as it leaves).
    static void fadeStudioBackground(float alpha, float seconds);
    // The splash of the loaded scenes; nullptr when there is none.
    static KorvantaSplash* find();

private:
    engine::Routine loadGameRoutine();
    bool partnerStarted_ = false;
    bool studioStarted_ = false;
    bool nextStarted_ = false;
};

}  // namespace shell
