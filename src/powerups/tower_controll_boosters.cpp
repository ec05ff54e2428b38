// The tower's side of the in-level boosters: a use on the tapped pillow (the air drier
// blows it open, the plane flies once round its ring, the hammer falls down its column,
// the TNT blows up around it, the megaphone clears its colour), and what a use leaves
// behind once it is over.
//
// A use never overlaps a move or another use: from the tap until the use has finished
// `boosterInUse` holds the touch gate closed and keeps the camera rig from arming or
// disarming. A use costs no move and gains none: each of its chains gives back the move it
// spends, and only a chain with a pillow to open spends one.
#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/tiger_control.h"
#include "effects/vfx_controll.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "powerups/in_level_boosters.h"
#include "powerups/items_by_time.h"
#include "obstacles/level_links.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "shell/sound_control.h"

namespace board {
namespace {

using powerups::InLevelBooster;

engine::Vec3 jumpPointOf(const Block& b) {
    const engine::GameObject* j = b.jumpPoint.get();
    return j != nullptr ? j->transform().position() : b.transform().position();
}

obstacles::WinCondition* obstacleOf(const Block& b) { return b.winCondition(); }

bool has(const Block& b, obstacles::WinCondition::conditionType kind) {
    const obstacles::WinCondition* w = obstacleOf(b);
    return w != nullptr && w->is(kind);
}

void play(std::string shell::SoundControl::*clip) {
    if (shell::SoundControl* sound = obstacles::levelSound()) sound->playClip(sound->*clip);
}

}  // namespace

engine::GameObject* TowerControll::spawnBoosterEffect(const std::string& effect, int re, int co) {
    const Block* at = blockAt(re, co);
    effects::VFXControll* vfx = obstacles::levelEffects();
    if (at == nullptr || vfx == nullptr) return nullptr;
    return vfx->spawn(effect, jumpPointOf(*at), engine::Quat(1, 0, 0, 0));
}

// Every chain of a booster: the move it spends is given back first, so the use costs
// none; a chain with nothing to open spends nothing and gets nothing back.
void TowerControll::fireBoosterChain() {
    if (selectedBlocks.empty()) return;
    if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("moves", -1);
    fireActualChain();
}

void TowerControll::executePowerUP(Block* b) {
    game::GameControll* gc = game::runningController();
    if (b == nullptr || gc == nullptr) return;
    if (boosterInUse) {
        engine::Log::warning("TowerControll: a booster is being used, the tap is not a second use");
        return;
    }
    if (hud::GameHuds* huds = game::runningHuds()) huds->hidePowerUpDescriptionWindow();
    // The area's preview under the finger marked every pillow it reached as visited, which
    // would hide the obstacles among them from the use: each is hit once by it.
    resetPath();
    if (gc->executeBlockPU) {
        boosterInUse = true;
        play(&shell::SoundControl::airDrierPU);
        startRoutine(executeBlockPUCoroutine(engine::Handle<Block>(b)));
    } else if (gc->executeRowPU) {
        boosterInUse = true;
        const int re = b->ren;
        const int co = b->col;
        hSelectSize = 10;
        vSelectSize = 0;
        resetSelection();
        engine::GameObject* planePart = spawnBoosterEffect(plane, re, co);
        play(&shell::SoundControl::planePU);
        if (game::CameraControll* rig = game::runningCameraRig()) rig->autoRotateTower(360.0f, 3.0f, 4);
        startRoutine(executePlanePUCoroutine(re, co, co, engine::Handle<engine::GameObject>(planePart)));
    } else if (gc->executeColPU) {
        boosterInUse = true;
        const int re = std::max(0, ren - 2);
        const int co = b->col;
        hSelectSize = 0;
        vSelectSize = 10;
        resetSelection();
        engine::GameObject* hammerPart = spawnBoosterEffect(hammer, re, co);
        play(&shell::SoundControl::hammerPU);
        hammerAcumulator = 0;
        startRoutine(executeHammerPUCoroutine(re, co, engine::Handle<engine::GameObject>(hammerPart)));
    } else if (gc->executeAreaPU) {
        useAreaBooster(*b);
    } else if (gc->executeColorPU) {
        useColourBooster(*b);
    }
}

// The air drier: two seconds of blowing, then the pillow opens (a matcher turns and opens
// with its partners once all match; a manual laser charges; generators and automatic
// lasers stay as they are).
engine::Routine TowerControll::executeBlockPUCoroutine(engine::Handle<Block> target) {
    if (Block* b = target.get()) {
        spawnBoosterEffect(shovel, b->ren, b->col);
        b->setSafeAction();
    }
    co_await engine::waitSeconds(1.0);
    co_await engine::waitSeconds(1.0);
    Block* b = target.get();
    if (b != nullptr) {
        spawnBoosterEffect(particleBlockHit, b->ren, b->col);
        play(&shell::SoundControl::pinCushionPop);
        using WC = obstacles::WinCondition;
        if (has(*b, WC::ballonGenerator) || has(*b, WC::voodieBallonGenerator) || has(*b, WC::iceGenerator) ||
            has(*b, WC::laserAuto)) {
            // Left as they are: nothing opens.
        } else if (has(*b, WC::matcher)) {
            obstacleOf(*b)->match();
            obstacles::TowerObstacles* o = obstacles();
            if (o != nullptr && o->checkMatch()) {
                // The matchers join the chain once each, the tapped one included.
                if (!inSelection(b)) selectedBlocks.emplace_back(b);
                fireBoosterChain();
            }
        } else if (has(*b, WC::laserManual)) {
            obstacleOf(*b)->laserCharge(1);
            std::erase_if(selectedBlocks, [b](const engine::Handle<Block>& h) { return h.get() == b; });
            fireManualLasers();
            fireBoosterChain();
        } else {
            fireBoosterChain();
        }
    }
    resetSelection();
    finishPowerUp(static_cast<int>(InLevelBooster::Block));
    boosterInUse = false;
}

// One pillow in the way of a plane or a hammer: a manual laser is charged (then the full
// lasers fire, or with `fireLasers` false are counted without a shot); any other pillow
// joins the step's chain or fires the power-up it carries.
void TowerControll::hitInPass(Block& b, bool fireLasers) {
    b.setSafeAction();
    if (!has(b, obstacles::WinCondition::laserManual)) {
        addBlockPowerUp(&b);
        return;
    }
    obstacleOf(b)->laserCharge(1);
    if (fireLasers) fireManualLasers();
    else safeFireManualLasers();
}

// The plane: one column a step, round the ring to the right from the tapped pillow,
// opening each pillow it passes.
engine::Routine TowerControll::executePlanePUCoroutine(int re, int co, int oriCo,
                                                       engine::Handle<engine::GameObject> planePart) {
    const int last = leftBlock(oriCo);
    // At most one visit per column, whatever happens to the tower meanwhile.
    for (int visits = 0; visits < std::max(1, col); ++visits) {
        resetSelection();
        if (Block* b = blockAt(re, co)) {
            hitInPass(*b, false);  // the plane counts a full manual laser without a shot
            if (co % 3 == 0) spawnBoosterEffect(powHitBlock, re, co);
        }
        silence = true;
        fireBoosterChain();
        const int next = rightBlock(co);
        if (engine::GameObject* p = planePart.get()) {
            if (const Block* to = blockAt(re, next)) {
                engine::Tween::move(p->transform(), jumpPointOf(*to), 0.1f).setEase(engine::Ease::Linear);
            }
        }
        co_await engine::waitSeconds(0.1);
        if (co == last) break;
        co = next;
    }
    resetSelection();
    finishPowerUp(static_cast<int>(InLevelBooster::Row));
    destroyPlane(planePart.get());
    boosterInUse = false;
}

// The hammer: from the row below the spare row down its column, one pillow a blow; a
// static pillow is passed quickly and slows the later blows.
engine::Routine TowerControll::executeHammerPUCoroutine(int re, int co, engine::Handle<engine::GameObject> hammerPart) {
    for (int rows = 0; rows < std::max(1, ren); ++rows) {
        resetSelection();
        Block* b = blockAt(re, co);
        if (b != nullptr) hitInPass(*b, true);
        engine::GameObject* h = hammerPart.get();
        const float height = b != nullptr ? jumpPointOf(*b).y : 0.0f;
        if (b != nullptr && b->staticBlock) {
            ++hammerAcumulator;
            if (h != nullptr) engine::Tween::moveY(h->transform(), height, 0.1f).setEase(engine::Ease::InQuart);
            co_await engine::waitSeconds(0.1);
        } else {
            if (h != nullptr) engine::Tween::moveY(h->transform(), height, 0.4f).setEase(engine::Ease::InQuart);
            if (b != nullptr) spawnBoosterEffect(powHitBlock2, re, co);
            fireBoosterChain();
            co_await engine::waitSeconds(0.4 + 0.05 * hammerAcumulator);
        }
        if (re < 1) break;
        re = downBlock(re);
    }
    resetSelection();
    finishPowerUp(static_cast<int>(InLevelBooster::Column));
    destroyParticle(hammerPart.get());
    boosterInUse = false;
}

// The TNT: at once, an explosion of radius 3 around the pillow, opened a second later.
void TowerControll::useAreaBooster(Block& b) {
    b.setSafeAction();
    resetSelection();
    forceFirePowerUp(b.ren, b.col, 7, b.originalColor);
    fireManualLasers();
    // The delayed chain spends its move a second from now: it is given back with it.
    if (!selectedBlocks.empty()) {
        if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("moves", -1);
    }
    fireActualChainDelayed(7);
    finishPowerUp(static_cast<int>(InLevelBooster::Area));
}

// The megaphone: at once, every pillow of the tapped pillow's colour, opened a second
// later. On a matcher it also turns it, on a manual laser it also charges it and fires the
// lasers; on an automatic laser it does nothing and stays armed.
void TowerControll::useColourBooster(Block& b) {
    using WC = obstacles::WinCondition;
    b.setSafeAction();
    if (has(b, WC::laserAuto)) return;
    auto leaveSelection = [this, &b] {
        std::erase_if(selectedBlocks, [&b](const engine::Handle<Block>& h) { return h.get() == &b; });
    };
    if (has(b, WC::matcher)) {
        leaveSelection();
        obstacleOf(b)->match();
    } else if (has(b, WC::laserManual)) {
        leaveSelection();
        obstacleOf(b)->laserCharge(1);
        fireManualLasers();
        fireBoosterChain();
        resetSelection();  // what the lasers opened is not opened again
    }
    // The colour stage marks the pillow's colour at once and opens it a second later; its
    // chain's move is given back now, when it has something to open.
    lastSelectedBlock = &b;
    fireActualChainDelayed(8);
    if (!selectedBlocks.empty()) {
        if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("moves", -1);
    }
    finishPowerUp(static_cast<int>(InLevelBooster::Colour));
}

void TowerControll::finishPowerUp(int booster) {
    game::GameControll* gc = game::runningController();
    if (gc == nullptr || booster < 0 || booster >= 5) return;
    const powerups::InLevelBoosterInfo& info = powerups::inLevelBoosters()[static_cast<std::size_t>(booster)];
    hud::GameHuds* huds = game::runningHuds();
    if (huds != nullptr) huds->setBoosterArmedLook(booster, false);
    characters::TigerControl* tiger = huds != nullptr ? huds->tigerControl.get() : nullptr;
    if (tiger == nullptr) {
        if (game::CameraControll* rig = game::runningCameraRig()) tiger = rig->tigerControl.get();
    }
    if (tiger != nullptr) tiger->playIdle();
    gc->*info.armed = false;

    std::string name = info.analyticsName;
    if (gc->maxLevel == gc->*info.freeLevel || gc->*info.unlimited) {
        powerups::ItemsByTime::registerTimeForItem(info.stockKey, 0);
        gc->*info.unlimited = false;
        name += "_UNLIMITED";
    } else {
        int& counter = gc->*info.counter;
        if (counter < 1) {
            // Arming refuses an empty count: the stock stays at 0 rather than going below.
            engine::Log::warning(std::string("Boosters: ") + info.analyticsName + " used with a count of " +
                                 std::to_string(counter) + ", the stock stays at 0");
            counter = 0;
        } else {
            --counter;
        }
        engine::prefs().setInt(info.stockKey, counter);
    }
    gc->GA_powerUpUsed(name);
    // The TNT's blast shakes the view right after its report.
    if (info.booster == powerups::InLevelBooster::Area) {
        if (game::CameraControll* rig = game::runningCameraRig()) rig->shakeCameraPosition(0.01f);
    }
    game::DataBase* db = game::runningLevelData();
    ++achivementPUCounter;
    if (achivementPUCounter > 3 && db != nullptr) db->achivementFourPowerUps();
    if (db != nullptr) (db->*info.achievement)();
}

}  // namespace board
