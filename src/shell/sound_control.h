#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace shell {

// The level's sound player (object "SoundControll"). Its clip slots are filled by the level
// scene's builder (level_clip_set.h); an empty slot plays nothing. Every one-shot plays at
// the player's position. Three repeat gates, reopened every 0.1 s on fixed windows, keep a
// chain that opens dozens of pillows in a frame from starting dozens of identical sounds.
class SoundControl final : public engine::Component {
public:
    // --- Counters and rewards ------------------------------------------------------------
    std::vector<std::string> coinSounds;
    std::vector<std::string> starSounds;
    std::string achiveStar;
    std::vector<std::string> comboSounds;
    std::string achiveCombo;

    // --- The turning tower ---------------------------------------------------------------
    std::string gearSound;
    int gearDegree = 0;  // the last turn step given to playGear

    // --- Repeat gates: pops and openings; goal objects; obstacle actions ---------------------
    bool allowSound = true;
    bool allowSoundCondition = true;
    bool allowExecutionSoundCondition = true;

    // --- Pillows -------------------------------------------------------------------------
    std::string soundOnStatic;
    std::string soundOnOpenClose;
    std::string soundOnDestroy;
    std::vector<std::string> scaleOnDestroy;       // the pops, played in turn
    std::vector<std::string> selectionAudioScale;  // the rising notes of a selection

    // --- Boosters, power-up buttons and chains ---------------------------------------------
    std::string freezeSound;
    std::string unFreezeSound;
    std::string reverseSound;
    std::string slowDownSound;
    std::string speedUpSound;
    std::string chainSound;
    std::string swapSound;
    std::string selectPowerUp;
    std::string deselectPowerUp;
    std::string buttonSound;
    std::string swordSound;
    std::string clockSound;

    // --- Alarms and their busy flags -------------------------------------------------------
    std::string energyDrain;
    std::string energyDepleated;
    std::string healtDrain;
    bool depleated = false;
    bool drain = false;
    bool hdrain = false;

    // --- Power-ups and boosters firing ------------------------------------------------------
    std::string arrowPU;
    std::string oilLampPU;
    std::string bombPU;
    std::string bombPUBallonLayer;
    std::string fireworkPU;
    std::string crossComboPU;
    std::string bigCrossComboPU;
    std::string bombBombComboPU;
    std::string airDrierPU;
    std::string airDrierPU1;
    std::string airDrierPU2;
    std::string planePU;
    std::string hammerPU;
    std::string tntPU;
    std::string megaphonePU;
    std::string unicornPU;
    std::string shield;

    // --- Obstacles and goal objects hit, opened or destroyed ---------------------------------
    std::string poolBall;
    std::string pool8;
    std::string bubblePop;
    std::string yarnPop;
    std::string pinCushionPop;
    std::string yarnNeddlePop;
    std::string glassBoxPop;
    std::string glassBoxHit;
    std::string pinBurst;
    std::string safetyPinBurst;
    std::string lasheBurst;
    std::string blockUnestiched;
    std::string openRandBlock;
    std::string openRandObject;
    std::string yarnOpen;
    std::string glassOpen;

    // A figure set free calls with the clip of its pin's index; a held animal's idle calls
    // are those of "Bee", "Bear", "Fox", "Rabit" and "Bird".
    std::vector<std::string> prisoners;
    std::vector<std::string> prisonersIdle;

    // --- A goal reached, and the actions of the obstacle machinery and goal objects -----------
    std::string conditionAchived;
    std::string yarnNeddleExpeled;
    std::string bbombTick;
    std::string bbombExplode;
    std::string bbombAlarm;
    std::string bchameleonSwap;
    std::string fan;
    std::string sewing;
    std::string jailMove;
    std::string jailMove2;
    std::string jailBreak;
    std::string clockOpen;
    std::string matcherChange;
    std::string matcherOpen;
    std::string spotLightOn;
    std::string spotLightBreak;
    std::string ballonInflate;
    std::string ballonBurst;
    std::string ballonFree;
    std::string laserBeep;
    std::string laserOpen;
    std::string laserFire;
    std::string laserRafage;
    std::string rewardOpen;
    std::string rewardDestroy;
    std::string ringSwapperSwapps;
    std::string cupCake;
    std::string snakeEatBlock;
    std::string eggHatch;
    std::string chicken;
    std::string turtleInOut;
    std::string turtle;

    // --- Voices: the mascot; the hero in the current language; the Spanish and English sets --
    std::vector<std::string> tigerSounds;
    std::vector<std::string> humanSounds;
    std::vector<std::string> humanSoundsSPA;
    std::vector<std::string> humanSoundsENG;
    std::string voiceDrimsel;  // the game-logo celebration's voice
    float tigerVolumen = 0.8f;  // callers pass these with mascot and hero lines
    float humanVolumen = 1.0f;

    // --- Characters appearing and flying, a heart lost ---------------------------------------
    std::string vuvuzaDpawn;
    std::string flySpawn;
    std::string flyFlies;
    std::string heartBreak;

    // --- In-level windows, purchases with coins, the game-logo celebration -------------------
    std::string closeWindow;
    std::string openWindow;
    std::string buyItem;
    std::string buyPowerUp;
    std::string doDrimsel;

    float incrementalPitch = 0.0f;  // pitch step of playClipWithIncrementalPitch

    // --- The level music the crown box picks -------------------------------------------------
    std::string baseMusic;
    std::string alternativeMusic;

    std::string achievementSound;
    std::string cameraShuter;  // the postcard photo

    int destroyIndex = 0;  // turn of the pops; never reset while the player lives

    // --- Operations ------------------------------------------------------------------------
    // Counted lists: the entry min(value, length) - 1; nothing below 1 or on an empty list.
    void playComboSound(int maxValue);  // volume 0.66
    void playCoinSound(int maxValue);
    void playStarSound(int maxValue);
    void playCoinSoundSimple();  // the first coin sound
    // One click of `gearSound` at volume 0.1 whenever the turn step changes.
    void playGear(int actualDegree);
    // Gate `allowSound`: the next pop of `scaleOnDestroy` at volume 0.5.
    void destroyBlockSound();
    // Gate `allowSound`: yarnOpen, glassOpen, poolBall, pool8.
    void openCondition1Sound();
    void openCondition2Sound();
    void openCondition3Sound();
    void openCondition4Sound();
    // Gate `allowSoundCondition`: the goal object's clip at volume 1.
    void destroyConditionSound(const std::string& conditionSound);
    // Gate `allowExecutionSoundCondition`: the obstacle's action clip at volume 1.
    void execSound(const std::string& clip);
    void playBuyItem();
    // Plays `buyItem` as well: the callers play `buyPowerUp` themselves.
    void playBuyPowerUp();
    // Plays the clip `timeDelay` seconds from now (at once for no delay); a pending clip goes
    // with the scene.
    void playClipDelayed(const std::string& clipDelayed, float timeDelay, float volumen);
    // Alarms: each plays its clip and then blocks itself for 2, 1 and 1 s; independent.
    void playStaminaDepleated();
    void playStaminaDrain();
    void playHealtDrain();
    // On the player's own voice source at a pitch of 1 plus a random value in [-0.01, 0.08];
    // false, and nothing plays, while that source still sounds. The pitch is set on the
    // source even where the back end cannot vary it.
    bool playClipWithRandomPitch(const std::string& clip, float volumen);
    // As above, at the source's current pitch plus `incrementalPitch`.
    bool playClipWithIncrementalPitch(const std::string& clip, float volumen);

    // One-shot clips asked of the player, by clip name, at the player's position.
    void playClip(const std::string& clip, float volume = 1.0f);
    // The same at a point of the world.
    void playClipAt(const std::string& clip, const engine::Vec3& point, float volume = 1.0f);
    void reopenGates();

    void start() override;
    bool wantsUpdate() const override { return false; }

    // What callers asked of the player, for the board's tests: the clips played through it
    // (the last KeptClips at least, oldest first), and the gear clicks.
    static constexpr std::size_t KeptClips = 1024;
    int gearClicks = 0;
    std::vector<std::string> playedClips;

private:
    void recordPlayed(const std::string& clip);
    engine::AudioSource& voiceSource();
    bool playOnVoiceSource(const std::string& clip, float volume, float pitch);
    void playCounted(const std::vector<std::string>& clips, int maxValue, float volume);
    bool passGate(bool& gate);
    engine::Routine gateRoutine();
    engine::Routine clipDelayedRoutine(std::string clip, float timeDelay, float volume);
    void playAlarm(bool SoundControl::*busy, const std::string& clip, double seconds);
    engine::Routine alarmRoutine(bool SoundControl::*busy, std::string clip, double seconds);
    engine::Handle<engine::AudioSource> voiceSource_;
};

}  // namespace shell
