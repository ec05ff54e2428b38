// The power-up a pillow can carry: the component itself (its looks and idle beat), and
// the pillow's hooks that put it on, fire it at once or in two stages, and take it away.
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"

namespace powerups {

void blockPowerUp::start() {
    originalScale = transform().localScale().x;
    beatPowerUp();
}

void blockPowerUp::beatPowerUp() {
    const float s = originalScale;
    switch (powerUpType) {
        case code::VerticalArrow: startRoutine(beatRoutine(engine::Vec3(-0.1f, -0.1f, -s / 3.0f), false)); break;
        case code::Bomb: startRoutine(beatRoutine(engine::Vec3(-s / 3.0f, -0.1f, -s / 3.0f), false)); break;
        case code::Colour: startRoutine(beatRoutine(engine::Vec3(0.0f, 30.0f, 0.0f), true)); break;
        default: startRoutine(beatRoutine(engine::Vec3(-s / 3.0f, -0.1f, -0.1f), false)); break;
    }
}

engine::Routine blockPowerUp::beatRoutine(engine::Vec3 punch, bool rotation) {
    for (;;) {
        if (rotation) {
            engine::Tween::punchRotation(transform(), punch, 1.0f, 5, 0.3f);
        } else {
            engine::Tween::punchScale(transform(), punch, 1.0f, 5, 0.3f);
        }
        co_await engine::waitSeconds(2.0);
    }
}

void blockPowerUp::setIndividual() {
    if (engine::GameObject* p = individualPart.get()) p->setActive(true);
    if (engine::GameObject* p = comboPart.get()) p->setActive(false);
}

void blockPowerUp::setCombo() {
    if (engine::GameObject* p = comboPart.get()) p->setActive(true);
    if (engine::GameObject* p = individualPart.get()) p->setActive(false);
}

void blockPowerUp::setMeshByTarget() {
    for (std::size_t i = 0; i < meshByTarget.size(); ++i) {
        if (engine::GameObject* mesh = meshByTarget[i].get()) mesh->setActive(static_cast<int>(i) == colorTarget);
    }
}

}  // namespace powerups

namespace board {

using WC = obstacles::WinCondition;

namespace {

// The object a template name gives when the scene holds no such template: a bare power-up
// of the template's code, so the pillow still carries and fires what it was given.
engine::GameObject& bareStandIn(int powerUpKind, engine::GameObject& pillow) {
    engine::GameObject& object = engine::GameObject::create("PowerUp", &pillow);
    object.addComponent<powerups::blockPowerUp>().powerUpType = powerups::codeOfTemplate(powerUpKind);
    return object;
}

}  // namespace

void Block::setPowerUp(int powerUpKind, int tColor) {
    gameObject().setName("I WAS A POWER UP");
    hideBlock();
    freeWinCondition();
    freePowerUp();
    const TowerControll* t = tower();
    const std::string name = t != nullptr ? t->powerUpTemplate(powerUpKind) : std::string();
    engine::GameObject* mesh = blockMesh.get();
    const engine::Transform& pose = mesh != nullptr ? mesh->transform() : transform();
    engine::GameObject* object = nullptr;
    if (!name.empty() && engine::Prefabs::isRegistered(name)) {
        object = engine::Prefabs::instantiate(name, pose.position(), pose.rotation(), &transform());
    }
    if (object == nullptr || object->getComponent<powerups::blockPowerUp>() == nullptr) {
        engine::Log::warning("Block: no power-up template \"" + name + "\" for kind " + std::to_string(powerUpKind) +
                             ", a bare power-up stands in");
        if (object != nullptr) engine::GameObject::destroy(object);
        object = &bareStandIn(powerUpKind, gameObject());
        object->transform().setPosition(pose.position());
        object->transform().setRotation(pose.rotation());
    }
    object->transform().setLocalScale(transform().localScale());
    auto* powerUp = object->getComponent<powerups::blockPowerUp>();
    powerUp->colorTarget = tColor;
    powerUp->setMeshByTarget();
    powerUpInstance = object;
    color = 99;
}

void Block::resetPowerUp() {
    color = originalColor;
    freePowerUp();
    showBlock();
}

powerups::blockPowerUp* Block::powerUp() const {
    engine::GameObject* object = powerUpInstance.get();
    if (object == nullptr || object->isDestroying()) return nullptr;
    return object->getComponent<powerups::blockPowerUp>();
}

int Block::powerUpType() const {
    const powerups::blockPowerUp* p = powerUp();
    return p != nullptr ? p->powerUpType : -1;
}

// Only a pillow that carried a power-up takes its own colour back: the pillow of a laser
// or of a booster's target keeps the 98 of the obstacle still on it.
void Block::firePowerUp() {
    if (color == 99 || powerUpInstance.get() != nullptr || firePowerUpStage.get() != nullptr) color = originalColor;
    if (firePowerUpStage.get() != nullptr || powerUpInstance.get() == nullptr) return;
    freePowerUp();
    showBlock();
}

void Block::firePowerUpStage1() {
    if (color == 99 || powerUpInstance.get() != nullptr) color = originalColor;
    engine::GameObject* object = powerUpInstance.get();
    if (object == nullptr) return;
    if (engine::GameObject* old = firePowerUpStage.get(); old != nullptr && old != object) engine::GameObject::destroy(old);
    firePowerUpStage = object;
    powerUpInstance.reset();
}

void Block::firePowerUpStage2() {
    engine::GameObject* staged = firePowerUpStage.get();
    firePowerUpStage.reset();
    if (staged != nullptr) engine::GameObject::destroy(staged);
    showBlock();
}

int Block::stagedPowerUpType() const {
    const engine::GameObject* object = firePowerUpStage.get();
    const auto* p = object != nullptr ? object->getComponent<powerups::blockPowerUp>() : nullptr;
    return p != nullptr ? p->powerUpType : -1;
}

void Block::finishStagedPowerUp() {
    if (firePowerUpStage.get() == nullptr) return;
    const int type = stagedPowerUpType();
    if (TowerControll* t = tower()) t->forceFirePowerUpStage2(ren, col, type);
    // The tower finishes the stage on the pillow of this cell; a pillow away from its cell
    // finishes its own.
    if (firePowerUpStage.get() != nullptr) firePowerUpStage2();
}

bool Block::isValidForPUPreview() const {
    const WC* w = winCondition();
    if (w == nullptr) return true;
    switch (w->typeCondition) {
        case WC::matcher:
        case WC::laserManual:
        case WC::prisoner:
        case WC::iceGenerator:
        case WC::ballonGenerator:
        case WC::voodieBallonGenerator:
        case WC::laserAuto: return false;
        default: break;
    }
    return !w->isSecuencerRed() && !w->isRandomSecuencerRed();
}

bool Block::isValidForPU() {
    // A matcher turns and a manual laser charges when a power-up's area reaches them; both
    // stay where they are.
    if (WC* w = winCondition()) {
        if (w->isMatcher()) w->match();
        if (w->is(WC::laserManual)) w->laserCharge(1);
    }
    return isValidForPUPreview();
}

}  // namespace board
