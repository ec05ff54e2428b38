#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class GameControll;
}

namespace shell {

// The loading screen of "IntroGame" (start-up mode, `intro` on: the map of the current map
// mode, or level 1 for a new player) and "LoadingGame" (level mode: the level, with a hint
// picture). It asks the controller for the held background load 0.1 s after it starts and
// lets the scene in after its wait, after an interstitial, or by a first-run button; a top
// banner is up during the wait from the third unlocked level on.
class LoadingGameControll : public engine::Component {
public:
    bool intro = false;
    engine::Handle<engine::Image> imageA;  // the hint picture, with a button and a sound source
    engine::Handle<engine::GameObject> LogoV;  // the game logo, with the logo voice's source
    engine::Handle<engine::GameObject> selectedLoader;
    engine::Handle<engine::GameObject> selectedTiger;
    engine::Handle<engine::GameObject> buttonSet;
    engine::Handle<engine::Text> playText;
    engine::Handle<engine::Text> conectText;
    engine::Handle<engine::Text> policyText;
    engine::AudioClip commentSPA{"commentSPA"};
    engine::AudioClip commentENG{"commentENG"};
    engine::AudioClip plumwickSPA{"plumwickSPA"};
    engine::AudioClip plumwickENG{"plumwickENG"};
    int maxLevel = 0;
    std::string a;  // the hint picture loaded for this screen; empty for none
    bool bannerOnScene = false;

    void logoVO();
    void loadTutorials();
    bool validInterstitial();
    void ShowBanner();
    void HideBanner();
    void runGame();
    void OnPlayButton();
    void OnConectButton();
    void comment();
    void ShowRandomPet() {}

    // The hint picture of a level for a draw r of 0 to 7: fixed for a few levels, else r.
    static int hintPictureFor(int level, int draw);
    // The top of the hint draw for a level: 7.99, 6.99, 5.99 or 4.99.
    static float hintDrawTop(int level);
    static constexpr const char* HintPicturePath = "LoadingGame/Tutorials/";

    void start() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine loadStep();
    engine::Routine buttonStep();
    engine::Routine waitStep();
    engine::Routine interstitialStep();
    engine::Routine runStep();
    void startUpLoad(game::GameControll& controller);
    void showWaiting(bool shown);
    void showFirstRunButtons(game::GameControll& controller);
    void subscribeInterstitial();
    void dropInterstitial();
    void onInterstitialClosed();
    void onInterstitialShowFailed();
    int interstitialListener_ = 0;
};

}  // namespace shell
