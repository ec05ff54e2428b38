#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray.h"

namespace engine {

// A camera looking along its object's forward axis (+Z, left-handed, Y up).
// The field of view is vertical, in degrees. The projection maps view space to
// OpenGL clip space (depth -1 at the near plane, +1 at the far plane); the view matrix
// is the inverse of the camera's world pose without scale. Screen points are pixels
// of the engine Screen with the origin at the bottom left.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    static constexpr const char* MainCameraTag = "MainCamera";
    // The first enabled camera on an active object tagged "MainCamera", else nullptr.
    static Camera* main();
    // Every enabled camera on an active object, lowest depth first (drawing order).
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);  // clamped to [0.01, 179]
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void setNearClipPlane(float value);
    void setFarClipPlane(float value);
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }  // half the view height
    void setOrthographicSize(float value);
    float depth() const { return depth_; }
    void setDepth(float value) { depth_ = value; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }
    // A colour laid over the whole view once it is drawn (screen effects); clear by default.
    const Color& screenTint() const { return screenTint_; }
    void setScreenTint(const Color& c) { screenTint_ = c; }
    bool clearsColor() const { return clearsColor_; }
    void setClearsColor(bool value) { clearsColor_ = value; }
    // Object layers drawn and picked by this camera (bit per layer).
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    // Width / height of the screen.
    float aspect() const;
    // The projection in use: the one set by code, or the one built from the fields.
    Mat4 projectionMatrix() const;
    void setProjectionMatrix(const Mat4& m) { customProjection_ = m; }
    void resetProjectionMatrix() { customProjection_.reset(); }
    bool hasCustomProjection() const { return customProjection_.has_value(); }
    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;

    // A ray from the near plane through the pixel (x, y); z of the point is ignored.
    Ray screenPointToRay(const Vec3& screenPoint) const;
    Ray screenPointToRay(const Vec2& screenPoint) const { return screenPointToRay(Vec3(screenPoint, 0)); }
    Ray viewportPointToRay(const Vec3& viewportPoint) const;
    // (x, y) in pixels and z the distance in front of the camera along its forward axis.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 worldToViewportPoint(const Vec3& world) const;
    // The world point at pixel (x, y) and distance z in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 viewportToWorldPoint(const Vec3& viewportPoint) const;

    void onEnable() override;
    void onDisable() override;
    // Whether any part of a world box may be inside the view (the frustum test).
    bool canSee(const Bounds& bounds) const;

    bool wantsUpdate() const override { return false; }

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    bool clearsColor_ = true;
    int cullingMask_ = -1;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    Color screenTint_ = Color::clear();
    std::optional<Mat4> customProjection_;
};

}  // namespace engine
