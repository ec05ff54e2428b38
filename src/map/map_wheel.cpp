/*
 * Builds the level wheel: a root turned to level 1, an empty centre marker, and the ring of slots
 * placed and turned by the wheel geometry. Each slot gets its number, stars, tap collider and
 * locked look, which the map's controller later changes. Child order is part of the contract,
 * since slots and their parts are reached by position.
 */
#include "map/map_wheel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/template_kit.h"
#include "engine/render/text_mesh.h"
#include "map/map_meshes.h"
#include "map/wheel_geometry.h"

namespace map {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kSlotSize = 1.9f;
constexpr float kSlotDepth = 0.35f;
const engine::Color kNumberColour{0.16f, 0.1f, 0.06f, 1.0f};
const engine::Color kStarOff{0.3f, 0.26f, 0.2f, 1.0f};
const engine::Color kStarOn{1.0f, 0.84f, 0.2f, 1.0f};

void buildStars(GameObject& slot) {
    // In front of the face (the slot's -z), below the number.
    GameObject& holder = engine::makeChild(slot, "Stars", Vec3(0.0f, -0.58f, -0.5f * kSlotDepth - 0.05f));
    for (int i = 0; i < 3; ++i) {
        GameObject& place = engine::makeShapeChild(holder, "Star" + std::to_string(i),
                                                   Vec3(0.5f * static_cast<float>(i - 1), 0.0f, 0.0f),
                                                   engine::RenderShape::Sphere, Vec3(0.36f, 0.36f, 0.1f), kStarOff,
                                                   "SlotStarOff");
        // Larger than its dark star and 0.04 further forward, so once switched on it hides the
        // dark one without that being turned off.
        GameObject& lit = engine::makeShapeChild(place, "StarOn", Vec3(0.0f, 0.0f, -0.04f), engine::RenderShape::Sphere,
                                                 Vec3(0.44f, 0.44f, 0.12f), kStarOn, "SlotStarOn");
        lit.setActive(false);
    }
}

void buildSlot(GameObject& botones, int index) {
    GameObject& slot = GameObject::create(std::string(slotNamePrefix()) + std::to_string(index), &botones);
    const float angle = wheel::slotRimAngle(index);
    // The point is the box's centre, so half the depth is added to put its back, not its middle,
    // at the lift height.
    slot.transform().setLocalPosition(wheel::rimPoint(angle, wheel::kSlotLift + 0.5f * kSlotDepth));
    slot.transform().setLocalRotation(wheel::faceTurn(angle));

    // Must be made before the stars: the number is child 0 and the star holder child 1.
    GameObject& number = engine::makeChild(slot, "Number", Vec3(0.0f, 0.18f, -0.5f * kSlotDepth - 0.05f));
    auto& text = number.addComponent<engine::TextMesh>();
    text.setText(std::to_string(index + 1));
    text.setCharacterSize(0.8f);
    text.setColor(kNumberColour);
    buildStars(slot);

    slot.addComponent<engine::BoxCollider>(Vec3(kSlotSize, kSlotSize, kSlotDepth));
    auto& look = engine::addShapeLook(slot, engine::RenderShape::RoundedBox, Vec3(kSlotSize, kSlotSize, kSlotDepth),
                                      {0.55f, 0.56f, 0.62f, 1.0f}, "SlotLocked");
    // Swaps the box for the shared locked mesh, so defineSlotMeshes has to run before a slot is
    // built.
    look.setMesh(kMeshLocked);
}

}  // namespace

const char* slotNamePrefix() { return "Drimsel_Button"; }

GameObject& buildMapWheel() {
    defineSlotMeshes();
    GameObject& wheelObject = GameObject::create("MapWheel");
    wheelObject.transform().setLocalEulerAngles(Vec3(wheel::angleForLevel(1), 0.0f, 0.0f));
    GameObject::create("pos1", &wheelObject);
    GameObject& botones = GameObject::create("botones", &wheelObject);
    for (int s = 0; s < wheel::kSlotCount; ++s) buildSlot(botones, s);
    return wheelObject;
}

}  // namespace map
