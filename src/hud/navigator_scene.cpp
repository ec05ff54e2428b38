// The level scene's share of the edge markers: the navigator with its two side columns,
// and the marker's template (a portrait with an arrow beside it).
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "hud/navigator.h"

namespace hud {
namespace {

using engine::GameObject;
using engine::Vec3;

void block(GameObject& parent, const char* name, const Vec3& at, const Vec3& size, float turnDegrees,
           const engine::Color& colour) {
    GameObject& o = GameObject::create(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(Vec3(0.0f, 0.0f, turnDegrees));
    auto& r = o.addComponent<engine::Renderer>(engine::RenderShape::Box);
    r.setSize(size);
    engine::Material m;
    m.name = std::string("neddle_") + name;
    m.color = colour;
    r.setMaterial(m);
}

}  // namespace

void registerNeddleTemplate() {
    if (engine::Prefabs::isRegistered(kNeddleTemplate)) return;
    engine::Prefabs::registerPrefab(kNeddleTemplate, [](GameObject& root) {
        auto& marker = root.addComponent<Neddle>();
        // The portrait's look comes from its character when the marker starts.
        GameObject& portrait = GameObject::create("portrait", &root);
        auto& face = portrait.addComponent<engine::Renderer>(engine::RenderShape::Box);
        face.setSize(Vec3(0.11f, 0.11f, 0.01f));
        marker.portrait = &portrait;
        // At 0 degrees the arrow points right, beside the portrait.
        GameObject& arrow = GameObject::create("arrow", &root);
        const engine::Color yellow{1.0f, 0.86f, 0.2f, 1.0f};
        block(arrow, "shaft", Vec3(0.095f, 0.0f, -0.005f), Vec3(0.06f, 0.018f, 0.01f), 0.0f, yellow);
        block(arrow, "headUp", Vec3(0.115f, 0.012f, -0.005f), Vec3(0.035f, 0.014f, 0.01f), -45.0f, yellow);
        block(arrow, "headDown", Vec3(0.115f, -0.012f, -0.005f), Vec3(0.035f, 0.014f, 0.01f), 45.0f, yellow);
        marker.arrow = &arrow;
    });
}

Navigator& buildNavigator(GameObject& rig) {
    registerNeddleTemplate();
    GameObject& object = GameObject::create("Navigator", &rig);
    auto& navigator = object.addComponent<Navigator>();
    navigator.leftColumn = &GameObject::create("leftColumn", &object);
    navigator.rightColumn = &GameObject::create("rightColumn", &object);
    return navigator;
}

}  // namespace hud
