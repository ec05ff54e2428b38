// The six older power-ups of the camera rig: freeze (the view stops turning), reverse
// (the automatic turn changes direction), push (one static pillow may be taken), slow
// motion, swap (one colour changes) and chain (a swipe may cross other colours). Their
// counts live on the controller for the run; each use writes its count to the older save.
#include <cmath>
#include <exception>
#include <string>

#include "effects/vfx_controll.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "save/sqlite_queries_class.h"
#include "shell/sound_control.h"

namespace game {
namespace {

// The older save only records the counts: a write that fails is logged and the use goes on.
void writeCount(int cant, const char* power) {
    try {
        save::SQLiteQueriesClass::insertPower(cant, power);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Power-up count \"") + power + "\" not written: " + e.what());
    }
}

// One of the level sound player's clips, at its place.
void play(const GameControll* gc, std::string shell::SoundControl::*clip) {
    shell::SoundControl* sound = gc != nullptr ? gc->soundControll.get() : nullptr;
    if (sound != nullptr) sound->playClip(sound->*clip);
}

}  // namespace

// --- Freeze ------------------------------------------------------------------------------

void CameraControll::onFreeze() {
    GameControll* gc = runningController();
    if (gc == nullptr || gc->stop || freezeCamera) return;
    if (gc->freezeCount > 0) gc->GA_powerUpUsed("Freeze");
    startFreeze();
}

// One freeze count-down at a time: a new start takes over from a running one, which has
// either nothing to freeze or a freeze already on that the new one counts down.
void CameraControll::startFreeze() {
    stopRoutine(freezeRoutine_);
    freezeRoutine_ = startRoutine(freezeCameraCoruotine());
}

engine::Routine CameraControll::freezeCameraCoruotine() {
    for (;;) {
        GameControll* gc = runningController();
        if (gc == nullptr) co_return;
        if (!freezeCamera && gc->freezeCount > 0) {
            freezeCamera = true;
            tmpFreezeCoolDown = gc->freezeCoolDown;
            --gc->freezeCount;
            writeCount(gc->freezeCount, "Freeze");
            freezeCameraFX();
        }
        co_await engine::waitSeconds(1.0);
        const int before = tmpFreezeCoolDown;
        --tmpFreezeCoolDown;
        if (before < 2) {
            if (freezeCamera) unFreezeCameraFX();
            freezeCamera = false;
            tmpFreezeCoolDown = 0;
            co_return;
        }
    }
}

// While a swap or a one-pillow power-up waits for its tap, or a push for its swipe, the
// freeze holds; once none does, it ends at its next step.
engine::Routine CameraControll::keepFreezeCameraCoruotine() {
    for (;;) {
        GameControll* gc = runningController();
        if (gc == nullptr || !(gc->executeAllTiles || gc->executeOneTile || gc->allowOnePush)) break;
        tmpFreezeCoolDown = 2;
        co_await engine::waitSeconds(0.1);
    }
    tmpFreezeCoolDown = 0;
}

void CameraControll::freezeCameraFX() {
    play(runningController(), &shell::SoundControl::freezeSound);
    if (!frost_) {
        // An overlay over everything, taking no pointer, so the frozen tower stays playable.
        // A root object of the level scene: under the turning rig it would turn with it.
        engine::GameObject& canvasObject = engine::GameObject::create("FrostCanvas");
        auto& canvas = canvasObject.addComponent<engine::Canvas>();
        canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
        canvas.setSortingOrder(900);
        engine::GameObject& frostObject = engine::GameObject::create("Frost", &canvasObject);
        auto& rect = engine::rectTransformOf(frostObject);
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.setSizeDelta({0.0f, 0.0f});
        rect.setAnchoredPosition({0.0f, 0.0f});
        auto& image = frostObject.addComponent<engine::Image>();
        image.setSprite("frost");
        image.setColor({0.8f, 0.92f, 1.0f, 0.35f});
        image.setRaycastTarget(false);
        frost_ = &canvasObject;
    }
    if (engine::GameObject* frost = frost_.get()) frost->setActive(true);
}

void CameraControll::unFreezeCameraFX() {
    play(runningController(), &shell::SoundControl::unFreezeSound);
    if (engine::GameObject* frost = frost_.get()) frost->setActive(false);
}

bool CameraControll::frostShown() const {
    const engine::GameObject* frost = frost_.get();
    return frost != nullptr && frost->activeInHierarchy();
}

// --- Reverse -----------------------------------------------------------------------------

void CameraControll::onReverse() {
    GameControll* gc = runningController();
    if (gc == nullptr || gc->stop || gc->inverseCount < 1) return;
    gc->GA_powerUpUsed("Reverse");
    rotationSpeed = -rotationSpeed;
    upDirection = -upDirection;
    --gc->inverseCount;
    play(gc, &shell::SoundControl::reverseSound);
    if (effects::VFXControll* vfx = gc->vfxControll.get()) {
        vfx->spawn(rotationSpeed > 0.0f ? forwardParticle : backwardParticle, engine::Vec3(0.0f),
                   engine::quatFromEuler(engine::Vec3(-90.0f, 0.0f, 0.0f)));
    }
    writeCount(gc->inverseCount, "Reverse");
}

// --- Push and swap -----------------------------------------------------------------------

void CameraControll::onPush() {
    GameControll* gc = runningController();
    // A push already waiting for its swipe is one push: a second press would spend a unit
    // for nothing.
    if (gc == nullptr || gc->stop || gc->executeOneTile || gc->allowOnePush || gc->oneTileCount <= 0) return;
    gc->GA_powerUpUsed("Push");
    --gc->oneTileCount;
    writeCount(gc->oneTileCount, "Destroy");
    gc->allowOnePush = true;
    ++gc->freezeCount;  // the freeze this starts spends it
    startFreeze();
    if (!keepFreezeRoutine_.isRunning()) keepFreezeRoutine_ = startRoutine(keepFreezeCameraCoruotine());
}

void CameraControll::onSwap() {
    GameControll* gc = runningController();
    if (gc == nullptr || gc->stop || gc->executeAllTiles || gc->allTilesCount <= 0) return;
    gc->GA_powerUpUsed("Swap");
    --gc->allTilesCount;
    writeCount(gc->allTilesCount, "Swap");
    gc->executeAllTiles = true;
    ++gc->freezeCount;
    startFreeze();
    if (!keepFreezeRoutine_.isRunning()) keepFreezeRoutine_ = startRoutine(keepFreezeCameraCoruotine());
}

// --- Slow motion -------------------------------------------------------------------------

void CameraControll::onSlow() {
    GameControll* gc = runningController();
    if (gc == nullptr || gc->stop || slowmoCamera) return;
    if (gc->slowmoCounter > 0) gc->GA_powerUpUsed("Slow");
    stopRoutine(slowmoRoutine_);
    slowmoRoutine_ = startRoutine(slowmoCameraCoruotine());
}

engine::Routine CameraControll::slowmoCameraCoruotine() {
    for (;;) {
        GameControll* gc = runningController();
        if (gc == nullptr) co_return;
        if (!slowmoCamera && gc->slowmoCounter > 0) {
            slowmoCamera = true;
            tmpSlowmoCoolDown = gc->slowmoCoolDown;
            --gc->slowmoCounter;
            writeCount(gc->slowmoCounter, "Slow");
            slowmoDivisor_ = slowmoAmount;
            if (!(slowmoDivisor_ > 0.0f) || !std::isfinite(slowmoDivisor_)) {
                engine::Log::warning("Slow motion: slowmoAmount " + std::to_string(slowmoAmount) + " counts as 1");
                slowmoDivisor_ = 1.0f;
            }
            rotationSpeed /= slowmoDivisor_;
            if (engine::GameObject* slow = slowIstance.get()) slow->setActive(true);
            play(gc, &shell::SoundControl::slowDownSound);
            startRoutine(speedUpCoroutine());
        }
        co_await engine::waitSeconds(1.0);
        if (!slowmoCamera) co_return;
        --tmpSlowmoCoolDown;
        if (tmpSlowmoCoolDown < 1) {
            rotationSpeed *= slowmoDivisor_;
            if (engine::GameObject* slow = slowIstance.get()) slow->setActive(false);
            tmpSlowmoCoolDown = 0;
            slowmoCamera = false;
            co_return;
        }
    }
}

// The turn's speed-up sound, halfway through the slow motion.
engine::Routine CameraControll::speedUpCoroutine() {
    co_await engine::waitSeconds(static_cast<double>(tmpSlowmoCoolDown) * 0.5);
    play(runningController(), &shell::SoundControl::speedUpSound);
}

// --- Chain -------------------------------------------------------------------------------

void CameraControll::onChain() {
    GameControll* gc = runningController();
    if (gc == nullptr || gc->stop || gc->actualChainCounter > 0 || gc->chainSelectionCounter < 1) return;
    gc->GA_powerUpUsed("Chain");
    play(gc, &shell::SoundControl::chainSound);
    --gc->chainSelectionCounter;
    writeCount(gc->chainSelectionCounter, "Comodin");
    gc->actualChainCounter = gc->maxChainCounter;
}

}  // namespace game
