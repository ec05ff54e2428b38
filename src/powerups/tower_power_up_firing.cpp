// Firing a power-up code at a cell of the tower: in full (goals, challenges, area,
// particles, clips, shake and the colour part of colour combinations), or in two stages
// for a power-up another area reached; the combination routine a tap starts; and the
// delayed colour stage.
#include <algorithm>
#include <cmath>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/transform.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "powerups/block_power_up.h"
#include "powerups/power_up_firing.h"
#include "shell/sound_control.h"

namespace board {
namespace {

using powerups::Firing;
using powerups::Particles;

// A booster (or legacy power-up) is armed: firings lower no goal then.
bool armed() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->powerUps();
}

engine::Vec3 jumpPointOf(const Block& b) {
    const engine::GameObject* j = b.jumpPoint.get();
    return j != nullptr ? j->transform().position() : b.transform().position();
}

// Each goal key the firing names is lowered by one; the goal particle shows for those
// that went down.
void lowerGoals(const Firing& f, Block& at) {
    if (armed()) return;
    game::DataBase* db = game::runningLevelData();
    if (db == nullptr) return;
    for (const char* key : f.goalKeys) {
        if (db->updateWinCondition(key, 1)) at.spawnUpdateConditionParticle();
    }
}

void playClips(shell::SoundControl* s, const Firing& f) {
    if (s == nullptr) return;
    for (const powerups::DelayedClip& c : f.clips) s->playClipDelayed(s->*c.clip, c.delay, c.volume);
}

void shakeCamera(float strength) {
    if (!(strength > 0.0f)) return;
    if (game::CameraControll* rig = game::runningCameraRig()) rig->shakeCameraPosition(strength);
}

}  // namespace

void TowerControll::fireBlockPowerUp(int pRen, int pCol, int pType, float delay) {
    Block* b = blockAt(pRen, pCol);
    const powerups::blockPowerUp* p = b != nullptr ? b->powerUp() : nullptr;
    if (p == nullptr) return;
    // Colour combinations keep the colour their tap computed; anything else aims at the
    // power-up's own colour, which becomes the one in play.
    int tColor = targetColor;
    if (pType < 40) {
        tColor = p->colorTarget;
        targetColor = tColor;
    }
    if (delay > 0.0f) {
        forceFirePowerUpStage1(pRen, pCol, pType, tColor);
    } else {
        forceFirePowerUp(pRen, pCol, pType, tColor);
    }
}

void TowerControll::forceFirePowerUp(int pRen, int pCol, int pType, int tColor) {
    Block* centre = blockAt(pRen, pCol);
    if (centre == nullptr) return;
    centre->firePowerUp();
    const Firing* f = powerups::firingFor(pType);
    if (f == nullptr) return;
    lowerGoals(*f, *centre);
    if (game::GameControll* gc = game::runningController()) {
        for (int mark : f->challenges) gc->challengeCounter(mark);
    }

    if (f->area == powerups::Area::Colour) {
        selectColorBlockPowerUp(pRen, pCol, tColor, true);
    } else {
        collectArea(f->area, pRen, pCol);
    }
    switch (f->particles) {
        case Particles::Horizontal: shootHorizontalParticles(pRen, pCol, f->particleTemplate); break;
        case Particles::Vertical: shootVerticalParticles(pRen, pCol, f->particleTemplate); break;
        case Particles::Cross: shootCrossParticles(pRen, pCol, f->particleTemplate); break;
        case Particles::Bomb: startRoutine(shootBombParticles(pRen, pCol)); break;
        case Particles::BigBomb: startRoutine(shootBigBombParticles(pRen, pCol)); break;
        case Particles::Tnt: startRoutine(shootTNTParticles(pRen, pCol)); break;
        case Particles::Fireworks: shootFireWorkParticles(jumpPointOf(*centre), tColor); break;
        case Particles::Megaphone: shootUnicornParticles(jumpPointOf(*centre)); break;
        case Particles::None: break;
    }
    playClips(soundPlayer(), *f);
    if (f->colourFollowUp > 0.0f) startRoutine(waitForColorBlockPowerUp(f->colourFollowUp, pRen, pCol, tColor));
    shakeCamera(f->shake);
}

void TowerControll::forceFirePowerUpStage1(int pRen, int pCol, int pType, int tColor) {
    Block* b = blockAt(pRen, pCol);
    if (b == nullptr) return;
    b->firePowerUpStage1();
    switch (pType) {
        case powerups::code::HorizontalArrow: selectHorizontalBlockPowerUp(pRen, pCol); break;
        case powerups::code::VerticalArrow: selectVerticalBlockPowerUp(pRen, pCol); break;
        case powerups::code::Bomb: selectAreaBlockPowerUp(pRen, pCol); break;
        case powerups::code::Colour: selectColorBlockPowerUp(pRen, pCol, tColor, true); break;
        default: break;
    }
}

void TowerControll::forceFirePowerUpStage2(int pRen, int pCol, int pType) {
    Block* b = blockAt(pRen, pCol);
    if (b == nullptr) return;
    b->firePowerUpStage2();
    const Firing* f = powerups::secondStageFor(pType);
    if (f == nullptr) return;
    lowerGoals(*f, *b);
    switch (f->particles) {
        case Particles::Horizontal: shootHorizontalParticles(pRen, pCol, f->particleTemplate); break;
        case Particles::Vertical: shootVerticalParticles(pRen, pCol, f->particleTemplate); break;
        case Particles::Bomb: startRoutine(shootBombParticles(pRen, pCol)); break;
        case Particles::Fireworks: shootFireWorkParticles(jumpPointOf(*b), b->color); break;
        default: break;
    }
    playClips(soundPlayer(), *f);
    shakeCamera(f->shake);
}

// --- A tap on power-ups ----------------------------------------------------------------------

engine::RoutineHandle TowerControll::comboMixCoroutine(int ro, int co, int t) {
    return startRoutine(comboMixRoutine(ro, co, t));
}

engine::Routine TowerControll::comboMixRoutine(int ro, int co, int t) {
    if (t >= 11) {
        // The power-ups of the group gather on the tapped one before it fires.
        for (const auto& h : selectedBlocks) {
            if (Block* b = h.get()) spawnEffect(EffectCue{"achiveComboPrefab", EffectAnchor::DecalPoint, true, -1}, *b);
        }
        if (shell::SoundControl* s = soundPlayer()) s->playClip(s->chainSound, 1.0f);
        co_await engine::waitSeconds(0.33);
        if (Block* tapped = blockAt(ro, co)) {
            spawnEffect(EffectCue{"puComboMixPrefab", EffectAnchor::JumpPoint, true, -1}, *tapped);
        }
        co_await engine::waitSeconds(0.33);
    }
    resetContiguousPowerUps(ro, co);
    resetPath();
    resetSelection();
    fireBlockPowerUp(ro, co, t, 0.0f);
    // A laser the area charged fires in the tap's own move.
    fireManualLasers();
    fireActualChainDelayed(t);
}

// --- The colour part of colour combinations -------------------------------------------------

engine::Routine TowerControll::waitForColorBlockPowerUp(float time_to_wait, int pRen, int pCol, int targetColor) {
    // The fireworks start where the combination's cell was, whatever falls into it meanwhile.
    const Block* at = blockAt(pRen, pCol);
    const engine::Vec3 from = at != nullptr ? jumpPointOf(*at) : engine::Vec3(0.0f);
    co_await engine::waitSeconds(std::isfinite(time_to_wait) ? std::max(0.0f, time_to_wait) : 0.0f);
    const std::size_t before = selectedBlocks.size();
    selectColorBlockPowerUp(pRen, pCol, targetColor, true);
    // Its chain spends a move; the stage gives it back only when it has a chain to fire.
    if (selectedBlocks.size() > before) {
        if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("moves", -1);
    }
    shootFireWorkParticles(from, targetColor);
    if (shell::SoundControl* s = soundPlayer()) s->playClip(s->fireworkPU, 1.0f);
    fireActualChainDelayed(powerups::code::Colour);
}

}  // namespace board
