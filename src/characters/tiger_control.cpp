// The mascot's reactions to the play: the animations on track 0 of its skeleton, the voice
// lines (the tiger's and the hero's sets by turns) and the speech bubbles.
#include "characters/tiger_control.h"

#include <array>
#include <limits>
#include <vector>

#include "characters/level_links.h"
#include "characters/tiger_dialogs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tutorial/game_tutorial.h"

namespace characters {
namespace {

// Time for which a reaction keeps others out; lockRoutine returns to the idle when it ends.
constexpr double kLockSeconds = 1.5;
constexpr double kComboDelay = 1.0;
// Shared by playKill and playRescue, through delayedCheerRoutine.
constexpr double kKillRescueDelay = 1.5;
constexpr const char* kCheer = "Festejo (combo)";

// The level's end (win, loss or the continue offer) is running on the tower.
bool endSequence() {
    // Without a tower the level's end counts as not running, so reactions are allowed.
    const board::TowerControll* tower = links::tower();
    return tower != nullptr && tower->endSecuence;
}

// The level's tutorial still runs: it has not switched itself off yet.
bool tutorialRuns() {
    const tutorial::GameTutorial* tut = nullptr;
    // The game controller's tutorial is preferred and the HUD's is the substitute. With neither,
    // no tutorial counts as running.
    if (const game::GameControll* gc = game::runningController()) tut = gc->gameTutorial.get();
    if (tut == nullptr) {
        if (const hud::GameHuds* huds = game::runningHuds()) tut = huds->gameTutorial.get();
    }
    return tut != nullptr && !tut->disableTutorial;
}

int movesLeft() {
    const game::DataBase* db = game::runningLevelData();
    // No level data, or a level without a "moves" limit, reads as a huge number, so
    // playWorriedIdle treats it as plenty of moves left.
    if (db == nullptr) return std::numeric_limits<int>::max();
    auto it = db->looseConditions.find("moves");
    return it != db->looseConditions.end() ? it->second : std::numeric_limits<int>::max();
}

// Voice and bubble of a combo by its size.
int comboVoice(int comboSize) {
    // playCombo lets through sizes above 8, so 9 to 16 give 9, 17 to 40 give 6 and 41 upwards give
    // 7. The result picks both the clip and the bubble.
    if (comboSize <= 16) return 9;
    if (comboSize <= 40) return 6;
    return 7;
}

}  // namespace

// --- Building blocks ----------------------------------------------------------------------------

void TigerControl::setAnimation(const std::string& name, bool loop) {
    if (engine::SkeletonGraphic* skeleton = skeletonTiger.get()) skeleton->state().setAnimation(0, name, loop);
}

void TigerControl::queueAnimation(const std::string& name, float delay, bool loop) {
    if (engine::SkeletonGraphic* skeleton = skeletonTiger.get()) skeleton->state().addAnimation(0, name, loop, delay);
}

void TigerControl::voiceLine(int k, VoiceWay way, bool quietInEnd, Set set) {
    // This return comes before the counter moves, so a line silenced by the level's end does not
    // use up a turn.
    if (quietInEnd && endSequence()) return;
    // From here the turn is spent, even if there is no sound control or the clip turns out to be
    // missing.
    const int s = soundSelector++;
    shell::SoundControl* sound = links::sound();
    if (sound == nullptr) return;
    // Turns 0, 3 and 6 are the tiger's, turns 1, 2, 4 and 5 the hero's. Set::Tiger forces the
    // tiger's set but still counts as a turn.
    const bool tigersTurn = set == Set::Tiger || s % 3 == 0;
    const std::vector<std::string>& clips = tigersTurn ? sound->tigerSounds : sound->humanSounds;
    if (k < 0 || static_cast<std::size_t>(k) >= clips.size()) {
        // A short voice set leaves the line out rather than read past its end.
        if (!shortSetLogged_) {
            engine::Log::warning(std::string("TigerControl: the ") + (tigersTurn ? "tiger's" : "hero's") +
                                 " voice set has " + std::to_string(clips.size()) + " clips, line " +
                                 std::to_string(k) + " left out");
            // One flag serves both voice sets, so a mascot logs this once, whichever set is short
            // first.
            shortSetLogged_ = true;
        }
        return;
    }
    const std::string& clip = clips[static_cast<std::size_t>(k)];
    if (way == VoiceWay::RandomPitch) {
        sound->playClipWithRandomPitch(clip, sound->tigerVolumen);
    } else {
        sound->playClip(clip, sound->tigerVolumen);
    }
}

void TigerControl::bubble(int id) {
    // No checks are needed here: showDialog itself ignores ids outside its list and stays silent
    // during the level's end.
    if (TigerDialogs* dialog = tigerDialog.get()) dialog->showDialog(id);
}

void TigerControl::takeLock() { startRoutine(lockRoutine()); }

engine::Routine TigerControl::lockRoutine() {
    motionInProgress = true;
    co_await engine::waitSeconds(kLockSeconds);
    // The lock must be released before playIdle, which returns at once while it is held.
    motionInProgress = false;
    playIdle();
}

void TigerControl::cheer() { setAnimation(kCheer); }

// --- Reactions ----------------------------------------------------------------------------------

void TigerControl::playCombo(int comboSize) {
    // A combo of 8 gets no reaction, 9 is the smallest that does.
    if (comboSize <= 8 || motionInProgress || tutorialRuns()) return;
    startRoutine(comboRoutine(comboSize));
}

engine::Routine TigerControl::comboRoutine(int comboSize) {
    co_await engine::waitSeconds(kComboDelay);
    // Tested again after the second's delay: another reaction may have taken the lock, or a
    // tutorial begun, in the meantime.
    if (motionInProgress || tutorialRuns()) co_return;
    takeLock();
    if (endSequence()) co_return;
    cheer();
    const int k = comboVoice(comboSize);
    voiceLine(k, VoiceWay::RandomPitch, true);
    bubble(k);
}

void TigerControl::playCondition() {
    // A running tutorial does not hold this back, unlike playStar and playCombo.
    if (motionInProgress || endSequence()) return;
    takeLock();
    cheer();
    voiceLine(8, VoiceWay::RandomPitch, false);
    bubble(8);
}

void TigerControl::playStar(int /*star*/) {
    if (motionInProgress || endSequence() || tutorialRuns()) return;
    // The cheer has no voice or bubble of its own; playStarSound supplies those separately.
    takeLock();
    cheer();
}

void TigerControl::playLastMoves() {
    // If the lock or the level's end blocks the warning, lastMovesFlag stays false and a later
    // call can still play it.
    if (!lastMovesFlag && !motionInProgress && !endSequence()) {
        lastMovesFlag = true;
        takeLock();
        setAnimation(horizontal ? "Preocupado (pocos movimientos)2" : "Preocupado (pocos movimientos)");
        voiceLine(12, VoiceWay::OneShot, true);
        bubble(12);
    }
    // Outside the test on purpose of the state, not the animation: the mascot is worried from now
    // on even when the warning was blocked.
    lastMovesAchived = true;
}

void TigerControl::calmDown() {
    lastMovesFlag = false;
    lastMovesAchived = false;
    // Does nothing while a reaction holds the lock; the idle that follows the lock then reads the
    // flags cleared here.
    playIdle();
}

void TigerControl::playCheers() {
    // The lock is taken without testing it first, so the greeting plays even over another
    // reaction.
    takeLock();
    if (horizontal) {
        setAnimation("Saludo (inicio)2");
    } else {
        setAnimation("In");
        // In portrait the mascot first comes in and then greets; landscape has one animation for
        // the greeting.
        queueAnimation("Saludo (inicio)", 0.66f);
    }
    voiceLine(11, VoiceWay::OneShot, true);
    bubble(11);
}

void TigerControl::playSad() {
    // No lock and no test for the level's end, and the voice line is not silenced by it, so the
    // defeat is shown while the end sequence runs.
    setAnimation(horizontal ? "Triste (derrota)2" : "Triste (derrota)");
    voiceLine(13, VoiceWay::OneShot, false);
    bubble(13);
}

void TigerControl::playWin() {
    // The flag is not lowered again here, so repeated calls leave the running win animation
    // undisturbed.
    if (playWinFired) return;
    playWinFired = true;
    if (horizontal) {
        cheer();
        return;
    }
    setAnimation("idle_6.0");
    queueAnimation("idle_6.1", 0.66f);
    queueAnimation("idle_6.2", 2.0f);
    // The last entry loops, which keeps the mascot moving after the three single animations before
    // it.
    queueAnimation("idle_6.1", 2.0f, true);
}

void TigerControl::playWinSound() {
    voiceLine(3, VoiceWay::OneShot, false);
    bubble(3);
}

void TigerControl::playStarSound(int star) {
    // One star gives 10, two give 5, and other values, three included, give 2.
    const int k = star == 1 ? 10 : star == 2 ? 5 : 2;
    voiceLine(k, VoiceWay::OneShot, false);
    bubble(k);
}

// The -1 means no bubble: a kill has a voice line only, while a rescue uses number 4 for both.
void TigerControl::playKill() { startRoutine(delayedCheerRoutine(1, VoiceWay::RandomPitch, -1)); }

void TigerControl::playRescue() { startRoutine(delayedCheerRoutine(4, VoiceWay::OneShot, 4)); }

engine::Routine TigerControl::delayedCheerRoutine(int voice, VoiceWay way, int bubbleId) {
    co_await engine::waitSeconds(kKillRescueDelay);
    // The lock is tested after the delay, so close events merge. With kills at 0 s and 0.4 s, the
    // first cheers at 1.5 s and holds the lock until 3.0 s; the second wakes at 1.9 s and gives
    // up.
    if (motionInProgress || endSequence()) co_return;
    takeLock();
    cheer();
    voiceLine(voice, way, true);
    if (bubbleId >= 0) bubble(bubbleId);
}

void TigerControl::playBlank() {
    if (motionInProgress) return;
    takeLock();
    // The lock also brings the mascot back from this animation, since its end calls playIdle.
    setAnimation(horizontal ? "blanco2" : "blanco");
}

void TigerControl::playOutBoard() { setAnimation("Out"); }

void TigerControl::playInBoard() { setAnimation("In"); }

void TigerControl::fireKvReaction() {
    if (motionInProgress || endSequence()) return;
    takeLock();
    // Counted before the choice, so the first tap shows "idle_3.0", the second "idle_2.0", and so
    // on by turns. Taps refused above do not count.
    ++choseReaction;
    setAnimation(choseReaction % 2 != 0 ? "idle_3.0" : "idle_2.0");
    voiceLine(1, VoiceWay::RandomPitch, false, Set::Tiger);
}

void TigerControl::tigerTutorialSound() {
    // The first dialog of a level comes with the greeting; it stays quiet.
    if (choseTutorialReward == 0) {
        choseTutorialReward = 1;
        return;
    }
    // The line number is drawn at random, but whose voice speaks still follows the shared turn
    // counter. No bubble is shown.
    voiceLine(engine::Random::range(5, 10), VoiceWay::RandomPitch, false);
}

// --- Idles --------------------------------------------------------------------------------------

void TigerControl::playIdle() {
    // The lock, the level's end and a tutorial each keep the idle from replacing what is on the
    // track.
    if (motionInProgress || endSequence() || tutorialRuns()) return;
    if (horizontal) {
        // Landscape has one looping idle for each mood; the chains below are for portrait.
        setAnimation(lastMovesAchived ? "Preocupado Idle2" : "idle2", true);
    } else if (lastMovesAchived) {
        playWorriedIdle();
    } else {
        playCalmIdle();
    }
}

void TigerControl::playWorriedIdle() {
    setAnimation("Preocupado Idle");
    // With 6 moves left the longer chain plays, with 5 the shorter one. Both return to the looping
    // "Preocupado Idle".
    if (movesLeft() > 5) {
        queueAnimation("idle_4.0", 2.0f);
        queueAnimation("idle_4.1", 0.6f);
        queueAnimation("idle_4.0B", 2.0f);
    } else {
        queueAnimation("idle_5.1", 1.3f);
        queueAnimation("idle_5.0B", 2.0f);
    }
    queueAnimation("Preocupado Idle", 0.65f, true);
}

void TigerControl::playCalmIdle() {
    struct Queued {
        const char* name;
        float delay;
    };
    // Each calm idle: what it sets, then its queue; all but the first end on a looping "idle_1.1".
    struct Chain {
        const char* first;
        std::array<Queued, 3> then;
        // How many entries of the array are filled. The first chain uses one; its other names are
        // null and must not reach queueAnimation, which builds a string from them.
        int count;
    };
    static const std::array<Chain, 3> chains = {{
        {"idle_1.1", {{{"idle_1.2", 2.0f}}}, 1},
        {"idle_2.0", {{{"idle_2.1", 0.66f}, {"idle_2.2", 2.0f}, {"idle_2.0B", 2.0f}}}, 3},
        {"idle_3.0", {{{"idle_3.1", 0.66f}, {"idle_3.2", 2.0f}, {"idle_3.0B", 2.0f}}}, 3},
    }};
    // Values other than 0 and 1 fall to the last chain, so the index stays inside the array.
    const std::size_t k = idleSelection == 0 ? 0 : idleSelection == 1 ? 1 : 2;
    const Chain& chain = chains[k];
    setAnimation(chain.first);
    for (int i = 0; i < chain.count; ++i) queueAnimation(chain.then[static_cast<std::size_t>(i)].name, chain.then[static_cast<std::size_t>(i)].delay);
    // The looping end is queued for all three chains; only its delay differs, 2 seconds after the
    // first chain and 0.66 after the others.
    queueAnimation("idle_1.1", k == 0 ? 2.0f : 0.66f, true);
    // The selection goes 0, 1, 2 and back to 0, one step for each calm idle that plays.
    idleSelection = k == 2 ? 0 : static_cast<int>(k) + 1;
}

}  // namespace characters
