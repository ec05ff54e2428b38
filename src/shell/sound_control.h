#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace shell {

// The level's sound player (object "SoundControll"). Holds the voice clip sets the
// language chooses between.
class SoundControl final : public engine::Component {
public:
    std::vector<std::string> humanSoundsENG;
    std::vector<std::string> humanSoundsSPA;
    std::vector<std::string> humanSounds;  // the set of the current language
    // The mascot's own voice set; every mascot line (either set) plays at `tigerVolumen`.
    std::vector<std::string> tigerSounds;
    float tigerVolumen = 0.8f;

    // Plays the clip on the player's own voice source at a pitch of 1 plus a random value
    // in [-0.01, 0.08]; false, and nothing plays, while that source still sounds. The pitch
    // is set on the source even where the back end cannot vary it.
    bool playClipWithRandomPitch(const std::string& clip, float volume);
    float humanVolumen = 1.0f;             // the voice lines' volume

    // The click of the turning tower: one per sector of 18 degrees entered.
    void playGear(int sector) {
        if (sector == lastGearSector) return;
        lastGearSector = sector;
        ++gearClicks;
    }
    // One-shot clips asked of the player, by clip name, at the player's position.
    void playClip(const std::string& clip, float volume = 1.0f);
    // The same at a point of the world.
    void playClipAt(const std::string& clip, const engine::Vec3& point, float volume = 1.0f);
    // The health bar's drop: `healtDrain` at full volume, at most once a second (a second
    // drop within that second plays nothing).
    void playHealtDrain();

    // Gated channels: each lets one sound through until the gates reopen (every 0.1 s).
    // The goal-object channel plays `conditionSound` at volume 1.
    void destroyConditionSound(const std::string& conditionSound);
    // The pillow pop: the next note of `scaleOnDestroy` at volume 0.5.
    void destroyBlockSound();
    void openCondition1Sound();  // yarnOpen
    void openCondition2Sound();  // glassOpen
    void openCondition3Sound();  // poolBall
    // A move's combo sound: the clip of comboSounds at value - 1 (the last beyond the list)
    // at volume 0.66; nothing below 1.
    void playComboSound(int maxValue);
    std::vector<std::string> comboSounds = {"combo1", "combo2", "combo3", "combo4",
                                            "combo5", "combo6", "combo7", "combo8"};
    // The execution channel: the voodoo cage's rattle, at volume 1.
    void execSound(const std::string& clip);
    void reopenGates();
    // Plays the clip `timeDelay` seconds from now (at once for no delay).
    void playClipDelayed(const std::string& clipDelayed, float timeDelay, float volumen);

    // The power-up clips.
    std::string arrowPU = "arrowPU";
    std::string oilLampPU = "oilLampPU";
    std::string bombPU = "bombPU";
    std::string bombPUBallonLayer = "bombPUBallonLayer";
    std::string fireworkPU = "fireworkPU";
    std::string crossComboPU = "crossComboPU";
    std::string bigCrossComboPU = "bigCrossComboPU";
    std::string bombBombComboPU = "bombBombComboPU";
    std::string tntPU = "tntPU";
    std::string megaphonePU = "megaphonePU";
    std::string unicornPU = "unicornPU";
    std::string laserFire = "laserFire";
    std::string laserRafage = "laserRafage";

    // The in-level boosters' clips: the air drier, the plane, the hammer, the air drier's pop.
    std::string airDrierPU = "airDrierPU";
    std::string planePU = "planePU";
    std::string hammerPU = "hammerPU";
    std::string pinCushionPop = "pinCushionPop";

    // The older camera power-ups' clips.
    std::string freezeSound = "freezeSound";
    std::string unFreezeSound = "unFreezeSound";
    std::string reverseSound = "reverseSound";
    std::string slowDownSound = "slowDownSound";
    std::string speedUpSound = "speedUpSound";
    std::string chainSound = "chainSound";
    std::string swapSound = "swapSound";

    bool allowSound = true;
    bool allowSoundCondition = true;
    bool allowExecutionSoundCondition = true;
    int destroyIndex = 0;
    std::vector<std::string> scaleOnDestroy = {"pop1", "pop2", "pop3"};
    std::string yarnOpen = "yarnOpen";
    std::string glassOpen = "glassOpen";
    std::string poolBall = "poolBall";
    std::string soundOnStatic = "soundOnStatic";
    std::string vuvuzaDpawn = "vuvuzaDpawn";            // an invader comes onto the tower
    std::string baseMusic = "baseMusic";                // the level music the crown box picks
    std::string alternativeMusic = "alternativeMusic";
    // The HUD's clips: the health bar's drop, the title panel's strokes (its whoosh is
    // `swapSound`, above) and a goal achieved.
    std::string healtDrain = "healtDrain";
    std::string swordSound = "swordSound";
    std::string openWindow = "openWindow";  // an in-level window opens, closes
    std::string closeWindow = "closeWindow";
    std::string conditionAchived = "conditionAchived";  // a goal slot reaches 0

    // Clips of the obstacles and goal objects.
    std::string bubblePop = "bubblePop";
    std::string yarnNeddleExpeled = "yarnNeddleExpeled";
    std::string glassBoxHit = "glassBoxHit";
    std::string pinBurst = "pinBurst";
    std::string lasheBurst = "lasheBurst";
    std::string openRandBlock = "openRandBlock";
    std::string openRandObject = "openRandObject";
    // The flying enemy's drop and its wings in flight.
    std::string flySpawn = "flySpawn";
    std::string flyFlies = "flyFlies";
    std::string jailBreak = "jailBreak";
    std::string clockOpen = "clockOpen";
    std::string turtleInOut = "turtleInOut";
    std::string eggHatch = "eggHatch";
    std::string matcherChange = "matcherChange";
    std::string fan = "fan";
    std::string laserBeep = "laserBeep";
    std::string laserOpen = "laserOpen";
    std::string cupCake = "cupCake";
    std::string jailMove = "jailMove";
    std::string jailMove2 = "jailMove2";
    // A figure set free calls with the clip of its index; a held animal's idle calls are
    // those of "Bee", "Bear", "Fox", "Rabit" and "Bird".
    std::vector<std::string> prisoners = {"prisoner0", "prisoner1", "prisoner2", "prisoner3", "prisoner4"};
    std::vector<std::string> prisonersIdle = {"idleBee", "idleBear", "idleFox", "idleRabit", "idleBird"};

    void start() override;
    int lastGearSector = -1;
    int gearClicks = 0;
    std::vector<std::string> playedClips;
    bool wantsUpdate() const override { return false; }

private:
    engine::AudioSource& voiceSource();
    engine::Routine gateRoutine();
    engine::Routine clipDelayedRoutine(std::string clip, float timeDelay, float volume);
    double drainGuardUntil_ = -1.0;  // game time until which the drain sound stays quiet
    engine::Handle<engine::AudioSource> voiceSource_;
};

}  // namespace shell
