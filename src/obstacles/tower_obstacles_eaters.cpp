// The two obstacles that change the board itself: the block eater, a worm whose head
// eats one neighbouring pillow a move and leaves a trail of static pillows, and the block
// generator, which repaints pillows around it in its colour on every third hit.
#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/block_eater.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "obstacles/tower_obstacles.h"

namespace obstacles {

using board::Block;

namespace {

// Eaters are placed by the visible mesh, which can stand apart from the pillow's own transform;
// that one serves when there is no mesh. The reference is valid only as long as the pillow lives.
const engine::Transform& meshPose(const Block& b) {
    const engine::GameObject* mesh = b.blockMesh.get();
    return mesh != nullptr ? mesh->transform() : b.transform();
}

// Piece 1 and unknown numbers give body A, so there is always a template to load.
const char* bodyTemplate(int piece) {
    switch (piece) {
        case 2: return "Conditions/BlockEaterBodyB";
        case 3: return "Conditions/BlockEaterBodyC";
        case 4: return "Conditions/BlockEaterBodyD";
        default: return "Conditions/BlockEaterBodyA";
    }
}

}  // namespace

// --- Block eater -----------------------------------------------------------------------------

void TowerObstacles::addBlockEater(board::TowerControll& tower, int ro, int co, engine::GameObject* head,
                                   int /*oldDir*/) {
    // Without a head this places a new eater on the cell. With one it moves that head here and
    // leaves a body piece where it stood. The caller must have taken a moved head out of
    // blockEaterList first, as it is added again below.
    Block* b = tower.blockAt(ro, co);
    if (b == nullptr || b == tower.placeholder()) {
        engine::Log::warning("TowerObstacles: a block eater finds no pillow in " + std::to_string(ro) + "," +
                             std::to_string(co));
        return;
    }
    const engine::Transform& pose = meshPose(*b);
    if (head == nullptr) {
        head = engine::Prefabs::instantiate("Conditions/BlockEater", pose.position(), pose.rotation());
        if (head == nullptr) return;
    } else if (auto* eater = head->getComponent<board::BlockEater>()) {
        const char* name = bodyTemplate(eater->chooseNextPiece());
        engine::Transform& from = head->transform();
        // The piece is built from the head's transform, so this must come before the head is
        // moved.
        if (engine::GameObject* piece = engine::Prefabs::instantiate(name, from.position(), from.rotation())) {
            if (auto* body = piece->getComponent<board::BlockEater>()) {
                body->isHead = false;
                body->changedirection(eater->dir);
                // The head still carries its old cell here, which is where the piece belongs; its
                // direction is already the new one, set by blockToEat.
                body->ren = eater->ren;
                body->col = eater->col;
            }
            blockEaterBodyList.emplace_back(piece);
        }
        from.setPosition(pose.position());
        from.setRotation(pose.rotation());
        tower.playSound({board::SoundRoute::Direct, "snakeEatBlock"});
    }
    if (auto* eater = head->getComponent<board::BlockEater>()) {
        eater->ren = ro;
        eater->col = co;
    }
    blockEaterList.emplace_back(head);
    // Crawling back over the trail takes up the piece lying there.
    for (std::size_t i = 0; i < blockEaterBodyList.size(); ++i) {
        engine::GameObject* piece = blockEaterBodyList[i].get();
        const auto* body = piece != nullptr ? piece->getComponent<board::BlockEater>() : nullptr;
        // The piece laid just above carries the cell the head came from, so it does not match the
        // cell the head has entered.
        if (body == nullptr || body->ren != ro || body->col != co) continue;
        // The entry goes before the object is destroyed, so the list keeps no handle to a dead
        // piece. The loop must end after this, as the later entries have shifted.
        blockEaterBodyList.erase(blockEaterBodyList.begin() + static_cast<std::ptrdiff_t>(i));
        engine::GameObject::destroy(piece);
        engine::Log::info("DESTROY");
        break;
    }
}

void TowerObstacles::blockEaterEat() {
    board::TowerControll* t = tower();
    if (t == nullptr || blockEaterList.empty()) return;
    // A head that eats leaves its place and joins the end: walking from the end down
    // reaches every head of the move once, the later ones first.
    for (std::size_t i = blockEaterList.size(); i-- > 0;) {
        // With heads A and B, B eats first and is put back at the end, then A does the same,
        // leaving B, A. Erasing at i does not move the entries below it, so the index stays right.
        engine::GameObject* head = blockEaterList[i].get();
        auto* eater = head != nullptr ? head->getComponent<board::BlockEater>() : nullptr;
        if (eater == nullptr) continue;
        Block* food = blockToEat(*eater);
        // A head with nothing around it keeps its place in the list and tries again on the next
        // call.
        if (food == nullptr) continue;
        blockEaterList.erase(blockEaterList.begin() + static_cast<std::ptrdiff_t>(i));
        food->spawnEatParticles();
        // The eaten pillow is not removed but made static, which forms the trail. Such pillows are
        // what blockToEat falls back on when no fresh food is near.
        food->setStatic(false, false, true);
        addBlockEater(*t, food->ren, food->col, head, 0);
    }
}

// Picks the neighbour to move to and turns the head towards it. Fresh food is taken at once; a
// static pillow is used only when the whole round finds none. Null means the head is boxed in and
// its direction was not changed.
Block* TowerObstacles::blockToEat(board::BlockEater& head) {
    board::TowerControll* t = tower();
    if (t == nullptr) return nullptr;
    // The random start keeps the worm from preferring one side. The upper bound is excluded, so a
    // start of 3 tries down, left, up, right.
    const int firstDir = engine::Random::range(0, 4);
    // The old direction must be saved before changedirection overwrites it.
    head.backupDir();
    const int r = head.ren;
    const int c = head.col;
    Block* fallback = nullptr;
    for (int i = 0; i < 4; ++i) {
        const int d = (firstDir + i) % 4;
        Block* n = nullptr;
        switch (d) {
            case 0: n = t->blockAt(r, t->leftBlock(c)); break;
            case 1: n = t->blockAt(t->upBlock(r), c); break;
            case 2: n = t->blockAt(r, t->rightBlock(c)); break;
            default: n = t->blockAt(t->downBlock(r), c); break;
        }
        if (n == nullptr || n == t->placeholder()) continue;
        if (isValidFood(n)) {
            head.changedirection(d);
            return n;
        }
        if (n->staticBlock) {
            head.changedirection(d);
            // A later static neighbour replaces an earlier one, and the direction is set along
            // with it, so the head faces the pillow that is returned.
            fallback = n;
        }
    }
    return fallback;
}

bool TowerObstacles::isValidFood(const Block* b) const {
    const board::TowerControll* t = tower();
    if (b == nullptr || (t != nullptr && b == t->placeholder())) return false;
    // Row 0 and rows above 8 are not eaten, whatever the tower's height. The static pillows of the
    // trail are accepted in blockToEat without this test.
    return b->ren >= 1 && b->ren <= 8 && b->isValidForBlockGenerator();
}

// --- Block generator -------------------------------------------------------------------------

void TowerObstacles::blockGeneratorStartSpawning(int ro, int co, int color) {
    // The two settings may be given in either order. The upper bound of the draw is excluded,
    // hence the added one: 2 and 4 give 2, 3 or 4 pillows.
    const int low = std::min(blockGeneratorSpawnMin, blockGeneratorSpawnMax);
    const int high = std::max(blockGeneratorSpawnMin, blockGeneratorSpawnMax);
    spawnBlockGenerator(ro, co, color, engine::Random::range(low, high + 1));
}

// Draws random cells around the generator and replaces suitable pillows until spawnNumber is used
// up. It stops early when no cell in reach can be repainted. A number of 0 or less does nothing.
void TowerObstacles::spawnBlockGenerator(int ro, int co, int color, int spawnNumber) {
    board::TowerControll* t = tower();
    const int reach = blockGeneratorRadious;
    // These limits keep the column remainder from dividing by zero, top from going below 0 and the
    // random ranges from being empty.
    if (t == nullptr || t->getCol() < 1 || t->getRen() < 2 || reach < 1) return;
    const int top = t->getRen() - 2;
    auto target = [&](int a, int b, int& r, int& c) {
        // Negative offsets go to higher columns, the others to lower ones, and 0 counts as 1. With
        // a reach of 2, the offsets -2, -1, 0, 1 give +2, +1, -1, -1.
        c = b < 0 ? co + (-b) : co - std::max(1, b);
        c = ((c % t->getCol()) + t->getCol()) % t->getCol();
        // Columns wrap around the tower, but rows are clamped between 0 and top, so the highest
        // row is left alone. At row 0 a downward offset therefore ends on the generator's own row.
        r = a < 0 ? std::max(0, ro + a) : std::min(top, ro + std::max(1, a));
    };
    auto qualifies = [&](int r, int c) {
        const Block* b = t->blockAt(r, c);
        return b != nullptr && b != t->placeholder() && b->isValidForBlockGenerator();
    };
    // Any cell within reach that a draw could still repaint.
    auto anyInReach = [&] {
        // Runs through the same offsets the draw uses and the same target, so a false answer
        // proves that no further draw can succeed.
        for (int a = -reach; a < reach; ++a) {
            for (int b = -reach; b < reach; ++b) {
                int r = 0;
                int c = 0;
                target(a, b, r, c);
                if (qualifies(r, c)) return true;
            }
        }
        return false;
    };
    // The number of offset pairs, 16 for a reach of 2. After that many misses in a row a full scan
    // is worth its cost.
    const int checkAfter = (2 * reach) * (2 * reach);
    // A reach with a free cell is found with near certainty long before this.
    const int mostDraws = 1000 * checkAfter;
    tryBlocks = 0;
    for (int draw = 0; spawnNumber > 0; ++draw) {
        if (draw >= mostDraws) {
            engine::Log::warning("TowerObstacles: the block generator gives up after " + std::to_string(draw) +
                                 " draws, " + std::to_string(spawnNumber) + " pillows not repainted");
            return;
        }
        int r = 0;
        int c = 0;
        target(engine::Random::range(-reach, reach), engine::Random::range(-reach, reach), r, c);
        if (!qualifies(r, c)) {
            // Only misses in a row count, since a hit sets the counter back to 0. If the scan
            // finds a free cell, drawing simply goes on.
            if (++tryBlocks < checkAfter) continue;
            tryBlocks = 0;
            if (!anyInReach()) {
                engine::Log::warning("TowerObstacles: the block generator in " + std::to_string(ro) + "," +
                                     std::to_string(co) + " has no free pillow in reach, " +
                                     std::to_string(spawnNumber) + " pillows not repainted");
                return;
            }
            continue;
        }
        tryBlocks = 0;
        // The cell must be emptied before the new pillow is spawned in it; qualifies has just
        // shown that a real pillow is there.
        t->blockAt(r, c)->destroyBlock();
        if (Block* fresh = t->spawnBlock(r, c, color)) {
            t->spawnEffect({"particleOpenBchameleon"}, *fresh);
            t->playSound({board::SoundRoute::Direct, "swapSound"});
        }
        // Counted even when no new pillow could be made, so a failing spawn cannot keep the loop
        // going.
        --spawnNumber;
    }
}

}  // namespace obstacles
