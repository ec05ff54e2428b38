#include "hud/vanishing_label.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace hud {

void VanishingLabel::playVanishingLabel(const engine::Vec3& worldPosition, int combo) {
    if (combo < 1) return;
    text = "X " + std::to_string(combo);
    position = worldPosition;
    ++shown;

    engine::GameObject& self = gameObject();
    auto* mesh = self.getComponent<engine::TextMesh>();
    if (mesh == nullptr) {
        mesh = &self.addComponent<engine::TextMesh>();
        mesh->setCharacterSize(CharacterSize);
        mesh->setAnchor(engine::TextAnchor::MiddleCenter);
    }
    // A new combo replaces the one still fading.
    engine::Tween::kill(self);
    engine::Tween::kill(*mesh);
    engine::Transform& t = self.transform();
    engine::Vec3 at = worldPosition;
    if (const engine::Camera* camera = engine::Camera::main()) {
        // Facing the camera and a little in front of the pillows, so they never hide it.
        t.setRotation(camera->transform().rotation());
        const engine::Vec3 toCamera = camera->transform().position() - worldPosition;
        const float distance = glm::length(toCamera);
        if (std::isfinite(distance) && distance > TowardCamera) at += toCamera * (TowardCamera / distance);
    }
    t.setPosition(at);
    mesh->setText(text);
    mesh->setColor(engine::Color{1.0f, 0.95f, 0.55f, 1.0f});
    engine::Tween::moveY(t, at.y + RiseDistance, VanishSeconds);
    const engine::Handle<engine::TextMesh> held(mesh);
    engine::Tween::fade(*mesh, 0.0f, VanishSeconds).onComplete([held] {
        if (engine::TextMesh* m = held.get()) m->setText("");
    });
}

std::string VanishingLabel::shownText() const {
    const auto* mesh = gameObject().getComponent<engine::TextMesh>();
    return mesh != nullptr ? mesh->text() : std::string();
}

}  // namespace hud
