/*
 * Keeps a stored count of lives that refills with device time, and drives the texts and buttons
 * that show it. awake settles which clock is kept for the run; start then makes up for the time
 * away through catchUp, which works from a stored moment and the seconds left at that moment.
 * After that a countdown routine gives a life at its end and starts the next one until the lives
 * are full. Stopping the routines goes together with clearing routineRunning: a stopped countdown
 * cannot clear the flag itself, and startTime would then start none.
 */
#include "store/take_time.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "save/first_run.h"
#include "save/pref_keys.h"
#include "save/time_codec.h"
#include "services/local_notifications.h"
#include "store/read_lifes.h"

namespace store {
namespace {

constexpr int kDefaultLifeSeconds = 1800;

// Falls back to the key itself when there is no level data or it lacks the text.
std::string guiText(const char* key) {
    if (const game::DataBase* db = game::runningLevelData()) {
        if (const std::string* text = db->getGUI_Text(key)) return *text;
    }
    return key;
}

double deviceSecondsNow() { return engine::WallClock::now().totalSecondsSinceYearOne(); }

// "segundospause" as device seconds; 0 when absent, and 0 with a log line when it does not
// read.
double storedPause() {
    if (!save::keys::segundospause.exists()) return 0.0;
    const std::string text = save::keys::segundospause.get();
    if (const std::optional<double> seconds = save::TimeCodec::parseSeconds(text)) return *seconds;
    engine::Log::warning("lives clock: \"segundospause\" = \"" + text + "\" is not a time; counted as 0");
    return 0.0;
}

// Casting a double beyond the range of int is undefined, so the ends are cut off first. NaN and
// minus infinity give 0, plus infinity the largest int.
int clampToInt(double value) {
    if (!std::isfinite(value)) return value > 0 ? std::numeric_limits<int>::max() : 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void fillTexts(const std::vector<engine::Handle<engine::GameObject>>& displays, const std::string& text) {
    for (const auto& handle : displays) {
        engine::GameObject* display = handle.get();
        if (display == nullptr || display->isDestroying()) continue;
        if (engine::Text* label = ReadLifes::countdownTextOf(*display)) label->setText(text);
    }
}

// Objects that are gone or being destroyed are passed over, so a list collected in an earlier
// scene can still be walked.
template <class F>
void forEachLifer(const std::vector<engine::Handle<engine::GameObject>>& lifers, F&& visit) {
    for (const auto& handle : lifers) {
        engine::GameObject* object = handle.get();
        if (object == nullptr || object->isDestroying()) continue;
        if (ReadLifes* display = object->getComponent<ReadLifes>()) visit(*display);
    }
}

// Only the first child is tried as the label; a button without children is still switched.
void setButton(const engine::Handle<engine::Button>& handle, bool enabled) {
    engine::Button* button = handle.get();
    if (button == nullptr || button->isDestroying()) return;
    button->setInteractable(enabled);
    const auto& children = button->transform().children();
    if (children.empty()) return;
    if (auto* label = children.front()->gameObject().getComponent<engine::Text>()) label->setAlpha(enabled ? 1.0f : 0.5f);
}

std::vector<engine::Handle<engine::GameObject>> tagged(const char* tag) {
    std::vector<engine::Handle<engine::GameObject>> found;
    for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag(tag)) found.emplace_back(o);
    return found;
}

// Leaves the handle as it was when the tag or its button component is not found.
void lookUpButton(const char* tag, engine::Handle<engine::Button>& r_button) {
    engine::GameObject* object = engine::GameObject::findWithTag(tag);
    if (object == nullptr) return;
    if (auto* button = object->getComponent<engine::Button>()) r_button = button;
}

}  // namespace

// Without `unlimited` the hours are left out: 5025 s reads "23:45", and "01:23:45" with it.
// Negative seconds read as 0.
std::string TakeTime::countdownText(int seconds, bool unlimited) {
    const int s = std::max(seconds, 0);
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const std::string minutesSeconds = two((s / 60) % 60) + ":" + two(s % 60);
    return unlimited ? two((s / 3600) % 24) + ":" + minutesSeconds : minutesSeconds;
}

bool TakeTime::killStored() {
    const int stored = save::keys::Lifes.get();
    if (stored < 1) return false;
    save::keys::Lifes.set(stored - 1);
    return true;
}

void TakeTime::giveStored() {
    const int stored = save::keys::Lifes.get();
    save::keys::Lifes.set(stored < MaxLifes ? stored + 1 : MaxLifes);
}

// --- Creation and hand-over ------------------------------------------------------------------

void TakeTime::awake() {
    findTimersAndLifers();
    if (!save::FirstRun::apply(save::FirstRunWriter::LivesClock)) BeginningDirector();
    TakeTime* kept = instance();
    if (kept != nullptr && kept != this && !kept->isDestroying()) {
        kept->findTimersAndLifers();
        // What this copy's check wrote into a running countdown's displays is the copy's
        // own countdown; the kept one shows its seconds there at once.
        if (kept->routineRunning) fillTexts(kept->Timers, countdownText(kept->cont, save::keys::Unlimited.get() == 1));
        // The whole object goes at once, so every lookup by name or tag finds the kept clock.
        engine::GameObject::destroy(&gameObject());
        return;
    }
    instance_ = engine::Handle<TakeTime>(this);
    // A copy never gets this flag, so start, focus and quit do nothing on it and its own countdown
    // cannot reach the stored pause.
    keeper_ = true;
    findTimersAndLifers();
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

void TakeTime::start() {
    if (!keeper_) return;
    findButtons();
    // This must read the stored pause before storesPause_ lets a new countdown replace it.
    catchUp();
    storesPause_ = true;
    // The countdown the catch-up started was made before the pause could be stored.
    if (routineRunning) storePause();
}

void TakeTime::findTimersAndLifers() {
    Timers = tagged("Timer");
    Lifers = tagged("Lifes");
}

void TakeTime::findButtons() {
    lookUpButton("rechargebnt", btnBuyLives);
    lookUpButton("videobtn", btnWatchVideo);
}

// --- Time away ---------------------------------------------------------------------------------

int TakeTime::lifeSeconds() {
    if (tiempoVida > 0) return tiempoVida;
    engine::Log::warning("lives clock: " + std::to_string(tiempoVida) + " s a life is refused; 1800 s are used");
    // Kept in the field, so the warning is not repeated at the next call and the divisions by the
    // period never meet 0 or a negative number.
    tiempoVida = kDefaultLifeSeconds;
    return tiempoVida;
}

TakeTime::Away TakeTime::awayTime() {
    Away away;
    // With no stored pause the difference is all the seconds since year one, which is cut to the
    // largest int and counts as a very long absence.
    const double paused = storedPause();
    away.reloj = std::max(save::keys::segundosReloj.get(), 0);
    // A clock set back counts as no time away.
    away.elapsed = std::max(clampToInt(deviceSecondsNow() - paused), 0);
    const std::int64_t period = lifeSeconds();
    // The first life is due after reloj seconds, each further one a full period later. With 1800 s
    // a life, 600 s left and 2500 s away, (1800 + 2500 - 600) / 1800 gives 2; with 300 s away it
    // gives 0. The sum needs 64 bits because elapsed can be the largest int.
    const std::int64_t earned = (period + away.elapsed - away.reloj) / period;
    // A long unlimited countdown makes the quotient negative: 7200 s left and no time away give
    // -3, counted as 0.
    away.earned = earned < 1 ? 0 : static_cast<int>(std::min<std::int64_t>(earned, std::numeric_limits<int>::max()));
    return away;
}

int TakeTime::livesInPause() {
    engine::Log::info("---------------------------------------  livesInPause Ini------------------------------");
    const int earned = awayTime().earned;
    engine::Log::info("---------------------------------------  livesInPause Fin------------------------------");
    return earned;
}

// Chooses the state to show from the stored lives plus those earned, but does not store the earned
// ones: catchUp adds them in start, and adding them here too would count the absence twice.
void TakeTime::BeginningDirector() {
    findButtons();
    NumberLifes = save::keys::Lifes.get(MaxLifes);
    if (!save::keys::Unlimited.exists()) save::keys::Unlimited.set(0);
    if (save::keys::Unlimited.get() == 1) showUnlimited(true);
    const std::int64_t lives = static_cast<std::int64_t>(NumberLifes) + livesInPause();
    if (lives < numVidas) {
        // This runs a full period for now; on the kept clock, start replaces it with the seconds
        // really left.
        startTime();
        return;
    }
    // The stop has to come before the delayed write is started, or it would cancel that as well.
    stopAllRoutines();
    routineRunning = false;
    startRoutine(delayedFullState());
    showFullState();
    refreshLifers();
}

engine::Routine TakeTime::delayedFullState() {
    co_await engine::waitRealSeconds(1.0);
    showFullState();
}

// Adds the lives earned since the stored pause, then either settles on the full state or restarts
// the countdown with what is left of the current life.
void TakeTime::catchUp() {
    findButtons();
    const Away away = awayTime();
    int lives = save::keys::Lifes.get();
    if (away.earned > 0) lives = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(lives) + away.earned,
                                                                          std::numeric_limits<int>::max()));
    save::keys::Lifes.set(lives);
    refreshLifers();
    const int period = lifeSeconds();
    // With 1800 s a life, 600 s left at the pause and 2500 s away, 1900 s have passed since the
    // first life came, so 1800 - 1900 % 1800 leaves 1700 s. An absence of exactly 600 s leaves a
    // full 1800.
    int left = away.elapsed < away.reloj ? away.reloj - away.elapsed : period - (away.elapsed - away.reloj) % period;
    // Outside an unlimited period no wait is longer than one life's.
    if (save::keys::Unlimited.get() != 1) left = std::clamp(left, 1, period);
    // An unlimited period can end here too: "Lifes" is set to 4 for it, so the life earned once
    // its time has passed makes 5. The stored count may be above numVidas at this point and is cut
    // back to it.
    if (lives >= numVidas) {
        showFullState();
        save::keys::Lifes.set(numVidas);
        save::keys::Unlimited.set(0);
        showUnlimited(false);
        refreshLifers();
        stopAllRoutines();
        routineRunning = false;
        return;
    }
    setButtons(true);
    stopAllRoutines();
    routineRunning = false;
    startCountdown(left);
}

void TakeTime::onApplicationFocus(bool hasFocus) {
    if (!keeper_) return;
    if (hasFocus) {
        catchUp();
        return;
    }
    stopAllRoutines();
    routineRunning = false;
    storePause();
}

void TakeTime::onApplicationQuit() {
    if (keeper_) storePause();
}

// The moment and the seconds left belong together: awayTime measures from the first and subtracts
// the second, so neither may be written alone.
void TakeTime::storePause() {
    save::keys::segundospause.set(save::TimeCodec::secondsText(deviceSecondsNow()));
    save::keys::segundosReloj.set(contSegundos);
}

// --- The countdown -----------------------------------------------------------------------------

void TakeTime::startCountdown(int seconds) {
    startRoutine(Timer(seconds));
    // Until start has caught up the flag is off, because a new pause would wipe out the absence
    // still to be counted. Later each countdown renews the pause, so a life just given is not
    // earned again from an older one.
    if (storesPause_ && routineRunning) storePause();
}

engine::Routine TakeTime::Timer(int seconds) {
    routineRunning = true;
    cont = seconds;
    for (;;) {
        // One second goes before the first display, so 1800 shows 29:59 and waits 1799 times, and
        // a countdown of 1 gives its life without waiting.
        cont -= 1;
        contSegundos = cont;
        fillTexts(Timers, countdownText(cont, save::keys::Unlimited.get() == 1));
        if (cont <= 0) break;
        co_await engine::waitRealSeconds(1.0);
    }
    giveStored();
    refreshLifers();
    // giveStored stops at MaxLifes, which numVidas equals by default, so the test is met when the
    // last life arrives.
    if (save::keys::Lifes.get() == numVidas) {
        if (save::keys::Unlimited.get() == 1) {
            save::keys::Unlimited.set(0);
            showUnlimited(false);
        }
        showFullState();
        routineRunning = false;
        co_return;
    }
    startCountdown(lifeSeconds());
}

void TakeTime::startTime() {
    NumberLifes = save::keys::Lifes.get();
    // A running countdown is left alone, so losing another life does not restart the wait already
    // under way.
    if (!routineRunning) startCountdown(lifeSeconds());
}

// --- Lives taken and given ---------------------------------------------------------------------

void TakeTime::kill() {
    const int lives = save::keys::Lifes.get();
    NumberLifes = lives;
    if (lives < 1) return;
    save::keys::Lifes.set(lives - 1);
    NumberLifes = lives - 1;
    // Only the drop to one life or to none schedules a reminder. With 1800 s a life it is due
    // after 9000 s when one is left and after 1800 s when none is.
    if (save::keys::notificacion.get() == 0 && NumberLifes <= 1) {
        services::NotificationRequest reminder;
        const bool last = NumberLifes == 0;
        reminder.id = last ? 1 : 2;
        reminder.delaySeconds = last ? lifeSeconds() : 5.0 * lifeSeconds();
        reminder.title = "Drimsel";
        reminder.text = guiText(last ? "notif1" : "notif2");
        const std::uint8_t colour[4] = {43, 216, 230, 255};
        std::copy(std::begin(colour), std::end(colour), std::begin(reminder.colour));
        reminder.sound = reminder.vibration = reminder.lights = true;
        reminder.largeIcon = "notify_icon_big";
        reminder.smallIcon = "notify_icon_small";
        reminder.inexact = true;
        services::LocalNotifications::schedule(reminder);
    }
    refreshLifers();
    setButtons(true);
}

void TakeTime::GiveALife() {
    giveStored();
    refreshLifers();
    if (save::keys::Lifes.get() != numVidas) return;
    // The countdown stops before the full text is written, as its next tick would overwrite it.
    stopAllRoutines();
    showFullState();
    routineRunning = false;
}

void TakeTime::GiveASet() {
    save::keys::Lifes.set(MaxLifes);
    refreshLifers();
    stopAllRoutines();
    showFullState();
    routineRunning = false;
}

void TakeTime::UnlimitedLivesActive(int seconds) {
    if (save::keys::Unlimited.get() == 0) cont = 0;  // a lives countdown does not count
    // A longer period replaces the rest of the running one and is not added to it: with 3000 s
    // left, 3600 restarts at 3600 and 2000 changes nothing.
    if (cont >= seconds) return;
    save::keys::Unlimited.set(1);
    // One below the maximum, so the single life given at the countdown's end fills the lives and
    // closes the period.
    save::keys::Lifes.set(MaxLifes - 1);
    if (Timers.empty() && Lifers.empty()) findTimersAndLifers();
    showUnlimited(true);
    // An old countdown left running would lower the same cont alongside the new one.
    stopAllRoutines();
    routineRunning = false;
    startCountdown(seconds);
}

// --- Displays ------------------------------------------------------------------------------------

void TakeTime::showFullState() {
    // The buttons go off while the lives are full; catchUp and kill turn them on again.
    fillTexts(Timers, ReadLifes::fullText());
    setButtons(false);
}

void TakeTime::refreshLifers() {
    forEachLifer(Lifers, [](ReadLifes& display) { display.setLifes(); });
}

void TakeTime::showUnlimited(bool unlimited) {
    forEachLifer(Lifers, [unlimited](ReadLifes& display) { display.showUnlimited(unlimited); });
}

void TakeTime::setButtons(bool enabled) {
    setButton(btnBuyLives, enabled);
    setButton(btnWatchVideo, enabled);
}

}  // namespace store
