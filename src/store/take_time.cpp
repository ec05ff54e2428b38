#include "store/take_time.h"

#include "save/first_run.h"
#include "save/pref_keys.h"

namespace store {

void TakeTime::awake() {
    save::FirstRun::apply(save::FirstRunWriter::LivesClock);
    lifes = save::keys::Lifes.get();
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

void TakeTime::kill() {
    if (killStored()) lifes = save::keys::Lifes.get();
}

void TakeTime::startTime() {
    lifes = save::keys::Lifes.get();
    if (!refillRunning && lifes < MaxLifes) refillRunning = true;
}

void TakeTime::GiveALife() {
    giveStored();
    lifes = save::keys::Lifes.get();
    if (lifes >= MaxLifes) refillRunning = false;
}

}  // namespace store
