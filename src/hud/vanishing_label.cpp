/*
 * Plays a short rising caption and lets it fade. playVanishingLabel first stops whatever the
 * previous label left running, then places the root, resets the container and both texts, and
 * starts the move, growth and fade together. resetRoutine ends the show by forcing both texts
 * transparent. The text itself is kept, so labelText still returns it while shownText, which goes
 * by opacity, is empty. buildComboLabel creates the objects and connects the handles that all of
 * this reads.
 */
#include "hud/vanishing_label.h"

#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace hud {
namespace {

constexpr float kCharacterSize = 0.16f;
constexpr float kRise = 0.25f;
// Both colours start with alpha 0, so a newly built label is invisible until it is first played.
const engine::Color kTextColour{1.0f, 0.95f, 0.55f, 0.0f};
const engine::Color kShadowColour{0.12f, 0.07f, 0.02f, 0.0f};

engine::TextMesh* meshOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o != nullptr ? o->getComponent<engine::TextMesh>() : nullptr;
}

void setAlpha(engine::TextMesh* mesh, float alpha) {
    if (mesh == nullptr) return;
    engine::Color c = mesh->color();
    c.a = alpha;
    mesh->setColor(c);
}

}  // namespace

void VanishingLabel::playVanishingLabel(const engine::Vec3& showPosition, int labelValue) {
    // Returns before anything is stopped, so a label already showing plays on undisturbed.
    if (labelValue < 1) return;
    engine::GameObject* container = textContainer.get();
    engine::TextMesh* text = meshOf(textLabel);
    engine::TextMesh* shadow = meshOf(shadowLabel);
    // A new label cuts the previous one short: its tweens stop where they are, and its
    // reset must not blank this one.
    if (container != nullptr) engine::Tween::kill(*container);
    for (engine::TextMesh* mesh : {text, shadow}) {
        if (mesh != nullptr) engine::Tween::kill(*mesh);
    }
    if (reset_.isRunning()) stopRoutine(reset_);

    // Over the move's last pillow, facing the camera, a little towards it.
    engine::Transform& self = transform();
    engine::Vec3 at = showPosition;
    if (const engine::Camera* camera = engine::Camera::main()) {
        self.setRotation(camera->transform().rotation());
        const engine::Vec3 toCamera = camera->transform().position() - showPosition;
        const float distance = glm::length(toCamera);
        // The step is a fraction of the vector to the camera: at distance 10 it is 0.02 of it,
        // which is 0.2 long. The distance test keeps the label from passing the camera and avoids
        // dividing by zero.
        if (std::isfinite(distance) && distance > TowardCamera) at += toCamera * (TowardCamera / distance);
    }
    // Must come before originPos and finalPos are read: they are children of this object, and
    // their world positions follow its place and rotation.
    self.setPosition(at);
    if (container != nullptr) {
        if (const engine::GameObject* origin = originPos.get()) {
            // The previous run may have left the container anywhere up to finalPos and scaled up
            // to 1.5, so both are put back before the new tweens start.
            container->transform().setPosition(origin->transform().position());
        }
        container->transform().setLocalScale(engine::Vec3(1.0f));
    }
    const std::string caption = "X " + std::to_string(labelValue);
    for (engine::TextMesh* mesh : {text, shadow}) {
        if (mesh == nullptr) continue;
        mesh->setText(caption);
        setAlpha(mesh, 1.0f);
    }
    if (container != nullptr) {
        if (const engine::GameObject* end = finalPos.get()) {
            // The target is a world position taken now, from the root's new place.
            engine::Tween::move(container->transform(), end->transform().position(), VanishSeconds)
                .setEase(engine::Ease::Linear);
        }
        engine::Tween::scale(container->transform(), 1.5f, VanishSeconds).setEase(engine::Ease::Linear);
    }
    for (engine::TextMesh* mesh : {text, shadow}) {
        if (mesh != nullptr) engine::Tween::fade(*mesh, 0.0f, VanishSeconds).setEase(engine::Ease::Linear);
    }
    // The handle is kept so that the next label can stop this reset while it is still waiting.
    reset_ = startRoutine(resetRoutine());
}

engine::Routine VanishingLabel::resetRoutine() {
    // The wait outlasts the fade by 0.1 s, so the reset does not cut it off.
    co_await engine::waitSeconds(ResetSeconds);
    setAlpha(meshOf(textLabel), 0.0f);
    setAlpha(meshOf(shadowLabel), 0.0f);
}

std::string VanishingLabel::labelText() const {
    const engine::TextMesh* mesh = meshOf(textLabel);
    return mesh != nullptr ? mesh->text() : std::string();
}

float VanishingLabel::opacity() const {
    const engine::TextMesh* mesh = meshOf(textLabel);
    return mesh != nullptr ? mesh->color().a : 0.0f;
}

std::string VanishingLabel::shownText() const { return opacity() > 0.0f ? labelText() : std::string(); }

VanishingLabel& buildComboLabel() {
    engine::GameObject& root = engine::GameObject::create("ComboLabel");
    auto& label = root.addComponent<VanishingLabel>();
    engine::GameObject& origin = engine::GameObject::create("originPos", &root);
    engine::GameObject& end = engine::GameObject::create("finalPos", &root);
    // The rise is along the label's own up axis, which is the camera's once the label has been
    // turned to it.
    end.transform().setLocalPosition(engine::Vec3(0.0f, kRise, 0.0f));
    engine::GameObject& container = engine::GameObject::create("textContainer", &root);
    // The shadow a little down, to the right and behind the text (the label faces the
    // camera, so behind is +z).
    engine::GameObject& shadow = engine::GameObject::create("shadowLabel", &container);
    shadow.transform().setLocalPosition(engine::Vec3(0.012f, -0.012f, 0.004f));
    engine::GameObject& text = engine::GameObject::create("textLabel", &container);
    // Text and shadow get the same size, anchor and font, so the shadow matches the letters and
    // differs in colour and offset alone.
    for (auto [object, colour] : {std::pair{&shadow, kShadowColour}, std::pair{&text, kTextColour}}) {
        auto& mesh = object->addComponent<engine::TextMesh>();
        mesh.setCharacterSize(kCharacterSize);
        mesh.setAnchor(engine::TextAnchor::MiddleCenter);
        mesh.setFont("Bold");
        mesh.setColor(colour);
    }
    label.textLabel = &text;
    label.shadowLabel = &shadow;
    label.textContainer = &container;
    label.originPos = &origin;
    label.finalPos = &end;
    return label;
}

}  // namespace hud
