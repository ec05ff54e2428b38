/*
 * Moves a target's Vec3 value through a channel, either along a measured path or in hops.
 * PathTween::begin reads the start value, builds the node list and samples it into a table of
 * running lengths; apply looks up the eased fraction in that table, writes the point and may turn
 * the transform. JumpTween stores only the start and computes each point directly. In both, begin
 * must run before apply, because the start comes from it.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int MaxResolution = 100;

// The cast is unchecked, so a non-null target must really be a GameObject.
Transform* transformOf(Object* target) {
    return target != nullptr ? &static_cast<GameObject*>(target)->transform() : nullptr;
}

}  // namespace

PathTween::PathTween(Vec3Channel channel, std::vector<Vec3> points, PathType type, int resolution)
    : channel_(std::move(channel)),
      points_(std::move(points)),
      type_(type),
      resolution_(std::clamp(resolution, 1, MaxResolution)) {}

// The look modes exclude each other: the last of the three look calls decides.
void PathTween::lookAtPoint(const Vec3& point) {
    look_ = Look::AtPoint;
    lookPoint_ = point;
}

void PathTween::lookAtTransform(GameObject& target) {
    look_ = Look::AtTransform;
    lookTarget_ = &target;
}

void PathTween::lookAhead() { look_ = Look::Ahead; }

// Needs segment + 1 to be a valid node index. Both path types give the segment's first node at s =
// 0 and its second at s = 1, so neighbouring segments join.
Vec3 PathTween::curvePoint(std::size_t segment, float s) const {
    const Vec3& p1 = nodes_[segment];
    const Vec3& p2 = nodes_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * s;
    // The ends repeat their own point as the outer control point.
    const Vec3& p0 = segment > 0 ? nodes_[segment - 1] : p1;
    const Vec3& p3 = segment + 2 < nodes_.size() ? nodes_[segment + 2] : p2;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

void PathTween::begin(TweenCore&, Object* target) {
    // Everything measured is rebuilt, so another begin starts from the target's current value.
    nodes_.clear();
    nodes_.push_back(channel_.get(target));
    for (const Vec3& p : points_) {
        // The comparison is with the last node kept, so a first waypoint equal to the start
        // vanishes as well.
        if (glm::length(p - nodes_.back()) > 1e-6f) nodes_.push_back(p);  // drop zero-length legs
    }
    samples_.clear();
    cumulative_.clear();
    // samples_ and cumulative_ grow together; entry i of one belongs to entry i of the other.
    samples_.push_back(nodes_.front());
    cumulative_.push_back(0.0f);
    // A straight segment's length is exact from its ends. The inner loop starts at 1 because the
    // previous sample already is the segment's start: three curved segments at resolution 10 give
    // 31 samples.
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    for (std::size_t seg = 0; seg + 1 < nodes_.size(); ++seg) {
        for (int i = 1; i <= steps; ++i) {
            const Vec3 p = curvePoint(seg, static_cast<float>(i) / static_cast<float>(steps));
            cumulative_.push_back(cumulative_.back() + glm::length(p - samples_.back()));
            samples_.push_back(p);
        }
    }
}

Vec3 PathTween::pointAt(float fraction) const {
    if (samples_.empty()) return Vec3(0.0f);
    const float total = cumulative_.back();
    // The negated test also catches a NaN length.
    if (samples_.size() == 1 || !(total > 0.0f)) return samples_.back();
    // Clamping makes easings that overshoot stop at the path's ends.
    const float wanted = std::clamp(std::isfinite(fraction) ? fraction : 0.0f, 0.0f, 1.0f) * total;
    // Finds the first sample at or past the wanted length. With lengths 0, 1, 4 and fraction 0.5,
    // wanted is 2, i is 2 and s is 1/3 of the last leg.
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), wanted);
    if (it == cumulative_.begin()) return samples_.front();
    if (it == cumulative_.end()) return samples_.back();
    const auto i = static_cast<std::size_t>(it - cumulative_.begin());
    const float span = cumulative_[i] - cumulative_[i - 1];
    const float s = span > 0.0f ? (wanted - cumulative_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * s;
}

void PathTween::apply(Object* target, float eased) {
    const Vec3 p = pointAt(eased);
    // Read before the write, since Look::Ahead may need the distance moved in this step.
    const Vec3 before = channel_.get(target);
    channel_.set(target, p);
    Transform* t = transformOf(target);
    if (t == nullptr) return;
    switch (look_) {
        case Look::None: break;
        case Look::AtPoint: t->lookAt(lookPoint_); break;
        case Look::AtTransform:
            if (GameObject* other = lookTarget_.get()) t->lookAt(other->transform().position());
            break;
        case Look::Ahead: {
            // Looks 1% of the path further on. At the end nothing lies ahead, so the last movement
            // gives the direction; with neither, the rotation stays.
            const Vec3 ahead = pointAt(std::min(1.0f, eased + 0.01f)) - p;
            if (glm::length(ahead) > 1e-6f) {
                t->lookAt(t->position() + ahead);
            } else if (glm::length(p - before) > 1e-6f) {
                t->lookAt(t->position() + (p - before));
            }
            break;
        }
    }
}

JumpTween::JumpTween(Vec3Channel channel, const Vec3& end, float power, int jumps)
    : channel_(std::move(channel)), end_(end), power_(std::isfinite(power) ? power : 0.0f), jumps_(std::max(1, jumps)) {}

void JumpTween::begin(TweenCore&, Object* target) { start_ = channel_.get(target); }

void JumpTween::apply(Object* target, float eased) {
    Vec3 p = start_ + (end_ - start_) * eased;
    const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    const float f = hops - std::floor(hops);
    // The parabola is 0 at both ends of a hop and 1 in its middle, so power_ is the peak height.
    // With 2 jumps and eased 0.25, f is 0.5 and the full height is added.
    p.y += power_ * 4.0f * f * (1.0f - f);
    channel_.set(target, p);
}

}  // namespace engine
