// The character's start and its path: the path mover on the model walks the waypoints,
// and each waypoint event decides whether the character stands, where it now is, and
// whether a spider webs the pillow below.
#include "characters/npc.h"

#include <cmath>

#include "board/block.h"
#include "characters/level_links.h"
#include "engine/anim/animator.h"
#include "engine/anim/path_mover.h"
#include "engine/anim/waypoint_path.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace characters {

using Tower = board::TowerControll;

// --- Parts of the character ------------------------------------------------------------

engine::Animator* NPC::animator() const {
    engine::GameObject* m = npcModel.get();
    return m != nullptr ? m->getComponent<engine::Animator>() : nullptr;
}

engine::PathMover* NPC::mover() const {
    engine::GameObject* m = npcModel.get();
    return m != nullptr ? m->getComponent<engine::PathMover>() : nullptr;
}

engine::Collider* NPC::hitCollider() const {
    engine::GameObject* m = npcModel.get();
    return m != nullptr ? m->getComponent<engine::Collider>() : nullptr;
}

engine::AudioSource* NPC::loopSource() const { return gameObject().getComponent<engine::AudioSource>(); }

bool NPC::takesColliderHits() const {
    if (leftPlay()) return false;
    // A model without a collider still counts as hittable; only a collider that is switched off
    // shields the character.
    const engine::Collider* c = hitCollider();
    return c == nullptr || c->enabled();
}

float NPC::modelHeight() const {
    engine::GameObject* m = npcModel.get();
    return m != nullptr ? m->transform().position().y : transform().position().y;
}

Tower* NPC::tower() const { return links::tower(); }

// Gives null for a null node, a node without a parent and a parent that carries no block, so
// callers test only the result.
board::Block* NPC::pillowOf(const engine::GameObject* node) {
    if (node == nullptr) return nullptr;
    engine::Transform* parent = node->transform().parent();
    return parent != nullptr ? parent->gameObject().getComponent<board::Block>() : nullptr;
}

void NPC::lookAtPillow(const board::Block& pillow) {
    engine::GameObject* m = npcModel.get();
    if (m == nullptr) return;
    // The pillow's pivot stands on the tower's axis: the figure faces the tower, kept
    // upright by looking at the pivot at its own height.
    engine::Vec3 target = pillow.transform().position();
    const engine::Vec3 at = m->transform().position();
    target.y = at.y;
    // With the model on the axis the two points coincide and there is no direction to look in, so
    // the turn is kept as it is.
    if (glm::length(target - at) > 1e-5f) m->transform().lookAt(target);
}

void NPC::setColliderOn(bool on) {
    if (engine::Collider* c = hitCollider()) c->setEnabled(on);
}

// --- First activation ------------------------------------------------------------------

void NPC::start() {
    // 1. The level's base speed (the same for every level file).
    if (game::DataBase* db = game::runningLevelData()) {
        const double base = db->getDataForLevelDefend("npcBaseSpeed");
        // NaN fails the first comparison and infinity the second, so neither can reach the path
        // mover as a speed.
        if (base > 0.0 && std::isfinite(base)) {
            speed = static_cast<float>(base);
        } else {
            engine::Log::warning("NPC: the level gives no base speed, " + gameObject().name() + " keeps " +
                                 std::to_string(speed));
        }
    }
    // 2. The rules, and speeds and loop sound by rules and kind.
    if (const Tower* t = tower()) {
        // The tower's rules win over the controller's; with neither present the field keeps its
        // default, Defend.
        typeGameplay = t->gameplayType();
    } else if (const game::GameControll* gc = game::runningController()) {
        typeGameplay = static_cast<int>(gc->typeGameplay);
    }
    const engine::Animator* a = animator();
    // Read before setSpeed writes the animator, so that outside Conquer the kinds without a case
    // of their own keep the playback speed they came with.
    const float unchanged = a != nullptr ? a->speed : 1.0f;
    const bool conquer = typeGameplay == Tower::Conquer;
    if (!conquer) {
        switch (typeNpc) {
            // The factor applies to the base speed just read: from a base of 3, a fauno moves at
            // 3.6 here and at 4.5 under Conquer.
            case fauno: setSpeed(speed * 1.2f, 1.0f); break;
            case spider: setSpeed(speed * 1.2f, 1.5f); break;
            default: setSpeed(speed, unchanged); break;
        }
    } else {
        switch (typeNpc) {
            case fauno: setSpeed(speed * 1.5f, 2.0f); break;
            case spider: setSpeed(speed * 1.2f, 1.5f); break;
            default: setSpeed(speed, 1.5f); break;
        }
        startRoutine(triggerIdle2());
    }
    // Only the clip is chosen here; setAnimation and forceStand play, stop and pause it later.
    if (engine::AudioSource* loop = loopSource()) loop->setClip(engine::AudioClip(conquer ? walkSound : scaleSound));
    // 3. A path the template brought.
    if (!walkPath.empty()) {
        // newWalkPath takes its argument by reference and assigns it to walkPath, so a copy keeps
        // the source apart from the member being replaced.
        const auto path = walkPath;
        newWalkPath(path);
    }
    // 4.
    startRoutine(addCollider());
    startRoutine(resetPositionCoroutine());
    startRoutine(waitToMoveTailCoroutine());
}

// The path mover is not told here: it takes `speed` at the next moveOnPath, while the animator
// changes at once.
void NPC::setSpeed(float movementSpeed, float animationSpeed) {
    speed = movementSpeed;
    if (engine::Animator* a = animator()) a->speed = animationSpeed;
}

// --- Path ------------------------------------------------------------------------------

void NPC::newWalkPath(const std::vector<engine::Handle<engine::GameObject>>& newPath) {
    // Must run before walkPath is replaced, because it counts the events by the old path's length.
    // Going from 6 nodes to 4 in the other order would leave the listeners of events 4 and 5 in
    // place.
    cleanOldPath();
    walkPath = newPath;
    walkPathIndex = 0;
    // Stays null when there is no waypoint object, and the mover is then given no path.
    engine::WaypointPath* container = nullptr;
    if (engine::GameObject* w = wayPoint.get()) {
        container = w->getComponent<engine::WaypointPath>();
        if (container == nullptr) container = &w->addComponent<engine::WaypointPath>();
        std::vector<engine::GameObject*> points;
        points.reserve(walkPath.size());
        // A dead handle goes in as null instead of being skipped, so waypoint i stays node i of
        // walkPath.
        for (const auto& h : walkPath) points.push_back(h.get());
        container->setWaypoints(points);
    }
    engine::PathMover* m = mover();
    if (m == nullptr) return;
    m->setPath(container);
    setPathEvents();
    // The mover is left at rest: a new path does not set the character walking until moveOnPath is
    // called.
    m->stop();
    m->resetToStart();
}

void NPC::cleanOldPath() {
    engine::PathMover* m = mover();
    if (m == nullptr) return;
    for (int i = 0; i < static_cast<int>(walkPath.size()); ++i) m->events(i).removeAllListeners();
}

void NPC::setPathEvents() {
    engine::PathMover* m = mover();
    if (m == nullptr) return;
    // The listeners hold a handle and not `this`, so an event that fires after the character is
    // gone finds null and does nothing.
    const engine::Handle<NPC> self(this);
    for (int i = 0; i < static_cast<int>(walkPath.size()); ++i) {
        m->events(i).addListener([self, i] {
            if (NPC* n = self.get()) n->reachPathPosition(i);
        });
    }
}

void NPC::moveOnPath() {
    // 1. Not while its collider is off (just hit, or just made) or while carried.
    const engine::Collider* c = hitCollider();
    // A missing collider does not hold the character back, only a disabled one does.
    if ((c != nullptr && !c->enabled()) || isCaptured()) return;
    // 2. A climber whose path starts and ends on its own open pillow has nowhere to go.
    if (typeGameplay == Tower::Conquer && !walkPath.empty() && walkPathIndex < static_cast<int>(walkPath.size())) {
        const board::Block* here = pillowOf(walkPath[static_cast<std::size_t>(walkPathIndex)].get());
        // Front and back are also equal on a path of a single node, so that case ends in killNPC
        // too when the pillow is open.
        if (here != nullptr && here->open && walkPath.front() == walkPath.back()) {
            killNPC();
            return;
        }
    }
    // 3.
    engine::PathMover* m = mover();
    if (m == nullptr) return;
    // Handed over on each start, so a setSpeed call made while the character stood takes effect
    // now.
    m->speed = speed;
    m->startMove();
    setAnimation();
}

void NPC::pauseMovement() {
    if (engine::PathMover* m = mover()) m->stop();
}

bool NPC::isCaptured() const {
    const board::Block* b = actualBlock.get();
    // The pillow has to name this very object; standing on a pillow that carries another character
    // does not count.
    return b != nullptr && b->capturedNPC.get() == &gameObject();
}

void NPC::reachPathPosition(int /*pathPos*/) {
    // An empty path gives -1. With 5 nodes `last` is 4, and once the index has reached 4 further
    // events are ignored, which also keeps the read of the next node below in range.
    const int last = static_cast<int>(walkPath.size()) - 1;
    // 1.
    if (walkPath.empty() || walkPathIndex >= last) return;
    engine::GameObject* model = npcModel.get();
    const engine::GameObject* node = walkPath[static_cast<std::size_t>(walkPathIndex)].get();
    const engine::GameObject* next = walkPath[static_cast<std::size_t>(walkPathIndex) + 1].get();
    // 2. Not yet past the node it stood at: only the late stand.
    bool nearerNext = false;
    if (model != nullptr && node != nullptr && next != nullptr) {
        const engine::Vec3 at = model->transform().position();
        nearerNext = glm::length(at - next->transform().position()) < glm::length(at - node->transform().position());
    }
    if (nearerNext) {
        // 3.
        if (secondBlockPatch) {
            // Cleared before standing so that it causes one stop only. The index is not advanced,
            // so the step is still to be counted by a later event.
            secondBlockPatch = false;
            forceStand();
            return;
        }
        // 4.
        ++walkPathIndex;
        board::Block* p = pillowOf(walkPath[static_cast<std::size_t>(walkPathIndex)].get());
        if (p != nullptr && typeGameplay == Tower::Defend && p->col != col) lookAtPillow(*p);
        Tower* t = tower();
        // Without a tower this is 0, and for pillows of row 0 and up both row tests below fail: no
        // stand and no top flag. With 10 rows, arriving on row 8 stands, while row 9 walks on and
        // sets reachTopFlag.
        const int rows = t != nullptr ? t->getRen() : 0;
        if (p != nullptr) {
            // 5. One pillow per step below the top row; on the top row it walks on.
            if ((p->ren != ren || p->col != col) && p->ren < rows - 1) forceStand();
            // 6.
            ren = p->ren;
            // Row and column are overwritten only after the stand test has compared them with the
            // new pillow; earlier, each arrival would look like no change.
            col = p->col;
            actualBlock = p;
            if (p->ren + 1 == rows) reachTopFlag = true;
        }
        // 7. A spider webs the pillow it leaves below, when that one is ready for it.
        if (typeNpc == spider && ren > 0 && t != nullptr) {
            // `ren` is already the row arrived at, so reaching row 3 webs row 2 of the same
            // column. The test for a row above 0 keeps the lookup from asking for row -1.
            if (board::Block* below = t->blockAt(ren - 1, col); below != nullptr && below->webReady) {
                below->fireWeb(webMaterial, webParticle);
            }
        }
        // 8.
        if (walkPathIndex >= last - 1) {
            // The combo starts from the last node but one: with 5 nodes, at index 3 and again at
            // 4. The path is shut down only at the very last node, and only for a winner.
            if (winner && walkPathIndex >= last) disablePath();
            startRoutine(triggerCombo());
        }
    }
    // 9.
    if (secondBlockPatch) {
        // Reached with the flag set when the event came before the next node was nearer; the
        // passed case has already returned above.
        secondBlockPatch = false;
        forceStand();
    }
}

void NPC::updateToNearestBlock() {
    Tower* t = tower();
    const engine::GameObject* from = spawnPoint.get();
    if (t == nullptr || from == nullptr) return;
    // Measures from the spawn point to the pillow's mesh, or to its pivot when it has no mesh.
    auto meshDistance = [&](const board::Block* b) {
        const engine::GameObject* mesh = b->blockMesh.get();
        const engine::Vec3 at = mesh != nullptr ? mesh->transform().position() : b->transform().position();
        return glm::length(from->transform().position() - at);
    };
    const board::Block* here = t->blockAt(ren, col);
    // A missing own pillow gives 0, which is never greater than another distance, so row and
    // column then stay.
    const float d1 = here != nullptr ? meshDistance(here) : 0.0f;
    if (walkPathIndex + 1 >= static_cast<int>(walkPath.size())) return;
    const board::Block* next = pillowOf(walkPath[static_cast<std::size_t>(walkPathIndex) + 1].get());
    // At 1.4 from its own pillow and 0.9 from the next, the character is counted on the next one.
    if (next != nullptr && d1 > meshDistance(next)) {
        ren = next->ren;
        col = next->col;
    }
}

void NPC::resetNPCPosition() {
    Tower* t = tower();
    board::Block* p = t != nullptr ? t->blockAt(ren, col) : nullptr;
    if (p == nullptr) {
        engine::Log::warning("NPC: no pillow at " + std::to_string(ren) + "," + std::to_string(col) + " to put " +
                             gameObject().name() + " back on");
        return;
    }
    actualBlock = p;
    if (engine::GameObject* m = npcModel.get()) {
        // The spawn point rides on the model, so the model has to be placed before
        // updateToNearestBlock measures from it.
        if (engine::GameObject* w = p->walkPoint.get()) m->transform().setPosition(w->transform().position());
        lookAtPillow(*p);
    }
    // Looks one node ahead on the old path, so it has to run before newWalkPath replaces that path
    // and sets the index to 0. It may change the row and column the search below starts from.
    updateToNearestBlock();
    // `t` needs no test here: a pillow was found, and that takes a tower.
    t->npcChar = &gameObject();
    newWalkPath(t->findInvaderPath(ren, col));
    moveOnPath();
}

board::Block* NPC::getFinalPathElementPos() const {
    if (walkPath.empty()) return nullptr;
    return pillowOf(walkPath.back().get());
}

void NPC::disablePath() {
    if (engine::GameObject* w = wayPoint.get()) w->setActive(false);
    if (engine::PathMover* m = mover()) m->stop();
}

}  // namespace characters
