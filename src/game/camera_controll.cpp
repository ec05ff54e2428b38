// The camera rig's view side: start, the frame step, the free and the automatic camera,
// touch, the orientation fit, timed turns and resets, the shake and the lives on focus.
#include "game/camera_controll.h"

#include <cmath>

#include "board/block.h"
#include "board/tower_controll.h"
#include "effects/crown_controll.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/tween/tween.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"
#include "save/pref_keys.h"
#include "shell/sound_control.h"
#include "store/take_time.h"
#include "tutorial/game_tutorial.h"

namespace game {
namespace {

using Rules = GameControll::gamplayType;

// Null when no tower is running, when it has no crown object, or when that object lacks the
// component. The callers then fall back to limits and heights that need no crown.
effects::CrownControll* crown() {
    board::TowerControll* t = runningTower();
    engine::GameObject* object = t != nullptr ? t->crownInstance.get() : nullptr;
    return object != nullptr ? object->getComponent<effects::CrownControll>() : nullptr;
}

// The height of the highest character on the tower, 0 with none.
float maxCharHeight() {
    const board::TowerControll* t = runningTower();
    return t != nullptr ? t->maxCharHeight() : 0.0f;
}

}  // namespace

// --- Life cycle ---------------------------------------------------------------------------

void CameraControll::awake() {
    // A camera that is already set is kept; otherwise the first one found on the rig or below it
    // is used.
    if (!mainCam) {
        auto cameras = gameObject().getComponentsInChildren<engine::Camera>();
        if (!cameras.empty()) mainCam = cameras.front();
    }
    if (!rigCollider) rigCollider = gameObject().getComponent<engine::Collider>();
    // The collider doubles as a flag: it is on while a touch belongs to the camera, and On_Drag
    // ignores drags while it is off. It has to start off for that to hold before the first touch.
    setColliderOn(false);
}

void CameraControll::onEnable() {
    if (subscribed_) return;  // one subscription for the life of the rig
    subscribed_ = true;
    engine::TouchInput::onTouchDown().add(this, &CameraControll::On_TouchDown);
    engine::TouchInput::onTouchUp().add(this, &CameraControll::On_TouchUp);
    engine::TouchInput::onDragStart().add(this, &CameraControll::On_DragStart);
    engine::TouchInput::onDrag().add(this, &CameraControll::On_Drag);
    engine::TouchInput::onDragEnd().add(this, &CameraControll::On_DragEnd);
}

void CameraControll::start() {
    // At 0 a vertical drag does not move the free camera by itself; only the height limits in
    // freeCameraRotation() act until another speed is set.
    manualUpDownSpeed = 0.0f;
    manualRotationSpeed = 3.5f;
    manualSlowmoAmount = 1.3f;
    engine::Screen::orientationChanged().add(this, &CameraControll::MyOrientationChangeCode);

    GameControll* gc = runningController();
    // Without a controller the rig behaves as in Conquer.
    const bool conquer = gc == nullptr || gc->typeGameplay == Rules::Conquer;
    if (gc != nullptr) {
        if (DataBase* db = runningLevelData()) {
            const double rotation = conquer ? db->getDataForLevelConquer("rotationSpeed") : db->getDataForLevelDefend("rotationSpeed");
            const double up = conquer ? db->getDataForLevelConquer("upSpeed") : db->getDataForLevelDefend("upSpeed");
            // A level without a layout gives no speeds: the rig keeps its own.
            if (std::isfinite(rotation) && rotation != 0.0) rotationSpeed = static_cast<float>(rotation);
            if (std::isfinite(up) && up != 0.0) upSpeed = static_cast<float>(up);
        }
        actualStamina = gc->maxStamina;
    }
    // Chooses the step that update() runs: the automatic camera in Conquer, the free one under the
    // other rules.
    overrideFreeCamera = !conquer;
    limitTransform = conquer ? toleranceLimit : engine::Handle<engine::GameObject>(&gameObject());

    // Taken before anything moves the rig: it is the lowest height of the free camera and the
    // place the resets return to.
    originalPosition = transform().position();
    // The kill box starts one row below the tower's bottom row and rides with the rig.
    if (engine::GameObject* box = killBox.get()) {
        const board::TowerControll* t = runningTower();
        // The fixed height stands in when there is no tower or its row height is not positive.
        const float row = t != nullptr && t->colHeight > 0.0f ? t->colHeight : 0.21f;
        if (box->transform().parent() != &transform()) box->transform().setParent(&transform(), true);
        engine::Vec3 p = box->transform().position();
        p.y = -row;
        box->transform().setPosition(p);
    }
    // Must be read before the orientation code below, which places the camera relative to this
    // position. Read afterwards, it would already contain an offset, which would then be added
    // twice.
    if (engine::Camera* cam = mainCam.get()) camPosition = cam->transform().localPosition();
    startRoutine(initRoutine(gc != nullptr ? gc->delayStartGame : 2.0f));
    // Called directly, because the event reports changes and the level needs the fit for the
    // orientation it starts in.
    MyOrientationChangeCode(engine::Screen::orientation());
    save::keys::levelEndsFine.set(1);
}

// Stamina starts to count only after the delay, and the tutorial's power-up mark waits for it too.
engine::Routine CameraControll::initRoutine(float delay) {
    co_await engine::waitSeconds(delay);
    startRoutine(staminaRoutine());
    if (GameControll* gc = runningController()) {
        if (tutorial::GameTutorial* tut = gc->gameTutorial.get()) tut->tutorialMarkPowerUp();
    }
}

engine::Routine CameraControll::staminaRoutine() {
    // One step every 0.1 s of game time for the life of the rig (the routine ends with
    // it). Steps are counted on the clock, so frames that do not divide 0.1 s lose none.
    constexpr double Step = 0.1;
    double next = engine::Time::time() + Step;
    for (;;) {
        // The small tolerance absorbs rounding from adding 0.1 again and again, which could
        // otherwise put a step off by a frame.
        co_await engine::waitUntil([&next] { return engine::Time::time() >= next - 1e-6; });
        // Catches up on the steps a slow frame covered: if the next step is due at 0.1 s and the
        // clock shows 0.35 s, three steps run and the next is due at 0.4 s. The cap of 100 limits
        // one frame to 10 s worth of steps.
        for (int due = 0; engine::Time::time() >= next - 1e-6 && due < 100; ++due) {
            next += Step;
            GameControll* gc = runningController();
            // Read anew in each step, so a change in the controller's rates applies at once; the
            // constants serve a rig without a controller.
            const float consume = gc != nullptr ? gc->staminaConsumByDeciSecond : 1.0f;
            const float regen = gc != nullptr ? gc->staminaRegenByDeciSecond : 0.1f;
            const float maximum = gc != nullptr ? gc->maxStamina : 50.0f;
            // Either branch may pass its limit by less than one step: 0.5 less a use of 1 leaves
            // -0.5. At 0 or below stamina regenerates even during a drag, until it is positive
            // again.
            if (cameraDrag && actualStamina > 0.0f) {
                actualStamina -= consume;
            } else if (actualStamina < maximum) {
                actualStamina += regen;
            }
        }
        if (engine::Time::time() >= next) next = engine::Time::time() + Step;  // a long pause is not made up
    }
}

bool CameraControll::levelStarted() const {
    GameControll* gc = runningController();
    if (gc == nullptr || !gc->gameStarted) return false;
    // A level scene without a tutorial counts as started.
    const hud::GameHuds* huds = gameHuds.get();
    const tutorial::GameTutorial* tut = huds != nullptr ? huds->gameTutorial.get() : nullptr;
    // Index 0 means the tutorial has not moved on yet, and holds the level back even though the
    // controller reports it as started.
    return tut == nullptr || tut->tutorialIndex != 0;
}

void CameraControll::update() {
    // The camera, leaving and the health bar wait for the level to start (or to be left);
    // the HUD's read-outs and the kill box's row are refreshed in every frame, also before
    // the start and while the level is stopped or paused.
    if (levelStarted() || quitScene) {
        if (overrideFreeCamera) {
            freeCameraRotation();
        } else {
            cameraRotation();
        }
        if (quitScene) leaveStep();
        healthBarStep();
    }
    boosterReadouts();
    mapWinConditions();
    mapLooseConditions();
    const board::TowerControll* t = runningTower();
    const engine::GameObject* box = killBox.get();
    // A positive row height is required, as it is the divisor below.
    if (t != nullptr && box != nullptr && t->colHeight > 0.0f && t->col > 0) {
        // The box's height in rows: at -0.21 with rows of 0.21 it is in row -1.
        const double row = static_cast<double>(box->transform().position().y) / t->colHeight;
        killBoxRow = engine::safeRoundToInt(engine::roundHalfEven(row), killBoxRow);
    }
}

// --- The two camera steps -------------------------------------------------------------------

float CameraControll::yawDegrees() const {
    const float y = transform().eulerAngles().y;
    if (!std::isfinite(y)) return 0.0f;
    // fmod keeps the sign of its input, so -90 stays -90 and the next line turns it into 270.
    float yaw = std::fmod(y, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

// Moves the rig by the last drag deltas, then shrinks them. On_DragEnd leaves the deltas alone in
// this mode, so the camera coasts to rest after the finger lifts.
void CameraControll::freeCameraRotation() {
    GameControll* gc = runningController();
    if ((gc != nullptr && gc->stop) || freezeCamera) return;
    const float dt = engine::Time::deltaTime();
    if (deltaDirection != 0.0f) transform().rotate(engine::Vec3(0.0f, manualRotationSpeed * deltaDirection * dt, 0.0f));
    if (deltaElevation != 0.0f) {
        engine::Vec3 p = transform().position();
        p.y -= deltaElevation * manualUpDownSpeed * dt;
        // Held between the starting height and one unit below the crown's win box. The upper limit
        // is applied last and wins if the two cross; without a crown there is none.
        if (p.y < originalPosition.y) p.y = originalPosition.y;
        if (effects::CrownControll* c = crown()) {
            if (const engine::GameObject* box = c->winBox.get()) {
                const float top = box->transform().position().y - 1.0f;
                if (p.y > top) p.y = top;
            }
        }
        transform().setPosition(p);
    }
    if (deltaDirection != 0.0f) {
        if (gc != nullptr) {
            if (shell::SoundControl* sound = gc->soundControll.get()) {
                // The sound gets the number of an 18 degree notch, 20 to a full turn: a yaw of 90
                // gives 5, and 350 gives 19.4, rounded to 19.
                sound->playGear(engine::safeRoundToInt(engine::roundHalfEven(yawDegrees() / 18.0f)));
            }
        }
        // Divided once per frame, after the turn has used it: with 1.3, a delta of 13 becomes 10,
        // then about 7.7. The divisor has to stay above 1 for the motion to die down.
        deltaDirection /= manualSlowmoAmount;
    }
    if (deltaElevation != 0.0f) deltaElevation /= manualSlowmoAmount;
}

// Turns the rig at its own pace and lifts it with the tower. A drag only adds to this, and only
// while stamina lasts when the automatic turn is on.
void CameraControll::cameraRotation() {
    GameControll* gc = runningController();
    if ((gc != nullptr && gc->stop) || freezeCamera) return;
    const float dt = engine::Time::deltaTime();
    const bool boost = cameraDrag && actualStamina > 1.0f;
    if (rotateCameraAuto) {
        // The drag is added to the steady turn: with rotationSpeed 10, a delta of 5 gives 30 - 10
        // = 20 degrees a second, against the automatic direction, and a delta of 0 leaves -10.
        const float turn = boost ? (6.0f * deltaDirection - rotationSpeed) * dt : -rotationSpeed * dt;
        transform().rotate(engine::Vec3(0.0f, turn, 0.0f));
    } else if (deltaDirection != 0.0f) {
        // With the automatic turn off, a drag turns the rig whatever the stamina.
        transform().rotate(engine::Vec3(0.0f, 6.0f * deltaDirection * dt, 0.0f));
    }
    const engine::GameObject* limit = limitTransform.get();
    if (limit == nullptr) return;
    const float h = maxCharHeight();
    engine::Vec3 p = transform().position();
    const float limitHeight = limit->transform().position().y;
    // While the limit is above the highest character the rig only creeps upward; once a character
    // reaches it, the rig follows at once.
    if (limitHeight > h) {
        float climb = 0.001f * upSpeed * dt;
        // The drag scales the climb and can reverse it: a delta of 3 with upDirection 1 gives a
        // factor of -2, so the rig sinks.
        if (boost) climb *= 1.0f - deltaDirection * upDirection;
        p.y += climb;
    } else {
        // Raises the rig by as much as the character stands above the limit: with the rig at 2,
        // the limit at 1.5 and the character at 1.8, it goes to 2.3. A limit that rides with the
        // rig then sits level with the character.
        p.y = h - (limitHeight - p.y);
    }
    transform().setPosition(p);
}

// --- Touch --------------------------------------------------------------------------------

bool CameraControll::colliderOn() const {
    const engine::Collider* c = rigCollider.get();
    return c != nullptr && c->enabled();
}

// Returns false when the rig has no collider. colliderOn() then stays false too, so drags never
// reach the camera.
bool CameraControll::setColliderOn(bool on) {
    engine::Collider* c = rigCollider.get();
    if (c == nullptr) return false;
    c->setEnabled(on);
    return true;
}

void CameraControll::On_TouchDown(engine::Gesture& gesture) {
    const engine::GameObject* picked = gesture.picked();
    // The touch may land on a child of the block, so the parents are searched as well. A touch on
    // a block is left to it.
    const bool onPillow = picked != nullptr && picked->getComponentInParent<board::Block>() != nullptr;
    if (onPillow) return;
    setColliderOn(true);
    // Names the rig as the picked object, so the gesture no longer points at whatever lay under
    // the finger.
    gesture.setPickedObject(&gameObject());
}

void CameraControll::On_TouchUp(engine::Gesture& /*gesture*/) {
    if (colliderOn()) setColliderOn(false);
}

// Decides whose drag it is. In Conquer a drag that began on a block leaves the collider off, so
// the camera stays still. Under Defend and Match every drag becomes the camera's, also one begun
// on a block, and the tower's selection or match is reset if its touch cooldown allows.
void CameraControll::On_DragStart(engine::Gesture& /*gesture*/) {
    GameControll* gc = runningController();
    const Rules rules = gc != nullptr ? gc->typeGameplay : Rules::Conquer;
    if (colliderOn() && rules == Rules::Conquer) {
        if (gc != nullptr) {
            if (tutorial::GameTutorial* tut = gc->gameTutorial.get()) tut->tutorialCleanDragTower();
        }
        return;
    }
    board::TowerControll* t = runningTower();
    if (rules == Rules::Defend) {
        setColliderOn(true);
        if (t != nullptr && t->getTouchCoolDown()) t->resetSelection();
    } else if (rules == Rules::Match) {
        setColliderOn(true);
        if (t != nullptr && t->getTouchCoolDown()) t->resetMatch();
    }
}

void CameraControll::On_Drag(engine::Gesture& gesture) {
    // The collider stands for the camera's claim on this touch, made in On_TouchDown or
    // On_DragStart.
    if (!colliderOn()) return;
    deltaDirection = gesture.deltaPosition.x;
    deltaElevation = gesture.deltaPosition.y;
    cameraDrag = true;
}

void CameraControll::On_DragEnd(engine::Gesture& /*gesture*/) {
    // The automatic camera would go on turning by the last delta, so it is cleared here; the free
    // camera lets it fade.
    if (!overrideFreeCamera) {
        deltaDirection = 0.0f;
        deltaElevation = 0.0f;
    }
    cameraDrag = false;
    GameControll* gc = runningController();
    if (!freezeCamera && gc != nullptr) {
        if (tutorial::GameTutorial* tut = gc->gameTutorial.get()) tut->disableTutorialDragDefend();
    }
    if (board::TowerControll* t = runningTower()) t->resetHelpSystem(true);
}

// --- Orientation --------------------------------------------------------------------------

void CameraControll::MyOrientationChangeCode(engine::ScreenOrientation orientation) {
    using O = engine::ScreenOrientation;
    const bool portrait = orientation == O::Portrait || orientation == O::PortraitUpsideDown;
    const bool landscape = orientation == O::LandscapeLeft || orientation == O::LandscapeRight;
    // Other orientations, such as a device lying flat, keep the current view.
    if (!portrait && !landscape) return;
    GameControll* gc = runningController();
    const bool tall = gc != nullptr && gc->extraLargeDevice;
    engine::Camera* cam = mainCam.get();
    characters::TigerControl* tiger = tigerControl.get();
    if (tiger == nullptr && gameHuds) tiger = gameHuds->tigerControl.get();
    if (portrait) {
        const engine::Vec3 offset = tall ? engine::Vec3(0.0f, 0.05f, -2.1f) : engine::Vec3(0.0f, 0.17f, -1.3f);
        if (cam != nullptr) {
            cam->setFieldOfView(45.0f);
            // Always computed from the stored camPosition, never from the current place, so
            // repeated rotations do not add up.
            cam->transform().setLocalPosition(camPosition + diagonalFix + offset);
            cam->setFarClipPlane(tall ? 5.9f : 5.2f);
        }
        // Kept 0.01 short of the far clip plane set above (5.89 against 5.9, 5.19 against 5.2);
        // beyond that plane the background would not be drawn.
        if (engine::Canvas* canvas = backgroundCanvas.get()) canvas->setPlaneDistance(tall ? 5.89f : 5.19f);
        if (tiger != nullptr) tiger->MoveTigerVertical();
        return;
    }
    const engine::Vec3 offset = tall ? engine::Vec3(0.0f, 0.02f, -1.0f) : engine::Vec3(0.0f, 0.0f, -0.93f);
    // Landscape sets only the field of view and the position. The far plane and the background
    // distance keep their last values.
    if (cam != nullptr) {
        cam->setFieldOfView(35.0f);
        cam->transform().setLocalPosition(camPosition + diagonalFix + offset);
    }
    if (tiger != nullptr) tiger->MoveTigerHorizontal();
}

void CameraControll::onZoom() { engine::Screen::requestOrientation(engine::ScreenOrientation::Portrait); }

void CameraControll::onSound(bool soundOn) {
    engine::AudioListener::setPaused(!soundOn);
    if (GameControll* gc = runningController()) gc->gameSound = soundOn;
}

// --- Timed turns, resets and the shake -------------------------------------------------------

void CameraControll::autoRotateTower(float degreesOnY, float timeToRotate, int curve) {
    engine::Ease ease;
    switch (curve) {
        case 1: ease = engine::Ease::InOutSine; break;
        case 2: ease = engine::Ease::InSine; break;
        case 3: ease = engine::Ease::OutSine; break;
        case 4: ease = engine::Ease::Linear; break;
        // An unknown curve number cancels the turn altogether; there is no default easing.
        default: return;
    }
    // The tween takes an absolute angle, so the turn is added to the present yaw: 30 plus 90 aims
    // at 120. Pitch and roll are aimed at 0.
    const float yaw = transform().eulerAngles().y;
    engine::Tween::rotate(transform(), engine::Vec3(0.0f, yaw + degreesOnY, 0.0f), timeToRotate,
                          engine::RotateMode::FullAngle)
        .setEase(ease);
}

// The target is taken by value because the routine outlives the call that starts it. It is fixed
// at that call, so later movement of the characters or the crown does not change it.
engine::Routine CameraControll::resetRoutine(float timeToReset, engine::Vec3 target) {
    co_await engine::waitSeconds(timeToReset);
    engine::Tween::move(transform(), target, 1.5f).setEase(engine::Ease::InOutCubic);
}

void CameraControll::resetCamera(float timeToReset) {
    GameControll* gc = runningController();
    // Tested only at the call: a stop during the wait does not cancel the reset.
    if (gc != nullptr && gc->stop) return;
    startRoutine(resetRoutine(timeToReset, originalPosition));
}

void CameraControll::resetCameraToHigestChar(float timeToReset) {
    GameControll* gc = runningController();
    if (gc != nullptr && gc->stop) return;
    const float h = maxCharHeight();
    // Written as a negation so that NaN is refused together with 0, which means no character on
    // the tower.
    if (!(h > 0.0f)) return;
    // Only the height follows the character, and never below the starting height; x and z return
    // to the start.
    startRoutine(resetRoutine(timeToReset, engine::Vec3(originalPosition.x, std::max(h, originalPosition.y), originalPosition.z)));
}

// Runs even while the game is stopped, unlike the other two resets. Without a crown or its camera
// point it returns to the starting height.
void CameraControll::resetCameraToWinPosition(float timeToReset) {
    float height = originalPosition.y;
    if (effects::CrownControll* c = crown()) {
        if (const engine::GameObject* point = c->winCameraPosition.get()) height = point->transform().position().y;
    }
    startRoutine(resetRoutine(timeToReset, engine::Vec3(originalPosition.x, height, originalPosition.z)));
}

void CameraControll::shakeCameraPosition(float streng) {
    engine::Camera* cam = mainCam.get();
    if (cam == nullptr || !std::isfinite(streng)) return;
    // Stronger shakes last longer and vibrate more: a strength of 0.5 gives 6.5 s and 25 + 6 = 31
    // vibrations. A strength of 0 still yields 1.5 s and 6.
    const float duration = 10.0f * streng + 1.5f;
    const int vibrato = engine::safeFloorToInt(50.0f * streng) + 6;
    // The middle component is 0, so the shake has no vertical part.
    engine::Tween::shakePosition(cam->transform(), duration, engine::Vec3(streng, 0.0f, streng), vibrato, 90.0f, true);
}

void CameraControll::disableKillBox() {
    if (engine::GameObject* box = killBox.get()) box->setActive(false);
}

// Never returns null: the first ready hint among the first four, else the hints panel, else the
// rig itself.
engine::GameObject* CameraControll::getHintTarget() {
    hud::GameHuds* huds = gameHuds.get();
    hud::HintsManager* panel = huds != nullptr ? huds->mainContionManager.get() : nullptr;
    if (panel == nullptr) return &gameObject();
    const std::size_t slots = std::min<std::size_t>(4, panel->m_hintsArray.size());
    for (std::size_t i = 0; i < slots; ++i) {
        hud::Hint* hint = panel->m_hintsArray[i].get();
        if (hint != nullptr && hint->readyForParticle) return &hint->gameObject();
    }
    return &panel->gameObject();
}

// --- Lives while the app is left ---------------------------------------------------------------

void CameraControll::onApplicationFocus(bool hasFocus) {
    GameControll* gc = runningController();
    store::TakeTime* clock = gc != nullptr ? gc->lifesDirector.get() : nullptr;
    if (hasFocus) {
        // Only the life taken when focus went is given back.
        if (!focusLifeTaken_) return;
        // Cleared as the life goes back, so a second focus event cannot give another.
        focusLifeTaken_ = false;
        if (clock != nullptr) {
            clock->GiveALife();
        } else {
            // Without a running clock the stored count is changed directly, matching takeLife().
            store::TakeTime::giveStored();
        }
        return;
    }
    const board::TowerControll* t = runningTower();
    // The flag also guards against a second loss of focus without a return between, which would
    // take two lives and give back one.
    if (save::keys::Unlimited.get() == 1 || (t != nullptr && t->endSecuence) || focusLifeTaken_) return;
    // With no life left nothing is taken and the flag stays clear, so coming back does not hand
    // out a free life.
    if (save::keys::Lifes.get() < 1) return;
    takeLife();
    focusLifeTaken_ = true;
}

// Goes through the level's life clock when there is one, which also starts its timer; otherwise
// only the stored count is lowered.
void CameraControll::takeLife() {
    GameControll* gc = runningController();
    if (store::TakeTime* clock = gc != nullptr ? gc->lifesDirector.get() : nullptr) {
        clock->kill();
        clock->startTime();
        return;
    }
    store::TakeTime::killStored();
}

}  // namespace game
