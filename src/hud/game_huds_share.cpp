// The victory window's share: the badge's coins, once, and the screenshot.
#include "engine/core/transform.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"
#include "services/ad_mediation.h"
#include "shell/sound_control.h"
#include "store/wallet.h"

namespace hud {

namespace {
constexpr int kShareCoins = 3;
}  // namespace

void GameHuds::enableSharePlus() { show(sharePlus, true); }

void GameHuds::onShare() {
    game::GameControll* gc = game::runningController();
    // The badge pays as the share starts; nothing reports whether the share completes.
    if (isShown(sharePlus)) {
        store::Wallet::add(kShareCoins);
        show(sharePlus, false);
        shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr;
        if (sounds != nullptr && !sounds->coinSounds.empty()) {
            sounds->playClipAt(sounds->coinSounds.front(), sounds->transform().position());
        }
        if (gc != nullptr) gc->saveShareReward();
    }
    if (gc == nullptr) return;
    if (gc->allowDataCollection()) services::AdMediation::hideBanner();
    gc->ScreenShootShareProcess(0.0f);
}

}  // namespace hud
