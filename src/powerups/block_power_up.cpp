// The pillow's side of the power-up it can carry: how a power-up is put on, taken off and read.
#include "board/block.h"
#include "powerups/block_power_up.h"

namespace board {

void Block::setPowerUp(int powerUpKind, int tColor) {
    gameObject().setName("I WAS A POWER UP");
    hideBlock();
    freeWinCondition();
    freePowerUp();
    engine::GameObject& object = engine::GameObject::create("PowerUp", &gameObject());
    if (engine::GameObject* mesh = blockMesh.get()) {
        object.transform().setPosition(mesh->transform().position());
        object.transform().setRotation(mesh->transform().rotation());
    }
    auto& powerUp = object.addComponent<powerups::blockPowerUp>();
    powerUp.powerUpType = powerUpKind;
    powerUp.colorTarget = tColor;
    powerUpInstance = &object;
    color = 99;
}

void Block::resetPowerUp() {
    color = originalColor;
    freePowerUp();
    showBlock();
}

int Block::powerUpType() const {
    const engine::GameObject* object = powerUpInstance.get();
    if (object == nullptr || object->isDestroying()) return -1;
    const auto* powerUp = object->getComponent<powerups::blockPowerUp>();
    return powerUp != nullptr ? powerUp->powerUpType : -1;
}

}  // namespace board
