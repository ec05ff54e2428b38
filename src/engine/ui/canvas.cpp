/*
 * Keeps an enabled canvas registered with the UI system, lays it over the screen and works out the
 * key it sorts by. Both awake and onEnable run fitToScreen, which turns a reference resolution
 * into a scale factor and then writes position, rotation and scale to the transform. Changes of
 * scale or render mode are reported through RectTransform, a change of overrideSorting through
 * RayOrder. The sorting layer names form one list shared by the canvases, so a layer index holds
 * only until the list is set again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ray_order.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas::~Canvas() {
    if (UiSystem* ui = existingSystem<UiSystem>()) ui->remove(*this);
}

void Canvas::setScaleFactor(float factor) {
    const float next = (std::isfinite(factor) && factor > 0.0f) ? factor : 1.0f;
    if (next == scaleFactor_) return;
    scaleFactor_ = next;
    RectTransform::noteLayoutChange();
}

void Canvas::setRenderMode(CanvasRenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    RectTransform::noteLayoutChange();
}

namespace {

std::vector<std::string>& sortingLayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

void Canvas::setSortingLayers(const std::vector<std::string>& namesInOrder) {
    sortingLayerNames() = namesInOrder;
    // A list without "Default" gets it in front, so that sortingLayerIndex has an entry to fall
    // back on: {"A", "B"} becomes Default 0, A 1, B 2.
    if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end()) {
        sortingLayerNames().insert(sortingLayerNames().begin(), "Default");
    }
}

int Canvas::sortingLayerIndex(const std::string& name) {
    const auto& names = sortingLayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return it != names.end() ? static_cast<int>(it - names.begin()) : 0;
}

std::pair<int, int> Canvas::sortKey() const {
    const Canvas* decider = this;
    if (!overrideSorting_) {
        // The climb does not stop at the first canvas: it ends at the nearest one above that
        // overrides sorting, else at the topmost. Layer and order are both taken from that one
        // canvas.
        for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
            if (const Canvas* c = t->gameObject().getComponent<Canvas>()) {
                decider = c;
                if (c->overrideSorting_) break;
            }
        }
    }
    return {sortingLayerIndex(decider->sortingLayer_), decider->sortingOrder_};
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::setWorldCamera(Camera* camera) { worldCamera_ = Handle<Camera>(camera); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().getComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const Canvas* c = t->gameObject().getComponent<Canvas>()) {
            root = c;
            if (c->overrideSorting_) break;
        }
    }
    return root->sortingOrder_;
}

void Canvas::setReferenceResolution(const Vec2& resolution, float matchWidthOrHeight) {
    // Written as !(x > 0) so that NaN is rejected along with zero and negative sizes.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f) || !std::isfinite(resolution.x) || !std::isfinite(resolution.y)) {
        referenceResolution_ = Vec2(0);
        return;
    }
    referenceResolution_ = resolution;
    match_ = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.5f;
    RectTransform::noteLayoutChange();
}

void Canvas::fitToScreen() {
    if (!isRootCanvas() || renderMode_ == CanvasRenderMode::WorldSpace) return;
    if (referenceResolution_.x > 0.0f && referenceResolution_.y > 0.0f) {
        const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
        const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
        // With a reference of 1920x1080 and a screen of 3840x1080, w is 1 and h is 0, so a match
        // of 0 gives 2, 1 gives 1 and 0.5 gives about 1.41. A screen side of 0 ends in 0 or NaN
        // here, which setScaleFactor replaces with 1. This has to come before scaleFactor_ is
        // written to the transform below.
        setScaleFactor(std::exp2(w + (h - w) * match_));
    }
    Transform& t = transform();
    const Vec3 centre(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f);
    if (t.position() != centre) t.setPosition(centre);
    if (t.localRotation() != Quat(1, 0, 0, 0)) t.setLocalRotation(Quat(1, 0, 0, 0));
    if (t.localScale() != Vec3(scaleFactor_)) t.setLocalScale(Vec3(scaleFactor_));
}

void Canvas::awake() {
    rectTransformOf(gameObject());
    fitToScreen();
}

void Canvas::setOverrideSorting(bool value) {
    if (value == overrideSorting_) return;
    overrideSorting_ = value;
    RayOrder::noteChange();  // whether its graphics are drawn in its parent canvas's turn
}

void Canvas::onEnable() {
    // Fitted first, so the canvas already has its place and scale when the UI system receives it.
    fitToScreen();
    UiSystem::current().add(*this);
}

void Canvas::onDisable() {
    if (UiSystem* ui = existingSystem<UiSystem>()) ui->remove(*this);
}

}  // namespace engine
