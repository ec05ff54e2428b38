#pragma once

#include <array>
#include <string>

#include "characters/tiger_control.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/gesture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/goal_panel_record.h"
#include "hud/game_huds.h"
#include "hud/navigator.h"
#include "powerups/items_by_time.h"
#include "rewards/screen_shoot.h"

namespace game {

// The camera rig and level-flow object of a level scene (object "CameraControll"). The
// main camera hangs below the rig: turning the rig about its vertical axis swings the
// view around the tower. A level is on exactly while the controller holds one.
//
// The view side lives in camera_controll.cpp (start, the frame step, the two camera
// steps, touch, orientation, timed turns, resets, shake, focus); the level's result and
// its exit buttons in camera_controll_results.cpp.
class CameraControll : public engine::Component {
public:
    // --- View ---------------------------------------------------------------------------
    bool rotateCameraAuto = true;
    bool overrideFreeCamera = false;
    bool cameraDrag = false;
    bool freezeCamera = false;
    bool slowmoCamera = false;
    float rotationSpeed = 10.0f;
    float upDirection = 1.0f;
    float upSpeed = 1.0f;
    float slowmoAmount = 3.0f;
    float manualRotationSpeed = 2.5f;
    float manualUpDownSpeed = 0.0f;
    float manualSlowmoAmount = 1.5f;
    int tmpFreezeCoolDown = 0;
    int tmpSlowmoCoolDown = 0;
    float actualStamina = 0.0f;
    float lastHealth = 0.0f;
    engine::Handle<engine::Camera> mainCam;
    engine::Handle<engine::GameObject> toleranceLimit;
    engine::Handle<engine::GameObject> limitTransform;
    float deltaDirection = 0.0f;
    float deltaElevation = 0.0f;
    // The height below which climbers may not walk: a child of the rig, so it rises with
    // the automatic camera and closes the rows the view leaves behind.
    engine::Handle<engine::GameObject> killBox;
    int killBoxRow = -1;
    engine::Handle<characters::TigerControl> tigerControl;
    engine::Vec3 originalPosition{0, 0, 0};
    engine::Vec3 diagonalFix{0, 0, 0};
    engine::Vec3 camPosition{0, 0, 0};
    std::array<int, 5> extraInfinitePowCounter{};
    engine::Handle<engine::Canvas> backgroundCanvas;
    // The rig's touch area: switched on while the rig owns a gesture.
    engine::Handle<engine::Collider> rigCollider;

    // --- Level flow and HUD -------------------------------------------------------------
    engine::Handle<hud::GameHuds> gameHuds;
    engine::Handle<hud::Navigator> navControll;  // the characters' edge markers
    engine::Handle<rewards::ScreenShoot> mainScreenShoot;
    bool quitScene = false;
    bool quitGame = true;
    bool execReferencesOnce = false;
    std::string user = "user";

    // Refreshes both goal panels of the HUD from the goal counters, slot by slot (each
    // slot of the intro window's panel, then the HUD's), in the goal table's order. Goals
    // beyond a panel's slots are left out, with one log line for the level.
    void mapWinConditions();
    int goalPanelRefreshes = 0;
    bool goalsLeftOutLogged = false;
    GoalPanelRecord goalPanelRecord;  // what the last refresh told the panels
    // The HUD's moves counter: the moves left, yellow above the level's limit, white above
    // 5 (or once the win show runs), red at 5 and below.
    void mapLooseConditions();
    // The five booster read-outs under their buttons, in id order (the frame step runs it;
    // camera_controll_booster_readouts.cpp): the stock or "+"; while free for a time, the
    // free text, the clock and the free use once the presentation counted it; "∞" on the
    // booster's introduction level. A locked button keeps the empty label its lock left.
    void boosterReadouts();
    // A clock for the booster read-outs: minutes and seconds under an hour, else hours
    // (all of them, from a day on) and minutes; two digits each. Below 0 it reads 00:00.
    static std::string castToClock(int secs);
    static constexpr engine::Color MovesAboveLimit{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color MovesPlenty{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color MovesFew{1.0f, 0.25f, 0.25f, 1.0f};

    // --- View operations ----------------------------------------------------------------
    // Turns the rig by degreesOnY about the vertical axis in timeToRotate seconds, through
    // the whole angle; curve 1 in-out sine, 2 in sine, 3 out sine, 4 linear, else nothing.
    void autoRotateTower(float degreesOnY, float timeToRotate, int curve);
    void doFreezeCamera() { freezeCamera = true; }
    void doReleaseCamera() { freezeCamera = false; }
    void shakeCameraPosition(float streng);
    void resetCamera(float timeToReset);
    void resetCameraToHigestChar(float timeToReset);
    void resetCameraToWinPosition(float timeToReset);
    void disableKillBox();
    // Where a goal particle flies: the first goal slot ready for one, else the goal panel.
    engine::GameObject* getHintTarget();
    void onSound(bool soundOn);
    void onZoom();
    // The pause window's read-outs: characters, invaders at the top, waves and stars.
    void onPause();
    void MyOrientationChangeCode(engine::ScreenOrientation orientation);
    void cameraRotation();
    void freeCameraRotation();
    // The rig's turn about the vertical axis, 0 to 360 degrees.
    float yawDegrees() const;

    void On_TouchDown(engine::Gesture& gesture);
    void On_TouchUp(engine::Gesture& gesture);
    void On_DragStart(engine::Gesture& gesture);
    void On_Drag(engine::Gesture& gesture);
    void On_DragEnd(engine::Gesture& gesture);

    // --- In-level boosters (powerups/camera_controll_boosters.cpp) -------------------------
    // Arm one booster: refused while the level is stopped or ending, with a level count
    // below 1 unless it is unlimited in this level (a free one still needs 1), and while a
    // booster is being used. They do not disarm the others.
    void onBlockPU();
    void onRowPU();
    void onColPU();
    void onAreaPU();
    void onColorPU();
    // Disarms all five, unless a booster is being used.
    void resetPU();
    // A booster's use runs on the tower, from the tap until it has finished.
    bool boosterWorking() const;

    // --- Older camera power-ups (powerups/camera_controll_legacy_power_ups.cpp) -----------
    void onFreeze();
    void onReverse();
    void onPush();
    void onSlow();
    void onSwap();
    void onChain();
    // The freeze's sound and frost over the screen, on and off.
    void freezeCameraFX();
    void unFreezeCameraFX();
    bool frostShown() const;
    engine::Handle<engine::GameObject> slowIstance;  // shown during slow motion
    std::string forwardParticle = "forwardParticle";  // effects of a reverse
    std::string backwardParticle = "backwardParticle";

    // --- Result and exit (camera_controll_results.cpp) -------------------------------------
    // Writes the level's result, once per level.
    void exitReferences();
    // Names the result on the HUD and reports it, once the level has ended.
    void saveData();
    void onQuit() { quitScene = true; }
    void onSkip();
    void onRepeat();
    void onNext();

    // --- Engine hooks -------------------------------------------------------------------
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationQuit() override;

    // For tests and tools: whether the rig still holds the life it took on focus loss.
    bool holdsFocusLife() const { return focusLifeTaken_; }

private:
    engine::Routine initRoutine(float delay);
    void armBooster(int booster);
    engine::Routine freezeCameraCoruotine();
    engine::Routine keepFreezeCameraCoruotine();
    engine::Routine slowmoCameraCoruotine();
    engine::Routine speedUpCoroutine();
    void startFreeze();
    engine::RoutineHandle freezeRoutine_;
    engine::RoutineHandle keepFreezeRoutine_;
    engine::RoutineHandle slowmoRoutine_;
    engine::Handle<engine::GameObject> frost_;
    float slowmoDivisor_ = 1.0f;  // what the running slow motion divided the turn speed by
    engine::Routine staminaRoutine();
    engine::Routine resetRoutine(float timeToReset, engine::Vec3 target);
    void leaveStep();
    // The HUD's part of the frame step (camera_controll_hud.cpp).
    void healthBarStep();
    bool setColliderOn(bool on);
    bool colliderOn() const;
    bool levelStarted() const;
    void takeLife();

    // The read-outs' timed items, read from the store when one comes on and again when its
    // clock shows a new second, so other frames read nothing.
    struct FreeReadout {
        bool read = false;
        powerups::ItemsByTime::Period period;
        int seconds = 0;
    };
    std::array<FreeReadout, 5> freeReadouts_{};
    std::string freePowText_;
    bool freePowTextRead_ = false;
    bool subscribed_ = false;
    bool focusLifeTaken_ = false;
    bool leaveRequested_ = false;
};

}  // namespace game
