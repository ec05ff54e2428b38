/*
 * Fills a sound player with clip names through a table of member pointers. The slot table pairs
 * each single slot with its own name, and setLevelClips walks it to give the slot that name as its
 * clip. The list table is not walked here: the lists are assigned one by one, so a new list needs
 * a table entry and an assignment, while a new slot needs only its table entry.
 */
#include "shell/level_clip_set.h"

#include <string>

namespace shell {
namespace {

// name + k for k from first to last; voice lines are numbered with two digits.
std::vector<std::string> numbered(const std::string& name, int first, int last, bool twoDigits = false) {
    std::vector<std::string> clips;
    // Both ends are included: "coin", 1, 3 gives coin1, coin2 and coin3. A last below first gives
    // an empty list.
    for (int k = first; k <= last; ++k) {
        // Only numbers under 10 get the extra zero: tigerVoice09 is followed by tigerVoice10.
        clips.push_back(name + (twoDigits && k < 10 ? "0" : "") + std::to_string(k));
    }
    return clips;
}

}  // namespace

// Makes the name and the member pointer from one token, so the two cannot disagree and a misspelt
// slot fails to compile.
#define SLOT(name) ClipSlot{#name, &SoundControl::name}

const std::vector<ClipSlot>& soundControlSlots() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ClipSlot> slots = {
        SLOT(achiveStar), SLOT(achiveCombo), SLOT(gearSound), SLOT(soundOnStatic), SLOT(soundOnOpenClose),
        SLOT(soundOnDestroy), SLOT(freezeSound), SLOT(unFreezeSound), SLOT(reverseSound), SLOT(slowDownSound),
        SLOT(speedUpSound), SLOT(chainSound), SLOT(swapSound), SLOT(selectPowerUp), SLOT(deselectPowerUp),
        SLOT(buttonSound), SLOT(swordSound), SLOT(clockSound), SLOT(energyDrain), SLOT(energyDepleated),
        SLOT(healtDrain), SLOT(arrowPU), SLOT(oilLampPU), SLOT(bombPU), SLOT(bombPUBallonLayer), SLOT(fireworkPU),
        SLOT(crossComboPU), SLOT(bigCrossComboPU), SLOT(bombBombComboPU), SLOT(airDrierPU), SLOT(airDrierPU1),
        SLOT(airDrierPU2), SLOT(planePU), SLOT(hammerPU), SLOT(tntPU), SLOT(megaphonePU), SLOT(unicornPU),
        SLOT(shield), SLOT(poolBall), SLOT(pool8), SLOT(bubblePop), SLOT(yarnPop), SLOT(pinCushionPop),
        SLOT(yarnNeddlePop), SLOT(glassBoxPop), SLOT(glassBoxHit), SLOT(pinBurst), SLOT(safetyPinBurst),
        SLOT(lasheBurst), SLOT(blockUnestiched), SLOT(openRandBlock), SLOT(openRandObject), SLOT(yarnOpen),
        SLOT(glassOpen), SLOT(conditionAchived), SLOT(yarnNeddleExpeled), SLOT(bbombTick), SLOT(bbombExplode),
        SLOT(bbombAlarm), SLOT(bchameleonSwap), SLOT(fan), SLOT(sewing), SLOT(jailMove), SLOT(jailMove2),
        SLOT(jailBreak), SLOT(clockOpen), SLOT(matcherChange), SLOT(matcherOpen), SLOT(spotLightOn),
        SLOT(spotLightBreak), SLOT(ballonInflate), SLOT(ballonBurst), SLOT(ballonFree), SLOT(laserBeep),
        SLOT(laserOpen), SLOT(laserFire), SLOT(laserRafage), SLOT(rewardOpen), SLOT(rewardDestroy),
        SLOT(ringSwapperSwapps), SLOT(cupCake), SLOT(snakeEatBlock), SLOT(eggHatch), SLOT(chicken),
        SLOT(turtleInOut), SLOT(turtle), SLOT(voiceDrimsel), SLOT(vuvuzaDpawn), SLOT(flySpawn), SLOT(flyFlies),
        SLOT(heartBreak), SLOT(closeWindow), SLOT(openWindow), SLOT(buyItem), SLOT(buyPowerUp), SLOT(doDrimsel),
        SLOT(baseMusic), SLOT(alternativeMusic), SLOT(achievementSound), SLOT(cameraShuter),
    };
    return slots;
}

#undef SLOT

const std::vector<ClipList>& soundControlLists() {
    static const std::vector<ClipList> lists = {
        {"coinSounds", &SoundControl::coinSounds},
        {"starSounds", &SoundControl::starSounds},
        {"comboSounds", &SoundControl::comboSounds},
        {"scaleOnDestroy", &SoundControl::scaleOnDestroy},
        {"selectionAudioScale", &SoundControl::selectionAudioScale},
        {"prisoners", &SoundControl::prisoners},
        {"prisonersIdle", &SoundControl::prisonersIdle},
        {"tigerSounds", &SoundControl::tigerSounds},
        {"humanSounds", &SoundControl::humanSounds},
        {"humanSoundsSPA", &SoundControl::humanSoundsSPA},
        {"humanSoundsENG", &SoundControl::humanSoundsENG},
    };
    return lists;
}

// The assignments replace what was there, so a second call gives the same result. In the loop the
// dot binds tighter than the pointer-to-member operator: the member pointer is read from the table
// entry first and then applied to the sound player.
void setLevelClips(SoundControl& sound) {
    // Each single slot plays the clip of its own name.
    for (const ClipSlot& slot : soundControlSlots()) sound.*slot.slot = slot.name;
    sound.coinSounds = numbered("coin", 1, 3);
    sound.starSounds = numbered("star", 1, 3);
    sound.comboSounds = numbered("combo", 1, 5);
    sound.scaleOnDestroy = numbered("pop", 1, 4);
    sound.selectionAudioScale = numbered("selectNote", 1, 8);
    // One call per pin of the prisoner box; the idle calls of its five animals.
    sound.prisoners = numbered("prisoner", 0, kPrisonerPins - 1);
    // Written out by name: a change of kPrisonerPins resizes the list above but not this one.
    sound.prisonersIdle = {"idleBee", "idleBear", "idleFox", "idleRabit", "idleBird"};
    // Fifteen lines a set: the HUD reads line 14.
    sound.tigerSounds = numbered("tigerVoice", 0, kVoiceLines - 1, true);
    // Both language sets are filled whatever the language; humanSounds itself gets no clips here.
    sound.humanSoundsSPA = numbered("heroVoiceSpa", 0, kVoiceLines - 1, true);
    sound.humanSoundsENG = numbered("heroVoiceEng", 0, kVoiceLines - 1, true);
    sound.tigerVolumen = 0.8f;
    sound.humanVolumen = 1.0f;
}

}  // namespace shell
