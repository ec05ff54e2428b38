// Goal polling, stars, the level timer and the weekly contest's tally.
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/camera_controll.h"
#include "game/challenge_kind_names.h"
#include "game/data_base.h"
#include "game/game_controll.h"

namespace game {
namespace {

// A board that never reopens its gate should not hold the check forever.
constexpr int MaxGateWaits = 120;

// Null when either the camera rig or its HUD is gone, so callers need one test for both.
hud::GameHuds* hudOf(const GameControll& controller) {
    const CameraControll* rig = controller.cameraControll.get();
    return rig != nullptr ? rig->gameHuds.get() : nullptr;
}

}  // namespace

bool GameControll::levelOn() const { return cameraControll.alive(); }

// Gives -1 when there is no database or no "moves" entry. Callers compare with 0 and 5, so a level
// without a move limit matches neither.
int GameControll::movesLeft() const {
    const DataBase* db = dataBase.get();
    if (db == nullptr) return -1;
    return DataBase::valueOf(db->looseConditions, "moves").value_or(-1);
}

engine::Routine GameControll::waitForTouchGate() {
    for (int waits = 0;; ++waits) {
        const board::TowerControll* tower = towerControll.get();
        // A true getTouchCoolDown means the gate is open. A vanished tower also ends the wait,
        // which is why callers test the tower again afterwards.
        if (tower == nullptr || tower->getTouchCoolDown()) co_return;
        if (waits >= MaxGateWaits) {
            engine::Log::warning("Goal check: the tower's input gate stayed closed for " +
                                 std::to_string(MaxGateWaits) + " s; checking anyway");
            co_return;
        }
        co_await engine::waitSeconds(1.0);
    }
}

// Polls for the whole life of the controller. With moves left it checks at once; at 0 moves it
// first waits for the gate and another half second, so the board can settle before the level is
// judged.
engine::Routine GameControll::statusRoutine() {
    while (true) {
        co_await engine::waitSeconds(0.5);
        if (!towerControll) continue;
        if (movesLeft() != 0) {
            checkConditions();
            continue;
        }
        co_await waitForTouchGate();
        if (!towerControll) continue;
        co_await engine::waitSeconds(0.5);
        checkConditions();
    }
}

// The single-shot form of statusRoutine's pass, without its leading half-second wait.
engine::Routine GameControll::delayedCheckRoutine() {
    if (!towerControll) co_return;
    if (movesLeft() != 0) {
        checkConditions();
        co_return;
    }
    co_await waitForTouchGate();
    if (!towerControll) co_return;
    co_await engine::waitSeconds(0.5);
    checkConditions();
}

void GameControll::checkConditionsDelayed() { startRoutine(delayedCheckRoutine()); }

void GameControll::checkConditions() {
    GameControll* kept = instance();
    if (kept == nullptr || !kept->towerControll) return;
    DataBase* db = dataBase.get();
    if (db == nullptr) return;
    // stop is a latch: the first win or loss computes the stars and later checks skip this block
    // until a level load clears it.
    if (!stop && (db->winConditionsAchived() || db->looseConditionsAchived())) {
        calcStars();
        stop = true;
    }
    if (movesLeft() == 5) {
        if (hud::GameHuds* huds = hudOf(*this)) {
            if (auto* tiger = huds->tigerControl.get()) tiger->playLastMoves();
        }
    }
}

// Compares the points with the thresholds from the highest down, so just one band applies. Stars
// already won stay when points fall to a lower band, but points below star1 reset them to 0.
void GameControll::calcStars() {
    const DataBase* db = dataBase.get();
    if (db == nullptr) return;
    hud::GameHuds* huds = hudOf(*this);
    const int p = actualPoints;
    // The count before this call. With s at 1 and points past star3, a single reaction(3) runs and
    // the two-star reaction is skipped.
    const int s = stars;
    auto reaction = [&](int star) {
        if (huds != nullptr) {
            if (auto* tiger = huds->tigerControl.get()) tiger->playStar(star);
        }
        if (auto* tower = towerControll.get()) tower->playStar();
        stars = star;
    };
    auto fill = [&] {
        if (huds == nullptr) return;
        huds->fillStars();
        // Reads the field and not s, so it sees the star that reaction has just stored.
        if (stars >= 3 && isValidShareReward() && maxLevel >= 10) huds->enableSharePlus();
    };
    if (p >= db->star3) {
        if (s <= 2) reaction(3);
        fill();
    } else if (p >= db->star2) {
        if (s <= 1) {
            reaction(2);
        } else if (s >= 3) {
            fill();
        }
    } else if (p >= db->star1) {
        if (s <= 0) {
            reaction(1);
        } else if (s >= 3) {
            fill();
        }
    } else {
        stars = 0;
    }
    if (engine::Slider* bar = huds != nullptr ? huds->starSliderBar.get() : nullptr) bar->setValue(static_cast<float>(p));
}

// Sets the stars without reactions or HUD changes. Points in the two-star band leave 3 stars at 3
// and raise 1 to 2; below star1 the result is 0.
void GameControll::simpleCalcStars() {
    const DataBase* db = dataBase.get();
    if (db == nullptr) return;
    const int p = actualPoints;
    int band = 0;
    if (p >= db->star3) {
        band = 3;
    } else if (p >= db->star2) {
        band = 2;
    } else if (p >= db->star1) {
        band = 1;
    }
    stars = std::max(stars, band);
    if (p < db->star1) stars = 0;
}

void GameControll::calcStarsBonus() {
    const float b = starBonus;
    const int c = coinsCount;
    const int s = stars;
    const int l = lastPlayStars;
    // Credits just the stars gained over the stored result: 3 now against 1 before adds 2.
    if (s - l >= 1) {
        if (DataBase* db = dataBase.get()) db->achivementAddStar(s - l);
    }
    if (s > l) {
        // The bonus grows with all stars of this run, not just the new ones: b 0.5, 3 stars and 10
        // coins give (1.5 + 1) * 10 = 25.
        coinsCount = engine::safeFloorToInt((static_cast<double>(b) * s + 1.0) * c, c);
    } else {
        stars = lastPlayStars;
    }
}

// Ties go to the even tenth: 0.25 becomes 2.5, then 2, then 0.2. Infinite or NaN input gives 0.
float GameControll::roundToTenth(double seconds) {
    if (!std::isfinite(seconds)) return 0.0f;
    return static_cast<float>(engine::roundHalfEven(seconds * 10.0) / 10.0);
}

engine::Routine GameControll::timerRoutine() {
    while (true) {
        co_await engine::waitSeconds(0.1);
        // Time is taken from initTime and not summed tick by tick, so late wake-ups add no drift.
        // While the kept instance is stopped, runTime keeps its last value.
        GameControll* kept = instance();
        if (kept != nullptr && !kept->stop) runTime = roundToTenth(engine::Time::time() - initTime);
    }
}

void GameControll::startTimer() {
    timerOn = true;
    // A second start keeps the running routine, so two never write runTime side by side.
    if (timerRoutine_.isRunning()) return;
    timerRoutine_ = startRoutine(timerRoutine());
}

void GameControll::stopTimer() {
    timerOn = false;
    stopRoutine(timerRoutine_);
    timerRoutine_ = {};
}

void GameControll::challengeCounter(int conditionMark) {
    // Only a mark equal to the current challenge type counts; the log line is written for others
    // too.
    if (conditionMark == typeOfChallenge) ++actualRunChallengeCounter;
    engine::Log::info(" Add challenge " + challengeKindName(conditionMark));
}

}  // namespace game
