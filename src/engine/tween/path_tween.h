#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/vec3_channel.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

// Moves a transform along a path that starts where it stands when the tween begins
// and passes through the given points, at an even speed along the path's length.
// `resolution` is the number of samples per segment used to measure a curved path.
class PathTween final : public TweenDriver {
public:
    enum class Look { None, AtPoint, AtTransform, Ahead };

    PathTween(Vec3Channel channel, std::vector<Vec3> points, PathType type, int resolution);

    void begin(TweenCore& core, Object* target) override;
    void apply(Object* target, float eased) override;

    void lookAtPoint(const Vec3& point);
    void lookAtTransform(GameObject& target);
    void lookAhead();

    // Point at a fraction of the path's length (after begin).
    Vec3 pointAt(float fraction) const;
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

private:
    Vec3 curvePoint(std::size_t segment, float s) const;

    Vec3Channel channel_;
    std::vector<Vec3> points_;  // waypoints as given
    PathType type_;
    int resolution_;
    std::vector<Vec3> nodes_;       // start + waypoints
    std::vector<Vec3> samples_;     // measured points along the path
    std::vector<float> cumulative_; // length up to each sample
    Look look_ = Look::None;
    Vec3 lookPoint_{0.0f};
    Handle<GameObject> lookTarget_;
};

// Moves a transform to `end` in `jumps` hops of height `power` (along world up).
class JumpTween final : public TweenDriver {
public:
    JumpTween(Vec3Channel channel, const Vec3& end, float power, int jumps);

    void begin(TweenCore& core, Object* target) override;
    void apply(Object* target, float eased) override;

private:
    Vec3Channel channel_;
    Vec3 end_;
    float power_;
    int jumps_;
    Vec3 start_{0.0f};
};

}  // namespace engine
