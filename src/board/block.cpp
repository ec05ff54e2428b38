/*
 * Takes a pillow from set-up through opening, closing, release and selection to its return to the
 * stock, where it is reset for reuse. Delayed work runs in routines that receive life_ when
 * started; after a wait they stop if SimulateDestroy has raised it since. Whether the body may
 * show depends on shared state (staticBlock, the power-up and the obstacle), so a caller clears
 * those before showBlock or enableBlock. color is the current value and originalColor the one to
 * go back to: setMaterial writes both, while setStatic changes only color to -1.
 */
#include "board/block.h"

#include <algorithm>

#include "board/ornament_size.h"
#include "board/tower_controll.h"
#include "effects/gem.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "obstacles/win_condition.h"

namespace board {

// Looked up through the direct parent at each call and not stored, so the answer follows a change
// of parent. It is null for a pillow with no parent or under an object that is not a tower, and
// callers have to handle that.
TowerControll* Block::tower() const {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().getComponent<TowerControll>() : nullptr;
}

float Block::timeForBlockFall() const {
    const TowerControll* t = tower();
    return t != nullptr ? t->timeForBlockFall() : 0.05f;
}

int Block::gridRows() const {
    const TowerControll* t = tower();
    return t != nullptr ? t->getRen() : 0;
}

int Block::gridCols() const {
    const TowerControll* t = tower();
    return t != nullptr ? t->getCol() : 0;
}

bool Block::conquerLevel() const {
    const TowerControll* t = tower();
    return t != nullptr && t->gameplayType() == TowerControll::Conquer;
}

// Null is accepted, so callers can pass a handle's get() directly for a mesh or decal the pillow
// does not have.
void Block::setMeshActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->setActive(active);
}

void Block::setColliderEnabled(bool enabled) {
    if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(enabled);
}

void Block::setColliderTrigger(bool trigger) {
    if (auto* c = gameObject().getComponent<engine::Collider>()) c->setTrigger(trigger);
}

bool Block::colliderEnabled() const {
    const auto* c = gameObject().getComponent<engine::Collider>();
    return c != nullptr && c->enabled();
}

bool Block::colliderIsTrigger() const {
    const auto* c = gameObject().getComponent<engine::Collider>();
    return c != nullptr && c->isTrigger();
}

void Block::onTriggerEnter(engine::Collider& other) {
    // A collider switched off earlier in the same contact pass takes no hit.
    if (other.enabled()) triggerEntered(other.gameObject());
}

// --- Creation and start -------------------------------------------------------------------

void Block::awake() {
    blockHeight = 0.21f;
    // The colour set on the template becomes the one to return to; SimulateDestroy later restores
    // it and picks the stock by it.
    originalColor = color;
    const float r = engine::Random::range(0.0f, 4.0f);
    // Only a draw from 1 up to 2 out of the range 0 to 4 passes, so about one pillow in four that
    // allows decals gets one.
    if (!allowDecals || engine::safeFloorToInt(r) != 1 || decalPrefabOptions.empty()) return;
    const float s = engine::Random::range(0.0f, 1.99f);
    const int pick = engine::Random::range(0, static_cast<int>(decalPrefabOptions.size()));
    engine::GameObject* mesh = blockMesh.get();
    const engine::Vec3 at = mesh != nullptr ? mesh->transform().position() : transform().position();
    const engine::Quat turn = mesh != nullptr ? mesh->transform().localRotation() : engine::Quat(1, 0, 0, 0);
    engine::GameObject* decal =
        engine::Prefabs::instantiate(decalPrefabOptions[static_cast<std::size_t>(pick)], at, turn);
    if (decal == nullptr) return;
    decal->transform().setPosition(decal->transform().position() + engine::Vec3(0.0f, 0.0025f, 0.0f));
    decal->transform().setLocalScale(engine::Vec3(1.05f));
    decal->transform().setParent(&transform(), true);
    decal->transform().rotate(engine::Vec3(90.0f, 0.0f, 0.0f));
    // s lies between 0 and 1.99, so its floor is 1 about half the time and the decal gets a second
    // turn, which varies its look.
    if (engine::safeFloorToInt(s) == 1) decal->transform().rotate(engine::Vec3(90.0f, 0.0f, 180.0f));
    decalMesh = decal;
}

void Block::start() {
    // The template's timings are kept here because setTimeToOpen can overwrite them during play;
    // SimulateDestroy copies them back for the pillow's next life.
    tmpTimeToOpen = timeToOpen;
    tmpTimeToDetach = timeToDetach;
    tmpBaseDelayToOpen = baseDelayToOpen;
    colateralHit = 'n';
    transform().setLocalScale(engine::Vec3(originalScale));
    if (!conquerLevel()) {
        if (engine::GameObject* walk = walkPoint.get()) {
            engine::Transform& w = walk->transform();
            // The offset is turned by the walk point's own rotation first, so the 0.02 runs along
            // that point's x axis and not the pillow's.
            w.setLocalPosition(w.localPosition() + w.localRotation() * engine::Vec3(0.02f, 0.0f, 0.0f));
        }
    }
}

// --- Looks ----------------------------------------------------------------------------------

void Block::tutorialScale() {
    transform().setLocalScale(engine::Vec3(1.08f));
    if (obstacles::WinCondition* w = winCondition()) {
        w->allowHidePart = false;
        w->showParts();
    }
}

void Block::tutorialPUScale() {
    transform().setLocalScale(engine::Vec3(1.14f));
    if (obstacles::WinCondition* w = winCondition()) {
        w->allowHidePart = false;
        w->showParts();
    }
}

// Fixes the pillow, optionally swaps its body for an empty one and adds an ornament, then brings
// it to the requested open state. staticBlock is set first, so a later showBlock or enableBlock
// cannot bring the hidden body back.
void Block::setStatic(bool openBlock, bool ornament, bool staticMaterial) {
    staticBlock = true;
    TowerControll* t = tower();
    const int templates = t != nullptr ? static_cast<int>(t->emptyBlocks.size()) : 0;
    // Stopping 0.1 short of the count keeps the floor inside the list: with 3 templates the draw
    // is 0 to 2.9, giving 0, 1 or 2. Without templates the value is not used.
    const float e = engine::Random::range(0.0f, static_cast<float>(templates) - 0.1f);
    resetScale();
    if (staticMaterial) {
        disableBlock();
        if (templates > 0) {
            const int pick = std::clamp(engine::safeFloorToInt(e), 0, templates - 1);
            engine::GameObject* mesh = blockMesh.get();
            engine::Transform& anchor = mesh != nullptr ? mesh->transform() : transform();
            engine::Prefabs::instantiate(t->emptyBlocks[static_cast<std::size_t>(pick)], anchor.position(),
                                         anchor.rotation(), &transform());
        } else {
            engine::Log::warning("Block: no empty-block template, static pillow keeps no body");
        }
        color = -1;
    }
    resetScale();
    if (ornament && !ornaments.empty()) {
        const int pick = engine::Random::range(0, static_cast<int>(ornaments.size()));
        engine::GameObject* o = engine::Prefabs::instantiate(ornaments[static_cast<std::size_t>(pick)],
                                                             transform().position(), transform().rotation(),
                                                             &transform());
        ornamentInstance = o;
        if (o != nullptr) {
            if (const OrnamentSize* size = o->getComponent<OrnamentSize>()) ornamentSize = size->sy;
        }
    }
    if (engine::GameObject* d = decalMesh.get()) engine::GameObject::destroy(d);
    decalMesh.reset();
    for (auto& combo : comboDecals) {
        if (engine::GameObject* d = combo.get()) engine::GameObject::destroy(d);
        combo.reset();
    }
    // OpenClose toggles, so it is called only when the present state differs from the one asked
    // for. This also ends the recursion when OpenClose itself calls setStatic(true, false, false):
    // open is already true by then.
    if ((openBlock && !open) || (!openBlock && open)) OpenClose();
}

void Block::resetStaticOnOpenBlock() {
    // A pillow with colour -1 has lost its own body to an empty block, so it stays static even
    // when open.
    if (color != -1 && open && staticBlock) staticBlock = false;
}

void Block::resetScale() {
    originalScale = 1.0f;
    transform().setLocalScale(engine::Vec3(1.0f));
}

void Block::disableBlock() {
    hideBlock();
    setColliderEnabled(false);
}

// Does nothing when the mesh is already active. The collider comes back together with the body, so
// neither is restored while a power-up, an obstacle that blocks play or the static mark holds the
// pillow.
void Block::enableBlock() {
    engine::GameObject* mesh = blockMesh.get();
    if (mesh == nullptr || mesh->activeSelf()) return;
    if (powerUpInstance.get() != nullptr || !isPlayableCondition() || staticBlock) return;
    showBlock();
    setColliderEnabled(true);
}

void Block::showBlock() {
    // Must come before the test below, because finishing a staged firing can remove the power-up
    // that would otherwise keep the body hidden.
    finishStagedPowerUp();
    if (powerUpInstance.get() == nullptr && isPlayableCondition() && !staticBlock) {
        setMeshActive(blockMesh.get(), true);
        setMeshActive(decalMesh.get(), true);
        if (comboDecalIndex >= 0 && comboDecalIndex < static_cast<int>(comboDecals.size())) {
            setMeshActive(comboDecals[static_cast<std::size_t>(comboDecalIndex)].get(), true);
        }
    }
    // Outside the test above on purpose: an obstacle is shown even when the pillow's own body has
    // to stay hidden under it.
    if (obstacles::WinCondition* w = winCondition()) w->show();
}

void Block::hideBlock() {
    setMeshActive(blockMesh.get(), false);
    setMeshActive(decalMesh.get(), false);
    if (comboDecalIndex >= 0 && comboDecalIndex < static_cast<int>(comboDecals.size())) {
        setMeshActive(comboDecals[static_cast<std::size_t>(comboDecalIndex)].get(), false);
    }
    if (obstacles::WinCondition* w = winCondition()) w->hide();
}

void Block::setMaterial(int matNum) {
    const TowerControll* t = tower();
    const int count = t != nullptr ? static_cast<int>(t->materials.size()) : 0;
    // An index outside the tower's materials, or a pillow without a tower, leaves both look and
    // colour unchanged.
    if (matNum < 0 || matNum >= count) return;
    materialIndex_ = matNum;
    if (engine::GameObject* mesh = blockMesh.get()) {
        if (auto* r = mesh->getComponent<engine::Renderer>()) {
            engine::Material m;
            m.name = t->materials[static_cast<std::size_t>(matNum)].name;
            m.color = t->materials[static_cast<std::size_t>(matNum)].color;
            r->setMaterial(m);
        }
    }
    color = matNum;
    originalColor = matNum;
    if (matNum > 90) engine::Log::info(" CHANGE ORIGINAL " + std::to_string(matNum));
}

namespace {
// A playable colour other than `current`; with fewer than two there is none to draw.
int drawOtherColour(int playable, int current) {
    if (playable < 2) return -1;
    if (current < 0 || current >= playable) return engine::Random::range(0, playable);
    int pick = engine::Random::range(0, playable - 1);
    if (pick >= current) ++pick;  // one draw, never `current`
    return pick;
}
}  // namespace

void Block::changeMaterial() {
    const TowerControll* t = tower();
    const int pick = drawOtherColour(t != nullptr ? t->avalibleMaterials : 0, color);
    if (pick < 0) {
        engine::Log::info("Block: fewer than two playable colours, colour kept");
        return;
    }
    setMaterial(pick);
}

void Block::swapMaterial() {
    const TowerControll* t = tower();
    const int pick = drawOtherColour(t != nullptr ? t->avalibleMaterials : 0, color);
    if (pick < 0) {
        engine::Log::info("Block: fewer than two playable colours, colour kept");
        return;
    }
    swapMaterial(0, pick);
}

void Block::swapMaterial(int /*matOrigin*/, int matDestiny) {
    // The old colour shows at once and fades to the new material's over timeForSwap.
    engine::GameObject* mesh = blockMesh.get();
    engine::Renderer* r = mesh != nullptr ? mesh->getComponent<engine::Renderer>() : nullptr;
    // Read before setMaterial, which replaces the renderer's material. The color field changes at
    // once, so board logic sees the new colour while the fade is still running.
    const engine::Color old = r != nullptr ? r->color() : engine::Color::white();
    setMaterial(matDestiny);
    if (r == nullptr) return;
    const engine::Color target = r->color();
    r->setColor(old);
    engine::Tween::color(*r, target, timeForSwap);
}

// --- Opening and closing --------------------------------------------------------------------

void Block::OpenClose() {
    if (isJail()) {
        releaseBlock();
        return;
    }
    if (isRandBlock() || isRandObject() || isRandBObject() || isVoodieJail()) {
        // Asked before the release, since the answer depends on the obstacle that the release
        // takes away.
        const bool voodooJail = isVoodieJail();
        inmediateReleaseBlock();
        // An opened voodoo jail lets its invader out.
        if (TowerControll* t = tower(); voodooJail && t != nullptr) t->forceSpawnCharOnBlock(*this);
        return;
    }
    const float y = transform().localScale().y;
    if (open) {
        engine::Tween::scale(transform(), engine::Vec3(originalScale, y, originalScale), timeToOpen)
            .setEase(engine::Ease::OutQuad);
        open = false;
        // Closing removes a character from the cell one row up in the same column.
        if (TowerControll* t = tower()) t->killNPC(ren + 1, col);
    } else {
        engine::Tween::scale(transform(), engine::Vec3(originalScale + 0.15f, y, originalScale + 0.15f), timeToOpen)
            .setEase(engine::Ease::OutQuad);
        open = true;
        if (avoidUndone && !isDetachable) setStatic(true, false, false);
    }
    playSoundOnOpenClose();
    startRoutine(spawnPropsCorutine(life_));
    if (isDetachable && !staticBlock && open) startRoutine(detachCountDownCorutine(life_));
}

// delay is the pillow's slot in a group and maxDelay the group's last slot, both in steps of
// baseDelayToOpen. With a step of 0.01, slot 3 of 10 opens after 0.03 s and remembers 0.1 s as the
// group's longest wait.
void Block::OpenCloseDelayed(int delay, int maxDelay) {
    finishStagedPowerUp();
    maxDelayToOpen = baseDelayToOpen * static_cast<float>(maxDelay);
    actualDelayToOpen = baseDelayToOpen * static_cast<float>(delay);
    startRoutine(OpenCloseCorutine(life_));
}

engine::Routine Block::OpenCloseCorutine(int life) {
    // The flag shows the coming state during the wait, so other code already sees the pillow as
    // opened or closed. It is flipped back before OpenClose, which does the real toggle. A routine
    // from an earlier life leaves it alone, as SimulateDestroy has already reset it.
    open = !open;
    co_await engine::waitSeconds(actualDelayToOpen);
    if (life != life_) co_return;
    open = !open;
    OpenClose();
    // A closing pillow gives its particles after the scale tween has had its time, an opening one
    // at once.
    if (!open) {
        co_await engine::waitSeconds(timeToOpen);
        if (life != life_) co_return;
    }
    spawnParticleOnOpenClose();
}

void Block::setTimeToOpen(float newTimeToOpen, float newTimeToDetach, float delayToOpen) {
    timeToOpen = newTimeToOpen;
    timeToDetach = newTimeToDetach;
    baseDelayToOpen = delayToOpen;
}

void Block::detachBlock() {
    if (isDetachable && !staticBlock && open) startRoutine(detachCountDownCorutine(life_));
}

engine::Routine Block::detachCountDownCorutine(int life) {
    // Marked before the wait, so the pillow counts as detached during the whole countdown.
    isDetached = true;
    TowerControll* t = tower();
    if (t != nullptr && t->isThereAnyNPC(ren, col)) {
        co_await engine::waitSeconds(0.1);
    } else {
        // Adds the part of the group's delay this pillow did not wait for, so the group leaves
        // together. With timeToDetach 0.1 and a longest delay of 0.1, a pillow opened at 0.03 s
        // waits 0.17 s more and one opened at 0.1 s waits 0.1 s; both detach at 0.2 s.
        co_await engine::waitSeconds(timeToDetach + (maxDelayToOpen - actualDelayToOpen));
    }
    if (life != life_) co_return;
    onDetach();
}

engine::Routine Block::spawnPropsCorutine(int life) {
    co_await engine::waitSeconds(timeToOpen);
    // Checked after the opening time has passed. Two gem templates are needed because entry 1 is
    // the one created.
    if (life != life_ || !conquerLevel() || gemValue < 1 || gemPrefab.size() < 2) co_return;
    const engine::Vec3 at = spawnPoint.get() != nullptr ? spawnPoint->transform().position() : transform().position();
    engine::GameObject* gem = engine::Prefabs::instantiate(gemPrefab[1], at, engine::Quat(1, 0, 0, 0), &transform());
    gemInstance = gem;
    if (gem != nullptr) {
        if (auto* g = gem->getComponent<effects::Gem>()) g->value = gemValue;
    }
}

// Frees a power-up first and then an obstacle, showing the pillow after each. Where gravity is
// allowed, the column is set falling from this cell, except after the two balloon kinds.
void Block::releaseBlock() {
    TowerControll* t = tower();
    // A lambda, so the column is asked again at each use: if freeing the power-up has started a
    // fall there, the obstacle does not start a second one. Row 0 has nothing below it to fall
    // into.
    auto gravityAllowed = [&] { return t != nullptr && !isBussyFalling && ren > 0 && !t->isDetachOnThisColumn(col); };
    if (powerUpInstance.get() != nullptr) {
        freePowerUp();
        if (gravityAllowed()) t->detachColumn(ren, col, 0);
        showBlock();
    }
    obstacles::WinCondition* w = winCondition();
    if (w == nullptr) return;
    // Kept before the obstacle is freed, because the fall test and the follow-up actions still
    // need its kind afterwards.
    const int kind = w->typeCondition;
    freeWinCondition();
    if (gravityAllowed() && kind != obstacles::WinCondition::ballon && kind != obstacles::WinCondition::voodieBallon) {
        t->detachColumn(ren, col, 0);
    }
    showBlock();
    postReleaseActions(kind, 0);
}

// Differs from releaseBlock in the obstacle part: it uses the immediate removal, starts no column
// fall itself and passes the obstacle's spawnObject on to the follow-up actions.
void Block::inmediateReleaseBlock() {
    TowerControll* t = tower();
    if (powerUpInstance.get() != nullptr) {
        freePowerUp();
        if (t != nullptr && !isBussyFalling && ren > 0 && !t->isDetachOnThisColumn(col)) t->detachColumn(ren, col, 0);
        showBlock();
    }
    obstacles::WinCondition* w = winCondition();
    if (w == nullptr) return;
    const int kind = w->typeCondition;
    const int spawn = w->spawnObject;
    inmediateFreeWinCondition();
    showBlock();
    postReleaseActions(kind, spawn);
}

// --- Selection -----------------------------------------------------------------------------

void Block::selectBlock() {
    alreadySelected = true;
    alreadyBlinking = false;
    TowerControll* t = tower();
    if (t == nullptr) return;
    // nextScaleClip is asked only for a pillow that is not static, so a static one in the
    // selection takes no note from the tower's scale.
    t->playSound({SoundRoute::Channel, staticBlock ? std::string("soundOnStatic") : t->nextScaleClip()});
}

void Block::deselectBlock() {
    alreadySelected = false;
    if (engine::GameObject* m = selectionMarker.get()) engine::GameObject::destroy(m);
    selectionMarker.reset();
}

void Block::deselectBlockWithSound() {
    deselectBlock();
    if (TowerControll* t = tower()) t->playSound({SoundRoute::Channel, "soundOnStatic"});
}

void Block::addMarker(engine::GameObject* marker) {
    // Adding the marker already held must not destroy it, hence the comparison. A null marker just
    // removes the old one.
    if (engine::GameObject* old = selectionMarker.get(); old != nullptr && old != marker) {
        engine::GameObject::destroy(old);
    }
    selectionMarker = marker;
    if (marker == nullptr) return;
    marker->transform().setParent(&transform(), true);
    const engine::Vec3 anchor = jumpPoint.get() != nullptr ? jumpPoint->transform().localPosition() : engine::Vec3(0);
    marker->transform().setLocalPosition(anchor + engine::Vec3(0.07f, 0.0f, 0.0f));
}

// Only heights are changed: the win point goes 0.05 above the centre climb point, and the centre
// jump point 0.05 above the jump point. A missing anchor leaves its pair as it is.
void Block::fixWinPoint() {
    if (engine::GameObject* w = winPoint.get(); w != nullptr && climbPointC.get() != nullptr) {
        engine::Vec3 p = w->transform().localPosition();
        p.y = climbPointC->transform().localPosition().y + 0.05f;
        w->transform().setLocalPosition(p);
    }
    if (engine::GameObject* j = jumpPointC.get(); j != nullptr && jumpPoint.get() != nullptr) {
        engine::Vec3 p = j->transform().localPosition();
        p.y = jumpPoint->transform().localPosition().y + 0.05f;
        j->transform().setLocalPosition(p);
    }
}

// --- Back to the stock ---------------------------------------------------------------------

void Block::SimulateDestroy(engine::GameObject& self) {
    ++life_;  // whatever still runs for the previous life ends quietly
    motion_ = Motion::None;
    killMotionTweens();
    if (engine::GameObject* w = winConditionInstance.get()) w->transform().setParent(&self.transform(), true);
    if (engine::GameObject* p = powerUpInstance.get()) p->transform().setParent(&self.transform(), true);
    // A staged power-up whose pillow leaves unopened goes with it, not into its next life.
    if (engine::GameObject* staged = firePowerUpStage.get()) engine::GameObject::destroy(staged);
    firePowerUpStage.reset();
    timeToOpen = tmpTimeToOpen;
    timeToDetach = tmpTimeToDetach;
    baseDelayToOpen = tmpBaseDelayToOpen;
    deselectBlock();
    self.transform().setPosition(engine::Vec3(0.0f, -100.0f, 0.0f));
    isDetached = false;
    staticBlock = false;
    avoidUndone = false;
    isBussyFalling = true;
    alreadySelected = false;
    visited = false;
    gemValue = 0;
    ocluded = false;
    // Set directly as well, because setMaterial changes nothing when originalColor is outside the
    // tower's materials.
    color = originalColor;
    setMaterial(originalColor);
    open = false;
    rowsToGetDown = 0;
    animateBlock = true;  // a punch cut short by the reset never hands it back
    self.transform().setLocalScale(engine::Vec3(originalScale));
    // Out of reach below the tower, a waiting pillow needs no collider; placing it in a
    // cell switches it on again.
    setColliderEnabled(false);
    setColliderTrigger(false);
    if (engine::GameObject* mesh = blockMesh.get()) {
        // A fade started by swapMaterial runs on the mesh's renderer, so it is stopped there;
        // otherwise it would keep painting the pillow in its next life.
        if (auto* r = mesh->getComponent<engine::Renderer>()) engine::Tween::kill(*r);
    }
    ren = 0;
    col = 0;
    freeWinCondition();
    freePowerUp();
    enableBlock();

    TowerControll* t = tower();
    if (t == nullptr) return;
    const bool playable = originalColor < t->avalibleMaterials;
    std::vector<engine::Handle<Block>>& stock = playable ? t->initialBlockList : t->remanentBlockList;
    const engine::Handle<Block> me(this);
    // A pillow already in the stock is not added again, so a repeated reset cannot let the same
    // object be handed out twice.
    if (std::find(stock.begin(), stock.end(), me) != stock.end()) return;
    if (playable) self.setName("onPool");
    const int count = static_cast<int>(stock.size());
    int k = count <= 1 ? 1 : engine::safeFloorToInt(engine::Random::range(1.0f, static_cast<float>(count - 1)), 1);
    // Slot 0 keeps its pillow unless the stock was empty. With 6 in stock and k = 3, the pillow is
    // pushed to index 6 and swapped into 3. With 0 or 1 in stock, k equals the new last index and
    // the swap changes nothing.
    k = std::clamp(k, count == 0 ? 0 : 1, count);
    // Into slot k; the pillow that stood there moves to the end.
    stock.push_back(me);
    std::swap(stock[static_cast<std::size_t>(k)], stock.back());
}

}  // namespace board
