#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace store {

// The lives clock (object and tag "LifesDirector"). At most `numVidas` lives; while fewer,
// one more every `tiempoVida` seconds of device time, counted on while the game is away or
// closed; unlimited periods during which "Lifes" holds 4. One clock is kept for the run:
// every scene that shows lives carries a copy, which hands its scene's displays to the
// kept clock and removes itself. Only this clock counts lives up.
class TakeTime : public engine::Component {
public:
    static constexpr const char* ObjectName = "LifesDirector";
    static constexpr int MaxLifes = 5;

    // The kept clock of the run; absent before the first one is made.
    static TakeTime* instance() { return instance_.get(); }

    std::vector<engine::Handle<engine::GameObject>> Timers;  // objects tagged "Timer"
    std::vector<engine::Handle<engine::GameObject>> Lifers;  // objects tagged "Lifes"
    bool routineRunning = false;
    int contSegundos = 0;  // seconds left on the countdown, as last shown
    int NumberLifes = 0;
    int numVidas = MaxLifes;
    int tiempoVida = 1800;  // seconds per life
    int cont = 0;           // the running countdown's seconds left
    engine::Handle<engine::Button> btnBuyLives;    // tag "rechargebnt"
    engine::Handle<engine::Button> btnWatchVideo;  // tag "videobtn"

    void awake() override;
    void start() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationQuit() override;
    // A life the level takes on a focus loss starts a countdown; the pause stored here
    // must describe it, so the clock hears of the loss after the level does.
    bool focusAfterOthers() const override { return true; }
    bool wantsUpdate() const override { return false; }

    // Reads the lives and starts a countdown of `tiempoVida` unless one runs.
    void startTime();
    // Takes one life (never below 0) and schedules the reminder; callers follow it with
    // startTime.
    void kill();
    // One life back, at most 5; at 5 the full state.
    void GiveALife();
    // Lives refilled to 5.
    void GiveASet();
    // Starts an unlimited period unless an equal or longer one runs.
    void UnlimitedLivesActive(int seconds);
    int getActualSeconds() const { return cont; }
    // Lives earned since the stored pause.
    int livesInPause();
    // The start-up check of a newly loaded scene's displays; writes no lives.
    void BeginningDirector();
    void findTimersAndLifers();
    // The countdown: shows `seconds` - 1 at once, then one less every second.
    engine::Routine Timer(int seconds);

    // "29:59", or with `unlimited` "01:59:59".
    static std::string countdownText(int seconds, bool unlimited);

    // The same rules on the stored lives, for a level scene that carries no clock.
    static bool killStored();
    static void giveStored();

private:
    struct Away {
        int elapsed = 0;  // seconds since the stored pause, never below 0
        int reloj = 0;    // the countdown's seconds left at the pause
        int earned = 0;   // lives earned meanwhile
    };
    Away awayTime();
    int lifeSeconds();
    void catchUp();
    void findButtons();
    void storePause();
    void showFullState();
    void refreshLifers();
    void showUnlimited(bool unlimited);
    void setButtons(bool enabled);
    void startCountdown(int seconds);
    engine::Routine delayedFullState();

    static inline engine::Handle<TakeTime> instance_;
    bool keeper_ = false;
    // Set once the kept clock's start has caught up; from then on each countdown started
    // also stores the pause, so a crash never counts an absence twice.
    bool storesPause_ = false;
};

}  // namespace store
