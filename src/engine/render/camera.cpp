/*
 * Builds a camera's view and projection matrices and uses them to convert points between world,
 * viewport and screen, to cast picking rays and to test boxes against the view. Matrices are
 * computed afresh on each call from the transform, the fields and the screen size, so nothing
 * cached can go stale. The screen methods scale pixels to or from the 0 to 1 viewport range and
 * leave the rest to their viewport counterparts. Enabling and disabling adds the camera to or
 * removes it from the RenderWorld, whose list main() and allCameras() read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

Vec3 divideW(const Vec4& v) {
    // Keeps the sign of w but holds it away from zero, so the division stays finite for a point in
    // the camera's plane.
    const float w = std::fabs(v.w) > 1e-12f ? v.w : (v.w < 0 ? -1e-12f : 1e-12f);
    return Vec3(v) / w;
}

float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    if (RenderWorld* world = existingSystem<RenderWorld>()) world->remove(*this);
}

void Camera::onEnable() { RenderWorld::current().add(*this); }
void Camera::onDisable() { RenderWorld::current().remove(*this); }

Camera* Camera::main() {
    for (Camera* c : RenderWorld::current().cameras()) {
        if (c->gameObject().compareTag(MainCameraTag)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderWorld::current().cameras(); }

// NaN would pass through clamp unchanged, so it is replaced first.
void Camera::setFieldOfView(float degrees) { fieldOfView_ = std::clamp(finiteOr(degrees, 60.0f), 0.01f, 179.0f); }

void Camera::setNearClipPlane(float value) { near_ = std::max(finiteOr(value, 0.3f), 1e-4f); }

void Camera::setFarClipPlane(float value) { far_ = finiteOr(value, 1000.0f); }

void Camera::setOrthographicSize(float value) { orthographicSize_ = finiteOr(value, 5.0f); }

float Camera::aspect() const { return Screen::aspect(); }

Mat4 Camera::projectionMatrix() const {
    if (customProjection_) return *customProjection_;
    // Keep the planes apart so the matrix stays invertible.
    const float n = near_;
    // With near 0.3 and far 0.1 the matrix uses 0.301, while farClipPlane() still returns 0.1.
    const float f = std::max(far_, n + 1e-3f);
    const float a = aspect();
    if (orthographic_) {
        // A size near zero would make the matrix singular. A negative size is kept and mirrors
        // both axes.
        const float h = std::fabs(orthographicSize_) > 1e-6f ? orthographicSize_ : 1e-6f;
        return glm::orthoLH_NO(-h * a, h * a, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * DegToRad, a, n, f);
}

Mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Ray Camera::viewportPointToRay(const Vec3& viewportPoint) const {
    const Mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Maps 0..1 to the clip range -1..1: 0.5 becomes 0, the middle of the view.
    const float x = viewportPoint.x * 2.0f - 1.0f;
    const float y = viewportPoint.y * 2.0f - 1.0f;
    const Vec3 nearPoint = divideW(inv * Vec4(x, y, -1.0f, 1.0f));
    const Vec3 farPoint = divideW(inv * Vec4(x, y, 1.0f, 1.0f));
    // Unprojecting two depths works for perspective, orthographic and custom projections alike.
    // The Ray constructor brings the direction to unit length.
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::screenPointToRay(const Vec3& screenPoint) const {
    // A screen of zero size counts as one pixel, so the division below is defined.
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(std::max(Screen::height(), 1));
    return viewportPointToRay(Vec3(screenPoint.x / w, screenPoint.y / h, 0.0f));
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec3 ndc = divideW(projectionMatrix() * view);
    // z is the view-space depth, not the projected one, and is negative behind the camera. In
    // perspective x and y are mirrored there, so check z before using them.
    return Vec3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 v = worldToViewportPoint(world);
    return Vec3(v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z);
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewportPoint) const {
    const Mat4 invProjection = glm::inverse(projectionMatrix());
    const float x = viewportPoint.x * 2.0f - 1.0f;
    const float y = viewportPoint.y * 2.0f - 1.0f;
    const Vec3 nearView = divideW(invProjection * Vec4(x, y, -1.0f, 1.0f));
    const Vec3 farView = divideW(invProjection * Vec4(x, y, 1.0f, 1.0f));
    const float span = farView.z - nearView.z;
    // Finds how far along the near-to-far line the wanted depth lies: planes at 0.3 and 1000 with
    // z 10 give 9.7 / 999.7, about 0.0097. A depth beyond the planes extrapolates.
    const float s = std::fabs(span) > 1e-12f ? (viewportPoint.z - nearView.z) / span : 0.0f;
    const Vec3 view = nearView + (farView - nearView) * s;
    return Vec3(cameraToWorldMatrix() * Vec4(view, 1.0f));
}

Vec3 Camera::screenToWorldPoint(const Vec3& screenPoint) const {
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(std::max(Screen::height(), 1));
    return viewportToWorldPoint(Vec3(screenPoint.x / w, screenPoint.y / h, screenPoint.z));
}

bool Camera::canSee(const Bounds& bounds) const {
    const Mat4 viewProjection = projectionMatrix() * worldToCameraMatrix();
    Vec4 clip[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose min or max per axis: i = 5 takes max x, min y and max z.
        const Vec3 corner((i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.y : bounds.min.y,
                          (i & 4) ? bounds.max.z : bounds.min.z);
        clip[i] = viewProjection * Vec4(corner, 1.0f);
    }
    // Outside when every corner lies beyond the same one of the six planes.
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true;
        bool allAbove = true;
        for (const Vec4& c : clip) {
            // Comparing with w avoids dividing by it, which would flip the sign of corners behind
            // the camera.
            allBelow = allBelow && c[axis] < -c.w;
            allAbove = allAbove && c[axis] > c.w;
        }
        if (allBelow || allAbove) return false;
    }
    // A box past a corner of the view can get here without touching it, since no single plane has
    // all its corners outside.
    return true;
}

}  // namespace engine
