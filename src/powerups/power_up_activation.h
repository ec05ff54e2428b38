#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "powerups/pre_level_boosters.h"

namespace powerups {

// The pre-level booster panel of a level window (and of the level's replay window): one
// toggle per booster that arms it for the next level, its count, and a small store that
// opens when none is left. A booster free for a time shows its count-down instead of its
// buy button. Arming only writes the booster's flag; the play button spends the unit.
class PowerUpActivation : public engine::Component {
public:
    engine::Handle<engine::Button> btnFlechas, btnBombas, btnCajas;
    // The counts; textBomb is absent on panels without the moves booster.
    engine::Handle<engine::Text> textArrow, textBomb, textBox;
    engine::Handle<engine::GameObject> palomitaFlechas, palomitaBomba, palomitaCajas;
    // 1 while the booster is not armed in this window, 0 while it is.
    int selectedArrow = 1, selectedBomb = 1, selectedBox = 1;
    // The small store: a window carrying store::BuyMiniStore, shown by activating it.
    engine::Handle<engine::GameObject> store;
    engine::Handle<engine::Image> itemPower;
    engine::Handle<engine::Text> costPower, costPower2, tittle, descripcion;
    std::string arrowSpritePowers = "arrowSpritePowers";
    std::string bombSpriteMoves = "bombSpriteMoves";
    std::string boxSpriteShield = "boxSpriteShield";
    engine::Handle<engine::Text> textBuy1, textBuy2;
    // Per booster a buy button and a count-down (carrying TimerPowerUp), one of them shown;
    // the moves pair may be absent.
    engine::Handle<engine::GameObject> btnBuyBomb, btnTimerBomb;
    engine::Handle<engine::GameObject> btnBuyMoves, btnTimerMoves;
    engine::Handle<engine::GameObject> btnBuyShield, btnTimerShield;

    // The toggles (the booster tutorial presses the moves one).
    void ActivarPowerArrow() { toggle(PreLevelBooster::Arrows); }
    void ActivarPowerBomb() { toggle(PreLevelBooster::Moves); }
    void ActivarPowerBox() { toggle(PreLevelBooster::Shield); }
    // Fills the panel again: buy buttons or count-downs, counts, captions.
    void checkActivations();
    // Only the three counts.
    void loadItems();
    // Disarms every armed booster and gives its count back.
    void disablePower();
    // The store for one booster.
    void ComprarArrow() { openStore(PreLevelBooster::Arrows); }
    void ComprarBomba() { openStore(PreLevelBooster::Moves); }
    void ComprarCaja() { openStore(PreLevelBooster::Shield); }
    // The store sold `amount` units of the booster: its count shows them.
    void boughtUnits(PreLevelBooster booster, int amount);

    // The number a booster's count label shows: what its stock will be once the level is
    // played. Kept as a number (never read back from the label).
    int shownNumber(PreLevelBooster booster) const { return shown_[index(booster)]; }

    void start() override;
    void onApplicationFocus(bool hasFocus) override;
    bool wantsUpdate() const override { return false; }

private:
    struct Members {
        int* selected;
        engine::Text* label;       // nullptr when the panel has none
        engine::GameObject* tick;
        engine::GameObject* buy;
        engine::GameObject* timer;
    };
    static std::size_t index(PreLevelBooster b) { return static_cast<std::size_t>(b); }
    Members members(PreLevelBooster booster);
    void toggle(PreLevelBooster booster);
    void disarm(PreLevelBooster booster);
    void openStore(PreLevelBooster booster);
    // The buy button or the count-down of one booster, and its count.
    void refreshBooster(PreLevelBooster booster);
    void setShown(PreLevelBooster booster, int value);
    // The stock as the count shows it after a refresh.
    int storedCount(PreLevelBooster booster);
    bool bound_ = false;
    std::array<int, 3> shown_{};
    // The shown number has one unit taken off for the booster armed here; a disarm gives
    // back only what an arm took (an arm while the timed item ran took nothing).
    std::array<bool, 3> lowered_{};
};

// A read-out of the three pre-level booster stocks, filled when it starts.
class GetInitialPower : public engine::Component {
public:
    engine::Handle<engine::Text> Arrows, Bombs, Boxes;  // Bombs may be absent
    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace powerups
