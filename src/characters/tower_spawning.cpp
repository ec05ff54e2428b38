// Where characters come from: the waves on the bottom row, the timed spawn with its
// effect and the first wave's markers, the ironclad rule, the invaders dropped on the
// tower after a continue and the one an opened voodoo jail lets out.
#include <algorithm>
#include <numeric>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/character_templates.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/anim/path_mover.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "hud/navigator.h"

namespace board {
namespace {

// What ironcladRule decides for one spawn: the template index handed to spawnNewChar, which wraps
// it into range, and the hits the character can take.
struct Armour {
    int templateIndex;
    int hits;
};

// Every m-th character spawned in the level, from the first, is armoured (m = 1: all).
Armour ironcladRule(int spawned, int ironclad, int otherwise) {
    // With ironclad 3 the spawns numbered 1, 4 and 7 match. Ironclad 1 needs its own test because
    // any number % 1 is 0, never 1. The > 0 test must come first, or a value of 0 would divide by
    // zero. An armoured character takes template 0 whatever kind was asked for.
    if ((ironclad > 0 && spawned % ironclad == 1) || ironclad == 1) return {0, 2};
    return {otherwise, 1};
}

// Without a running controller this gives 0, the value that turns the armour rule off.
int ironclad() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr ? gc->ironclad : 0;
}

// Used only to word the warnings below.
std::string levelName() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr ? "level " + std::to_string(gc->level) : "the level";
}

}  // namespace

// --- One character -------------------------------------------------------------------

int TowerControll::spawnSlot(int idChar, unsigned generation) {
    // A slot number is only good for the list it was handed out for. If a new wave replaced the
    // list while a spawn was waiting, index 2 now belongs to another character, so the late one
    // gets a fresh slot at the end instead of overwriting it.
    if (generation == npcArrayGeneration_ && idChar >= 0 && idChar < static_cast<int>(NpcChars.size())) return idChar;
    engine::Log::info("TowerControll: the slot " + std::to_string(idChar) +
                      " of a spawn went with a replaced character list; the character is added at the end");
    NpcChars.emplace_back();
    return static_cast<int>(NpcChars.size()) - 1;
}

// Makes the character at once and enters it in NpcChars. The failure exits come before the list is
// touched, so a null result leaves the caller's slot as it was. An object already held in the slot
// is replaced there, not destroyed.
engine::GameObject* TowerControll::spawnNewChar(int idChar, int renNC, int colNC, int typeChar, int hits) {
    // 1. Template indices wrap round the templates there are.
    if (NpcCharsPrefabs.empty()) {
        engine::Log::warning("TowerControll: no character templates, no character spawned");
        return nullptr;
    }
    const int count = static_cast<int>(NpcCharsPrefabs.size());
    // The remainder keeps the sign of typeChar in C++, hence the added count: with 4 templates, -1
    // gives -1, then 3, and 5 gives 1, then 5, then 1.
    const std::string& name = NpcCharsPrefabs[static_cast<std::size_t>(((typeChar % count) + count) % count)];
    Block* p = blockAt(renNC, colNC);
    const engine::GameObject* walk = p != nullptr ? p->walkPoint.get() : nullptr;
    if (walk == nullptr) {
        engine::Log::warning("TowerControll: no pillow at " + std::to_string(renNC) + "," + std::to_string(colNC) +
                             " for a character");
        return nullptr;
    }
    // 2.
    const bool conquer = gameplayType() == Conquer;
    const engine::Quat turn = conquer ? engine::Quat(1, 0, 0, 0) : glm::inverse(p->transform().rotation());
    engine::GameObject* object = engine::Prefabs::instantiate(name, walk->transform().position(), turn);
    auto* npc = object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
    if (npc == nullptr) {
        engine::Log::warning("TowerControll: character template \"" + name + "\" makes no character");
        // The instance already exists in the scene, so it has to be destroyed here; no list entry
        // refers to it.
        if (object != nullptr) engine::GameObject::destroy(object);
        return nullptr;
    }
    // idChar is corrected along with the list, because it is stored as npcID further down and must
    // equal the index the character really has.
    if (idChar < 0 || idChar >= static_cast<int>(NpcChars.size())) {
        engine::Log::info("TowerControll: character slot " + std::to_string(idChar) + " is not in the list; added at the end");
        NpcChars.emplace_back();
        idChar = static_cast<int>(NpcChars.size()) - 1;
    }
    NpcChars[static_cast<std::size_t>(idChar)] = object;
    if (!conquer) {
        if (engine::GameObject* model = npc->npcModel.get()) {
            engine::Vec3 target = p->transform().position();
            // Taking the model's own height for the target keeps the look direction level, so the
            // figure turns towards the pillow without tilting.
            target.y = model->transform().position().y;
            model->transform().lookAt(target);
        }
        if (engine::PathMover* m = npc->mover()) m->lockRotation = engine::PathMover::LockX | engine::PathMover::LockY;
    }
    // 3.
    npc->ren = renNC;
    // The hint search starts from ren and col, so they must name the cell of the pillow the
    // character was placed on.
    npc->col = colNC;
    npc->npcID = idChar;
    npc->actualBlock = p;
    npc->hitPoints = hits;
    // 4. Two hits: the helmet on, or a larger figure without one.
    if (hits >= 2) {
        if (engine::GameObject* helmet = npc->ironCladPiece.get()) {
            helmet->setActive(true);
        } else if (engine::GameObject* model = npc->npcModel.get()) {
            model->transform().setLocalScale(engine::Vec3(1.3f));
        }
    }
    return object;
}

engine::RoutineHandle TowerControll::spawnNewCharCoroutine(int idChar, int renNC, int colNC, int tChar,
                                                           bool spawnFlag) {
    return startRoutine(spawnNewCharRoutine(idChar, renNC, colNC, tChar, spawnFlag));
}

// Picks the cell, shows the marker, effect and sound there, waits 0.3 seconds and then makes the
// character. A cell outside the grid ends the routine silently: the slot reserved for it stays
// empty and charCounter does not move.
engine::Routine TowerControll::spawnNewCharRoutine(int idChar, int renNC, int colNC, int tChar, bool spawnFlag) {
    // 1.
    if (blockGrid.rows() != ren || !blockGrid.inside(renNC, colNC)) co_return;
    // Read before the wait, so that spawnSlot can tell afterwards whether idChar still refers to
    // the same list.
    const unsigned generation = npcArrayGeneration_;
    // 2. Left past falling pillows, a row up after each full turn; after a full turn of
    // the row below the top the requested cell serves.
    int k = colNC;
    int l = renNC;
    auto falling = [this](int r, int c) {
        const Block* b = blockAt(r, c);
        return b == nullptr || b->isBussyFalling;
    };
    // Coming back to colNC marks a full turn of the row. With ren 8 and a start on row 0, rows 0
    // to 6 are tried; when row 6 is exhausted too, l returns to the requested row while k already
    // equals colNC. A missing pillow counts as falling, and a request on row ren - 1 is not
    // searched at all.
    while (falling(l, k) && l < ren - 1) {
        k = leftBlock(k);
        if (k != colNC) continue;
        if (l >= ren - 2) {
            engine::Log::info("TowerControll: every pillow up to the row below the top is falling; the character"
                              " spawns on " + std::to_string(renNC) + "," + std::to_string(colNC));
            l = renNC;
            break;
        }
        ++l;
    }
    // The effect uses the pillow found now, while spawnNewChar looks the cell up again after the
    // wait and so uses whatever pillow is there by then.
    Block* p = blockAt(l, k);
    const engine::GameObject* walk = p != nullptr ? p->walkPoint.get() : nullptr;
    const engine::Vec3 at = walk != nullptr ? walk->transform().position() : engine::Vec3(0, 0, 0);
    // 3. The first wave leaves markers on its spawn pillows.
    const game::GameControll* gc = game::runningController();
    // spawnCharsFloor lowers leftWaves before it starts the spawns, hence the + 1: with 3 waves,
    // the first one runs with leftWaves at 2. Single spawns pass spawnFlag false and leave no
    // marker.
    if (spawnFlag && gc != nullptr && gc->leftWaves + 1 == gc->waves && !vuvuzaDpawnPoint.empty() && p != nullptr) {
        if (engine::GameObject* marker = engine::Prefabs::instantiate(vuvuzaDpawnPoint, at, p->transform().rotation())) {
            vuvuzadSpawnPointsList.emplace_back(marker);
        }
    }
    // 4.
    if (effects::VFXControll* v = characters::links::effects()) {
        v->spawn("vuvuzaDpawn", at, engine::quatFromEuler(engine::Vec3(-90.0f, 0.0f, 0.0f)));
    }
    if (shell::SoundControl* s = characters::links::sound()) s->playClip(s->vuvuzaDpawn);
    // 5.
    co_await engine::waitSeconds(0.3);
    // 6.
    ++charCounter;
    // The number is taken after the wait, just before the character is made, so the armour follows
    // the order in which spawns finish their wait, not the order of slots.
    const Armour a = ironcladRule(charCounter, ironclad(), tChar);
    spawnNewChar(spawnSlot(idChar, generation), l, k, a.templateIndex, a.hits);
}

// The slot is reserved before the routine starts, so several calls in a row get different ones:
// with three entries in the list, the next two calls take 3 and 4. The idChar argument is ignored.
void TowerControll::spawnNewChar(int /*idChar*/, int renNC, int colNC, int tChar) {
    NpcChars.emplace_back();
    spawnNewCharCoroutine(static_cast<int>(NpcChars.size()) - 1, renNC, colNC, tChar, false);
}

// --- Waves -------------------------------------------------------------------------------

void TowerControll::spawnCharsFloor() {
    game::GameControll* gc = game::runningController();
    game::DataBase* db = game::runningLevelData();
    if (gc == nullptr) return;
    const bool spawners = db != nullptr && db->hasSpawners();
    // Listed spawner columns take precedence over the counts. Otherwise the division is whole: 10
    // characters in 3 waves make 3 per wave. The waves test also guards against dividing by zero.
    const int n = spawners ? static_cast<int>(db->charSpawners.size()) : (gc->waves >= 1 ? gc->numChars / gc->waves : 0);
    if (!spawners && gc->waves < 1) return;  // a level without characters
    if (n < 1) {
        engine::Log::warning("spawnCharsFloor: " + levelName() + " has " + std::to_string(gc->numChars) +
                             " characters in " + std::to_string(gc->waves) + " waves; no wave spawns");
        return;
    }
    const int templates = static_cast<int>(NpcCharsPrefabs.size());
    if (templates == 0) {
        engine::Log::warning("spawnCharsFloor: the level scene has no character templates; " + levelName() +
                             " starts no wave");
        return;
    }
    // Counted down only after the checks, so a refused call uses up no wave, and before the spawns
    // start, because the marker test and the first column below read the lowered value.
    --gc->leftWaves;
    // The old handles are dropped; the characters behind them are not destroyed. The generation
    // must rise before the new spawns start, since each routine remembers it for its own slot.
    NpcChars.assign(static_cast<std::size_t>(n), {});
    ++npcArrayGeneration_;
    if (spawners) {
        for (int i = 0; i < n; ++i) spawnNewCharCoroutine(i, 0, db->charSpawners[static_cast<std::size_t>(i)], i % templates, true);
    } else {
        // The first column moves one to the right per wave still to come; columns past the
        // last one are not wrapped: their spawn drops out.
        const int step = col / n;
        // With col 12 and n 3 the step is 4. Two waves still to come give columns 2, 6 and 10;
        // four give 4, 8 and 12, and 12 is outside the grid, so that spawn ends at once.
        int first = 0;
        const int turns = col > 0 ? std::max(0, gc->leftWaves) % col : 0;
        for (int i = 0; i < turns; ++i) first = rightBlock(first);
        for (int i = 0; i < n; ++i) spawnNewCharCoroutine(i, 0, first + i * step, i % templates, true);
    }
    createNeddlesCoroutine();
}

engine::RoutineHandle TowerControll::createNeddlesCoroutine() { return startRoutine(createNeddlesRoutine()); }

engine::Routine TowerControll::createNeddlesRoutine() {
    // Longer than the 0.3 seconds a spawn waits, so the wave's slots are filled before the list
    // goes to the navigator.
    co_await engine::waitSeconds(0.5);
    game::CameraControll* rig = game::runningCameraRig();
    if (hud::Navigator* nav = rig != nullptr ? rig->navControll.get() : nullptr) nav->createNeddles(NpcChars);
}

// --- After a continue ----------------------------------------------------------------

void TowerControll::spawnRandNPCs(int npcsNum, int heighLimit) {
    if (npcsNum < 1) return;
    // Each drawn pillow once: the cells of the rows allowed that carry nothing and are not fixed.
    const int top = std::min(std::max(0, ren - heighLimit - 2), ren - 2);
    // With ren 10 and heighLimit 3 the rows 0 to 5 are allowed. A limit larger than the tower
    // still leaves row 0, and a tower of one row gives top -1 and thus no cells.
    std::vector<std::pair<int, int>> free;
    for (int r = 0; r <= top; ++r) {
        for (int c = 0; c < col; ++c) {
            const Block* b = blockAt(r, c);
            if (b == nullptr || b == placeholder() || b->winConditionInstance.get() != nullptr ||
                b->powerUpInstance.get() != nullptr || b->staticBlock) {
                continue;
            }
            free.emplace_back(r, c);
        }
    }
    int placed = 0;
    while (placed < npcsNum && !free.empty()) {
        const int pick = engine::Random::range(0, static_cast<int>(free.size()));
        const auto [r, c] = free[static_cast<std::size_t>(pick)];
        // The last entry fills the gap and the list shrinks by one, so no cell is drawn twice. The
        // spawn routine may still move a character off its drawn cell if that pillow is falling.
        free[static_cast<std::size_t>(pick)] = free.back();
        free.pop_back();
        spawnNewChar(0, r, c, 1);
        ++placed;
    }
    if (placed < npcsNum) {
        engine::Log::warning("spawnRandNPCs: only " + std::to_string(placed) + " free pillows for " +
                             std::to_string(npcsNum) + " characters; the others are not placed");
    }
}

engine::RoutineHandle TowerControll::spawnRandNPCsDelayedCoroutine(int npcsNum, int heighLimit, float delay) {
    return startRoutine(spawnRandNPCsDelayedRoutine(npcsNum, heighLimit, delay));
}

engine::Routine TowerControll::spawnRandNPCsDelayedRoutine(int npcsNum, int heighLimit, float delay) {
    // A negative delay becomes 0, and so does one that is not finite, since an infinite wait would
    // never place anyone.
    co_await engine::waitSeconds(std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f);
    spawnRandNPCs(npcsNum, heighLimit);
}

// --- A voodoo jail -----------------------------------------------------------------------

void TowerControll::forceSpawnCharOnBlock(Block& b) {
    // The row and column are passed as well because the pillow may be gone or changed when the
    // routine needs them.
    startRoutine(spawnNewCharOnBlockCoroutine(engine::Handle<Block>(&b), b.life(), b.ren, b.col));
}

// Two waits of 0.3 seconds, the effect between them and the character after them, with the cell
// worked out anew each time. If the jail's pillow drops from row 4 to row 3 meanwhile, row 3 is
// used; if it is gone or its life differs, the cell given at the start serves.
engine::Routine TowerControll::spawnNewCharOnBlockCoroutine(engine::Handle<Block> b, int life, int row, int column) {
    // The jail's cell, as long as its pillow is still the jail's.
    auto cell = [&](int& r, int& c) {
        const Block* p = b.get();
        r = p != nullptr && p->life() == life ? p->ren : row;
        c = p != nullptr && p->life() == life ? p->col : column;
    };
    co_await engine::waitSeconds(0.3);
    int r = row;
    int c = column;
    cell(r, c);
    const Block* p = blockAt(r, c);
    const engine::GameObject* walk = p != nullptr ? p->walkPoint.get() : nullptr;
    if (walk != nullptr) {
        if (effects::VFXControll* v = characters::links::effects()) {
            v->spawn("vuvuzaDpawn", walk->transform().position(), engine::quatFromEuler(engine::Vec3(-90.0f, 0.0f, 0.0f)));
        }
    }
    if (shell::SoundControl* s = characters::links::sound()) s->playClip(s->vuvuzaDpawn);
    co_await engine::waitSeconds(0.3);
    // A lone empty slot is reused, so the newcomer does not stand behind a dead entry. Raising the
    // generation sends a spawn still waiting for the old slot 0 to the end of the list, where it
    // cannot overwrite this one.
    if (NpcChars.size() == 1 && NpcChars.front().get() == nullptr) {
        NpcChars.assign(1, {});  // a fresh one-slot list
        ++npcArrayGeneration_;
    } else {
        NpcChars.emplace_back();
    }
    ++charCounter;
    const Armour a = ironcladRule(charCounter, ironclad(), 1);
    cell(r, c);
    // There is no wait between adding the slot and this call, so the last index can be used
    // without spawnSlot.
    spawnNewChar(static_cast<int>(NpcChars.size()) - 1, r, c, a.templateIndex, a.hits);
}

// --- Climbers ------------------------------------------------------------------------------

int TowerControll::spawnCharsWall() {
    // Unlike the floor waves, climbers are made within this call, with one hit each; the armour
    // rule is not applied and charCounter does not advance.
    game::GameControll* gc = game::runningController();
    if (gc == nullptr) return 0;
    const int w = gc->waves >= 1 ? gc->numChars / gc->waves : 0;
    if (w < 1) {
        engine::Log::warning("spawnCharsWall: " + levelName() + " has " + std::to_string(gc->numChars) +
                             " climbers in " + std::to_string(gc->waves) + " waves; no climber spawns");
        return 0;
    }
    if (NpcCharsPrefabs.empty()) {
        engine::Log::warning("spawnCharsWall: the level scene has no character templates; " + levelName() +
                             " starts without climbers");
        return 0;
    }
    const int templates = static_cast<int>(NpcCharsPrefabs.size());
    --gc->leftWaves;
    NpcChars.assign(static_cast<std::size_t>(w), {});
    ++npcArrayGeneration_;
    const int step = col / w;
    int placed = 0;
    for (int i = 0; i < w; ++i) {
        // The first on the bottom row, each other one row above the ledge opened for it.
        const int row = i == 0 ? 0 : i + 1;
        // With col 12 and 3 climbers the cells are row 0 column 0, row 2 column 4 and row 3 column
        // 8, and the ledges opened are row 1 column 4 and row 2 column 8.
        const int column = i * step;
        // In a tower with ren 8, climber 6 would need row 7 and is refused. Its slot stays empty
        // and no ledge is opened for it.
        if (row >= ren - 1) {
            engine::Log::warning("spawnCharsWall: climber " + std::to_string(i) + " of " + levelName() +
                                 " would stand on row " + std::to_string(row) + ", at or above the spare row of a " +
                                 std::to_string(ren - 1) + "-row tower; it is not placed");
            continue;
        }
        if (spawnNewChar(i, row, column, i % templates, 1) != nullptr) ++placed;
        if (i >= 1) {
            if (Block* ledge = blockAt(i, column)) ledge->OpenClose();
        }
    }
    // Must come before the navigator call, because sorting moves characters to other slots and the
    // navigator should get the final order.
    sortCharsByReachHabilitys();
    game::CameraControll* rig = game::runningCameraRig();
    if (hud::Navigator* nav = rig != nullptr ? rig->navControll.get() : nullptr) nav->createNeddles(NpcChars);
    return placed;
}

void TowerControll::sortCharsByReachHabilitys() {
    // Kinds in the reverse order of the templates; a kind without a template after them.
    // The list keeps its length: the characters fill its first slots, the rest stay empty.
    const auto rank = [this](const characters::NPC& npc) {
        // With templates A, B, C the ranks are C 0, B 1, A 2, and 3 for any other kind.
        int r = 0;
        for (auto t = NpcCharsPrefabs.rbegin(); t != NpcCharsPrefabs.rend(); ++t, ++r) {
            if (characters::templateKind(*t) == npc.typeNpc) return r;
        }
        return r;
    };
    std::vector<characters::NPC*> present;
    for (const auto& h : NpcChars) {
        engine::GameObject* object = h.get();
        if (auto* npc = object != nullptr ? object->getComponent<characters::NPC>() : nullptr) present.push_back(npc);
    }
    // A stable sort keeps characters of one kind in their previous list order, which after
    // spawnCharsWall runs from the bottom row up.
    std::stable_sort(present.begin(), present.end(),
                     [&](const characters::NPC* a, const characters::NPC* b) { return rank(*a) < rank(*b); });
    for (std::size_t i = 0; i < NpcChars.size(); ++i) {
        if (i < present.size()) {
            NpcChars[i] = &present[i]->gameObject();
            // npcID has to follow the move, or it would still name the slot the character had
            // before.
            present[i]->npcID = static_cast<int>(i);
        } else {
            // Clears the leftover tail; a handle left here would list a character twice once the
            // others have moved forward.
            NpcChars[i].reset();
        }
    }
}

}  // namespace board
