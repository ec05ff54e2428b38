// The hit model every obstacle kind shares: hits, the pins' answers, which groups may hit
// the object, showing and hiding it with its pillow, and its three ways off the tower.
#include "obstacles/win_condition.h"

#include <algorithm>
#include <cmath>

#include "board/block.h"
#include "effects/vfx_controll.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "game/challenge_kind_names.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "hud/game_huds.h"
#include "game/running_level.h"
#include "obstacles/level_links.h"
#include "shell/sound_control.h"

namespace obstacles {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kPinFlightSeconds = 1.3f;
constexpr float kPinTurnSeconds = 1.5f;
constexpr int kPinPathResolution = 5;

// A uniform draw in [0, maxInclusive] cut to a whole index below `count`.
int drawIndex(float maxInclusive, int count) {
    const int i = engine::safeFloorToInt(engine::Random::range(0.0f, maxInclusive));
    return std::clamp(i, 0, std::max(0, count - 1));
}

}  // namespace

// --- Kinds ------------------------------------------------------------------------------------

bool WinCondition::isGravityOffKind(conditionType kind) {
    switch (kind) {
        case ice: case jail: case lego: case colorLego: case mole: case jelly: case honeyComb: case lightSerie:
            return true;
        default: return false;
    }
}

bool WinCondition::isNeverHitKind(conditionType kind) {
    switch (kind) {
        case prisoner: case moneyBox: case pool8: case ballon: case ballonGenerator: case laserAuto:
        case voodieBallon: case voodieBallonGenerator:
            return true;
        default: return false;
    }
}

std::string WinCondition::goalKey() const {
    if (!goalKeyOverride.empty()) return goalKeyOverride;
    return game::challengeKindName(static_cast<int>(typeCondition)) + "s";
}

// --- Creation ---------------------------------------------------------------------------------

// Placement has set the cell, hits and forced colour by now (and may have changed the kind:
// a trapped balloon is held as a lego), so the kind's gravity is read here, not at creation.
void WinCondition::start() {
    originalScale = transform().localScale().x;
    gravityOff = isGravityOffKind(typeCondition);
    if (!expelPoints.empty()) {
        expelPath.clear();
        for (const Part& point : expelPoints) {
            if (GameObject* p = point.get()) expelPath.push_back(p->transform().position());
        }
    }
}

// --- Parts ------------------------------------------------------------------------------------

bool WinCondition::pinShown(std::size_t index) const {
    if (index >= pins.size()) return false;
    GameObject* pin = pins[index].get();
    return pin != nullptr && pin->activeSelf();
}

GameObject* WinCondition::partAt(const std::vector<Part>& list, int index, const char* listName, const char* what) {
    GameObject* part = index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get()
                                                                            : nullptr;
    if (part == nullptr) {
        engine::Log::warning(std::string("WinCondition: ") + what + " finds no " + listName + " " +
                             std::to_string(index) + ", skipped");
    }
    return part;
}

GameObject* WinCondition::pinAt(int index, const char* what) const { return partAt(pins, index, "pin", what); }

board::Block* WinCondition::pillow() const {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().getComponentInParent<board::Block>() : nullptr;
}

Vec3 WinCondition::effectPoint() const {
    if (board::Block* b = pillow()) {
        if (GameObject* j = b->jumpPoint.get()) return j->transform().position();
        return b->transform().position();
    }
    return transform().position();
}

void WinCondition::playConditionSound(const std::string& clip) const {
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(clip);
}

void WinCondition::spawnParticle(const std::string& effect) const {
    if (effects::VFXControll* v = levelEffects()) v->spawn(effect, effectPoint(), engine::Quat(1, 0, 0, 0));
}

// --- One hit ----------------------------------------------------------------------------------

void WinCondition::updateHits(int /*color*/) {
    if (hits >= 1) hitEffects(hits);
    --hits;
}

void WinCondition::hitEffects(int hitsBefore) {
    shell::SoundControl* s = levelSound();
    // Clip of every hit, clip only while two or more hits were left, particle, punch.
    std::string shell::SoundControl::*everyHit = nullptr;
    std::string shell::SoundControl::*notLastHit = nullptr;
    const char* particle = nullptr;
    enum class Punch { None, Own, Pillow } punch = Punch::None;
    switch (typeCondition) {
        case ball:
            notLastHit = &shell::SoundControl::yarnNeddleExpeled;
            particle = "particleOpenBall";
            punch = Punch::Own;
            break;
        case jail:
            everyHit = &shell::SoundControl::lasheBurst;
            particle = "particleLasheHit";
            punch = Punch::Pillow;
            break;
        case lego: case colorLego:
            everyHit = &shell::SoundControl::pinBurst;
            particle = "particleBlockHit";
            punch = Punch::Own;
            break;
        case moneyBox:
            notLastHit = &shell::SoundControl::glassBoxHit;
            if (hitsBefore >= 2) particle = "particleOnDestroyBar";
            break;
        case randBlock:
            everyHit = &shell::SoundControl::openRandBlock;
            particle = "particleOpenRandBlock";
            break;
        case randObject: case randBObject:
            everyHit = &shell::SoundControl::openRandObject;
            particle = "particleOpenRandObject";
            break;
        case voodieJail:
            everyHit = &shell::SoundControl::jailBreak;
            particle = "particleOnDestroyBar";
            break;
        case sandClock:
            everyHit = &shell::SoundControl::clockOpen;
            particle = "particleOnSandClock";
            break;
        case matcher: everyHit = &shell::SoundControl::yarnOpen; break;
        case mole:
            notLastHit = &shell::SoundControl::turtleInOut;
            particle = "particleTurtle";
            break;
        case clam:
            notLastHit = &shell::SoundControl::eggHatch;
            particle = "particleChiken";
            break;
        default: return;
    }
    if (s != nullptr) {
        if (everyHit != nullptr) s->destroyConditionSound(s->*everyHit);
        if (notLastHit != nullptr && hitsBefore >= 2) s->destroyConditionSound(s->*notLastHit);
    }
    if (punch == Punch::Own) ownPunch();
    if (punch == Punch::Pillow) {
        if (board::Block* b = pillow()) b->punchBlockScale();
    }
    if (particle != nullptr) spawnParticle(particle);
    if (typeCondition == sandClock) movesMarker();
}

void WinCondition::ownPunch() {
    engine::Tween::punchScale(transform(), Vec3(0.05f, -0.25f * originalScale, 0.05f), 1.0f, 4, 0.3f);
}

// The sand clock's marker flies from the pillow to the moves read-out.
void WinCondition::movesMarker() {
    effects::VFXControll* v = levelEffects();
    hud::GameHuds* h = game::runningHuds();
    if (v == nullptr) return;
    GameObject* marker = v->spawn("updateConditionPrefab", effectPoint(), engine::Quat(1, 0, 0, 0));
    if (marker == nullptr || h == nullptr) return;
    const float delay = std::isfinite(h->delayForUpdate()) ? std::max(0.0f, h->delayForUpdate()) : 0.0f;
    engine::Tween::move(marker->transform(), h->movesPosition(), delay * 0.5f).setEase(engine::Ease::InSine);
}

void WinCondition::updatePins(int color) {
    const int n = static_cast<int>(pins.size());
    switch (typeCondition) {
        case ball:
            if (hits >= 1) expelNeddle(hits - 1);
            break;
        case jail:
            if (GameObject* m = model.get()) m->setActive(false);
            break;
        case lego: case colorLego:
            if (n > 0 && hits >= 0 && hits < n && pins[static_cast<std::size_t>(hits)].get() != nullptr &&
                forceColorHit < 0) {
                expelPin(hits);
            } else if (color >= 0 && color < n && pinShown(static_cast<std::size_t>(color))) {
                expelPin(color);
            } else {
                removeRandomPin();
            }
            break;
        case moneyBox:
            if (hits >= 1) deletePin(hits - 1);
            break;
        case mole:
            if (hits >= 1) {
                showTurtle(hits - 1);
                waitTurn = true;
            }
            break;
        case clam:
            if (hits >= 1) {
                showChiken(hits - 1);
                waitTurn = true;
            }
            break;
        default: break;
    }
}

bool WinCondition::isValid(int colorB) const {
    const int n = static_cast<int>(pins.size());
    if (forceColorHit >= 0) {
        return forceColorHit <= n && colorB >= 0 && colorB < n && pinShown(static_cast<std::size_t>(colorB));
    }
    return !isNeverHitKind(typeCondition);
}

// --- Pins -------------------------------------------------------------------------------------

void WinCondition::setPins() {
    const int n = static_cast<int>(pins.size());
    auto hideAllBut = [this](int keep) {
        for (std::size_t i = 0; i < pins.size(); ++i) {
            GameObject* pin = pins[i].get();
            if (pin != nullptr && static_cast<int>(i) != keep) pin->setActive(false);
        }
    };
    auto scaleAll = [this](const Vec3& to, engine::Ease ease) {
        for (const Part& p : pins) {
            if (GameObject* pin = p.get()) engine::Tween::scale(pin->transform(), to, 0.25f).setEase(ease);
        }
    };
    switch (typeCondition) {
        case ball: case moneyBox:
            if (hits <= n) {
                for (int i = std::max(0, hits - 1); i < n; ++i) {
                    if (GameObject* pin = pins[static_cast<std::size_t>(i)].get()) pin->setActive(false);
                }
            }
            break;
        case jail:
            // Only the marker of the forced colour stays listed; the others stay in place.
            for (std::size_t i = 0; i < pins.size(); ++i) {
                if (static_cast<int>(i) != forceColorHit - 1) pins[i].reset();
            }
            break;
        case lego:
            randomizePins();
            if (hits >= n) {
                forceColorHit = 6;  // a full lego: each colour knocks its own brick off
                break;
            }
            for (int i = 0; i < n; ++i) {
                GameObject* pin = pins[static_cast<std::size_t>(i)].get();
                if (pin == nullptr) continue;
                if (i >= hits) {
                    pin->setActive(false);
                } else if (modifierMaterial) {
                    for (engine::Renderer* r : pin->getComponentsInChildren<engine::Renderer>(true)) {
                        r->setMaterial(*modifierMaterial);
                    }
                }
            }
            break;
        case colorLego:
            randomizePins();
            hideAllBut(forceColorHit - 1);
            break;
        case prisoner:
            if (n > 0) hideAllBut(drawIndex(static_cast<float>(n) - 0.1f, n));
            break;
        case randObject: case randBObject: case poolColor: hideAllBut(forceColorHit - 1); break;
        case mole: scaleAll(Vec3(0.0f), engine::Ease::InBack); break;
        case clam: scaleAll(Vec3(0.31f, 0.31f, 0.38f), engine::Ease::OutBack); break;
        default: break;
    }
}

void WinCondition::randomizePins() {
    const int n = static_cast<int>(pins.size());
    for (int i = 0; i < n; ++i) {
        const int r = drawIndex(static_cast<float>(n - 1), n);
        GameObject* a = pinAt(i, "randomizePins");
        GameObject* b = pinAt(r, "randomizePins");
        if (a == nullptr || b == nullptr || a == b) continue;
        const Vec3 at = a->transform().localPosition();
        a->transform().setLocalPosition(b->transform().localPosition());
        b->transform().setLocalPosition(at);
    }
}

void WinCondition::flyPin(int pinNum, float turnTo, bool linear) {
    GameObject* pin = pinAt(pinNum, "a pin flight");
    if (pin == nullptr) return;
    engine::Transform& t = pin->transform();
    engine::Tween::kill(t);  // a pin sent again starts a new flight
    t.setLocalRotation(engine::Quat(1, 0, 0, 0));
    const engine::Handle<WinCondition> self(this);
    auto land = [self, pinNum] {
        if (WinCondition* w = self.get()) w->deletePin(pinNum);
    };
    const engine::Ease ease = linear ? engine::Ease::Linear : engine::Ease::InSine;
    if (expelPath.empty()) {
        // No path to follow: the pin goes where it stands, at the end of its flight time.
        engine::Tween::delayedCall(kPinFlightSeconds, land).setLink(*pin);
    } else {
        engine::Tween::path(t, expelPath, kPinFlightSeconds, engine::PathType::CatmullRom, kPinPathResolution)
            .setEase(ease)
            .onComplete(land);
    }
    engine::Tween::localRotate(t, Vec3(turnTo, 0.0f, 0.0f), kPinTurnSeconds, engine::RotateMode::FullAngle);
}

void WinCondition::expelPin(int pinNum) { flyPin(pinNum, 180.0f, false); }

void WinCondition::expelNeddle(int pinNum) { flyPin(pinNum, 580.0f, true); }

void WinCondition::deletePin(int pinNum) {
    if (GameObject* pin = pinAt(pinNum, "deletePin")) pin->setActive(false);
}

void WinCondition::removeRandomPin() {
    if (!isJail() && !is(lego) && !is(colorLego)) return;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (pinShown(i)) {
            expelPin(static_cast<int>(i));
            return;
        }
    }
}

void WinCondition::showTurtle(int pinNum) {
    if (GameObject* pin = pinAt(pinNum, "showTurtle")) {
        engine::Tween::scale(pin->transform(), Vec3(1.0f), 0.25f).setEase(engine::Ease::OutBack);
    }
}

void WinCondition::showChiken(int pinNum) {
    if (GameObject* pin = pinAt(pinNum, "showChiken")) {
        engine::Tween::scale(pin->transform(), Vec3(0.26f, 0.26f, 0.19f), 0.25f).setEase(engine::Ease::InBack);
    }
}

// --- Looks ------------------------------------------------------------------------------------

void WinCondition::setRenderers(bool on) {
    auto apply = [on](GameObject* part) {
        if (part == nullptr) return;
        for (engine::Renderer* r : part->getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(on);
        for (engine::TextMesh* t : part->getComponentsInChildren<engine::TextMesh>(true)) t->setEnabled(on);
    };
    apply(model.get());
    for (const Part& p : pins) apply(p.get());
}

void WinCondition::show() { setRenderers(true); }

void WinCondition::hide() { setRenderers(false); }

void WinCondition::showParts() {
    for (const Part& p : partToHide) {
        GameObject* part = p.get();
        if (part == nullptr || !part->activeSelf()) continue;
        for (engine::Renderer* r : part->getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(true);
    }
}

void WinCondition::hideParts() {
    for (const Part& p : partToHide) {
        GameObject* part = p.get();
        if (part == nullptr || !part->activeSelf()) continue;
        for (engine::Renderer* r : part->getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(false);
    }
}

// --- Leaving the tower ------------------------------------------------------------------------

void WinCondition::challengeCount() const {
    if (game::GameControll* gc = game::runningController()) gc->challengeCounter(static_cast<int>(typeCondition));
}

void WinCondition::destroyCondition(const Vec3& partSpawnPoint) {
    challengeCount();
    updateDB();
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(s->bubblePop);
    if (effects::VFXControll* v = levelEffects()) {
        v->spawn("particleOnDestroyRope", partSpawnPoint, engine::Quat(1, 0, 0, 0));
    }
    for (const Part& p : pins) {
        if (GameObject* pin = p.get()) GameObject::destroy(pin);
    }
    GameObject::destroy(&gameObject());
}

void WinCondition::updateDB() {
    switch (typeCondition) {
        case bubble: case ball: case ice: case jail: case lego: case colorLego: case prisoner: case moneyBox:
        case bbomb: case bchameleon: case randBlock: case randObject: case toaster: case voodieJail: case poolColor:
        case pool8: case sewingMachine: case sandClock: case secuencer: case randomSecuencer: case magnet:
        case matcher: case laserManual: case randBObject: case reward: case mole: case clam: case target:
        case jelly: case ufo: case curtain: case honeyComb: case lightSerie:
            if (game::DataBase* db = game::runningLevelData()) db->updateWinCondition(goalKey(), 1);
            break;
        default: break;
    }
}

void WinCondition::deleteCondition() {
    challengeCount();
    // An object switched off (a balloon's second opening) stays where it is.
    if (!gameObject().activeInHierarchy()) return;
    GameObject::destroy(&gameObject(), 1.0f);
}

void WinCondition::inmediateDeleteCondition() {
    challengeCount();
    GameObject::destroy(&gameObject());
}

}  // namespace obstacles
