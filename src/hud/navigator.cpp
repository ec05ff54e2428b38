/*
 * Makes the edge markers for a wave of characters and decides which of them show. createNeddles
 * fills neddleArray, and doInverseOclusionCulling then switches each marker by the pillow its
 * character stands on; update repeats that check once the rig has turned far enough. lateStart
 * reads the column count from the tower and starts fixNeddleCrash, which writes the sideways shift
 * the markers apply in their own update. placeColumns sets the two side columns the markers take
 * their place from. List slots can be empty, so the loops reach markers through neddleAt and skip
 * null.
 */
#include "hud/navigator.h"

#include <cmath>

#include "board/level_tower_builder.h"
#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/running_level.h"

namespace hud {
namespace {

// The markers stand this far in from the view's edges (share of the screen's width).
constexpr float kEdgeInset = 0.07f;
// Two markers of one row on one side: the later one moves this far inwards.
constexpr float kCrashShift = 0.3f;

// Prefers the running level's tower and falls back to a search by object name; null when neither
// yields one, which lateStart handles as zero columns.
board::TowerControll* runningTowerOrNamed() {
    if (board::TowerControll* t = game::runningTower()) return t;
    engine::GameObject* o = engine::GameObject::find("TowerControll");
    return o != nullptr ? o->getComponent<board::TowerControll>() : nullptr;
}

}  // namespace

// Null covers an index past the end, a slot without an object and an object without the component,
// so callers need one test.
Neddle* Navigator::neddleAt(std::size_t k) const {
    if (k >= neddleArray.size()) return nullptr;
    engine::GameObject* o = neddleArray[k].get();
    return o != nullptr ? o->getComponent<Neddle>() : nullptr;
}

float Navigator::rigAngle() const {
    // The navigator rides on the rig: its parent's turn about the vertical axis.
    const engine::Transform* rig = transform().parent();
    // Without a parent the angle stays 0, so update sees no turn.
    if (rig == nullptr) return 0.0f;
    const float y = rig->eulerAngles().y;
    // A NaN kept in lastAngle would make the comparison in update false from then on and stop the
    // checks; 0 stands in for it.
    return std::isfinite(y) ? engine::normalizeAngle(y) : 0.0f;
}

void Navigator::start() {
    engine::Screen::orientationChanged().add(this, &Navigator::onOrientation);
    placeColumns();
    startRoutine(lateStart());
}

engine::Routine Navigator::lateStart() {
    // After the tower's own far-side hiding has made its first pass (0.1 s).
    co_await engine::waitSeconds(0.11);
    const board::TowerControll* t = runningTowerOrNamed();
    cols = t != nullptr ? t->getCol() : 0;
    if (cols > 0) {
        // Integer division drops the fraction: 16 columns give 22 degrees, not 22.5.
        degreesUnit = static_cast<float>(360 / cols);
    } else {
        engine::Log::warning("Navigator: no tower columns, markers are checked on every turn");
    }
    // Taken before the first check so that update measures its next turn from here.
    lastAngle = rigAngle();
    startRoutine(fixNeddleCrash());
    doInverseOclusionCulling();
}

void Navigator::update() {
    // Until lateStart sets degreesUnit, and later if there are no columns, it is 0 and any turn
    // triggers a check. With 22 degrees, a turn from 10 to 30 does nothing and one to 33 runs the
    // check.
    if (std::fabs(lastAngle - rigAngle()) > degreesUnit) doInverseOclusionCulling();
}

void Navigator::lateUpdate() {
    // An orientation change just sets the flag; several within one frame lead to a single
    // placement here.
    if (!placeColumnsDue_) return;
    placeColumnsDue_ = false;
    placeColumns();
}

void Navigator::doInverseOclusionCulling() {
    ++checks;
    for (std::size_t k = 0; k < neddleArray.size(); ++k) {
        Neddle* marker = neddleAt(k);
        if (marker == nullptr) continue;
        const characters::NPC* npc = marker->npcToFollow.get();
        // A character on its way out (killed, or arrived in the crown) counts as on no pillow.
        const board::Block* pillow = npc != nullptr && !npc->leftPlay() ? npc->actualBlock.get() : nullptr;
        // No character, no pillow and a pillow in view all end in needleOff, so a marker shows
        // just for a hidden pillow.
        if (pillow != nullptr && pillow->isOcluded()) {
            marker->needleOn();
        } else {
            marker->needleOff();
        }
    }
    lastAngle = rigAngle();
}

void Navigator::createNeddles(const std::vector<engine::Handle<engine::GameObject>>& targetsToFollow) {
    // The earlier wave's markers would otherwise stay shown with nothing to switch them.
    for (std::size_t k = 0; k < neddleArray.size(); ++k) {
        if (Neddle* old = neddleAt(k)) old->needleOff();
    }
    // Sized to the whole wave with empty handles, so a skipped character leaves a gap and the
    // later markers keep their character's index.
    neddleArray.assign(targetsToFollow.size(), {});
    const engine::GameObject* column = leftColumn.get();
    const engine::Vec3 at = column != nullptr ? column->transform().position() : transform().position();
    for (std::size_t i = 0; i < targetsToFollow.size(); ++i) {
        engine::GameObject* character = targetsToFollow[i].get();
        auto* npc = character != nullptr ? character->getComponent<characters::NPC>() : nullptr;
        if (npc == nullptr || !npc->isPresent()) continue;
        if (!engine::Prefabs::isRegistered(neddlePrefab)) {
            if (!warnedNoTemplate_) engine::Log::warning("Navigator: no marker template \"" + neddlePrefab + "\"");
            warnedNoTemplate_ = true;
            // The template is the same for the whole wave, so the remaining characters would fail
            // too; their slots stay empty and the check below still runs.
            break;
        }
        engine::GameObject* object = engine::Prefabs::instantiate(neddlePrefab, at, transform().rotation());
        auto* marker = object != nullptr ? object->getComponent<Neddle>() : nullptr;
        if (marker == nullptr) continue;
        // The marker must share its parent with the side columns, because Neddle::update copies a
        // column's local position into its own.
        object->transform().setParent(&transform(), true);
        marker->npcToFollow = npc;
        marker->targetToFollow = npc->spawnPoint;
        marker->leftPivot = leftColumn;
        marker->rightPivot = rightColumn;
        npc->npcMarker = marker;
        neddleArray[i] = object;
    }
    doInverseOclusionCulling();
}

engine::Routine Navigator::fixNeddleCrash() {
    for (;;) {
        // The wait hands control back on each pass of the endless loop; it also limits the
        // pairwise comparison to about ten runs a second.
        co_await engine::waitSeconds(0.1);
        for (std::size_t i = 0; i < neddleArray.size(); ++i) {
            const Neddle* a = neddleAt(i);
            if (a == nullptr) continue;
            // Starting at i + 1 visits each pair once, and the shift goes to the later marker of
            // the pair; the first one in the list is never moved.
            for (std::size_t k = i + 1; k < neddleArray.size(); ++k) {
                Neddle* b = neddleAt(k);
                if (b == nullptr || !a->neddleIsOn || !b->neddleIsOn) continue;
                const characters::NPC* na = a->npcToFollow.get();
                const characters::NPC* nb = b->npcToFollow.get();
                const bool sameRow = na != nullptr && nb != nullptr && na->ren == nb->ren;
                b->extraX = sameRow && a->left == b->left ? kCrashShift : 0.0f;
            }
        }
    }
}

void Navigator::placeColumns() {
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* l = leftColumn.get();
    engine::GameObject* r = rightColumn.get();
    if (cam == nullptr || l == nullptr || r == nullptr) return;
    // At the depth of the tower's front: the markers stand before the pillows, never
    // behind the tower's silhouette.
    const engine::Vec3 axis = transform().position();
    const engine::Vec3 eye = cam->transform().position();
    const float radius = glm::length(board::pillowBodyPosition());
    // Distance along the view direction to the tower's axis, less the pillow radius: an axis 10
    // ahead with radius 3 gives 7.
    const float depth = glm::dot(axis - eye, cam->transform().forward()) - radius;
    // Written as a negation so that NaN is rejected too; the columns then keep their last place.
    if (!(depth > 0.0f) || !std::isfinite(depth)) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // For a view 1000 wide the columns land at x = 70 and x = 930. The middle height is just a
    // start, as each marker takes its height from its target.
    const engine::Vec3 leftAt = cam->screenToWorldPoint(engine::Vec3(w * kEdgeInset, 0.5f * h, depth));
    const engine::Vec3 rightAt = cam->screenToWorldPoint(engine::Vec3(w * (1.0f - kEdgeInset), 0.5f * h, depth));
    l->transform().setPosition(leftAt);
    r->transform().setPosition(rightAt);
}

}  // namespace hud
