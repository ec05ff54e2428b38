/*
 * Stores curve keys sorted by time and interpolates between neighbours. Every key enters through
 * addKey(), which keeps the order and the unique, finite times that the binary searches in
 * evaluate() rely on. Evaluation first folds the time into the keyed range by the wrap modes, then
 * blends the two surrounding keys.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Going through addKey() means the input may be unsorted; of two keys at one time the later in the
// list wins, and non-finite keys are dropped.
AnimationCurve::AnimationCurve(std::vector<Key> keys) {
    for (const Key& key : keys) addKey(key);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    const float span = t1 - t0;
    // Equal times would divide by zero; the slope is then 0, and the second key replaces the
    // first.
    const float slope = (span != 0.0f && std::isfinite(span)) ? (v1 - v0) / span : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }

const std::vector<AnimationCurve::Key>& AnimationCurve::keys() const {
    static const std::vector<Key> none;
    return keys_ ? *keys_ : none;
}

// Returns -1 and leaves the curve unchanged for a non-finite time or value; tangents aren't
// checked, since a non-finite one marks a step.
int AnimationCurve::addKey(const Key& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return -1;
    // Keys shared with another copy are copied first, so the change stays with this one.
    auto own = keys_ && keys_.use_count() == 1 ? std::const_pointer_cast<std::vector<Key>>(keys_)
                                                : std::make_shared<std::vector<Key>>(keys());
    std::vector<Key>& list = *own;
    keys_ = own;
    auto it = std::lower_bound(list.begin(), list.end(), key.time, [](const Key& k, float t) { return k.time < t; });
    if (it != list.end() && it->time == key.time) {
        *it = key;
    } else {
        it = list.insert(it, key);
    }
    return static_cast<int>(it - list.begin());
}

// Needs at least one key. For keys from 0 to 2, time 5 becomes 1 under Loop (5 mod 2), and time 3
// becomes 1 under PingPong (4 - 3, on the way back).
float AnimationCurve::wrapTime(const std::vector<Key>& list, float time) const {
    const float first = list.front().time;
    const float last = list.back().time;
    const float span = last - first;
    if (!(span > 0.0f)) return first;
    const WrapMode mode = time < first ? preWrapMode : (time > last ? postWrapMode : WrapMode::Clamp);
    switch (mode) {
        case WrapMode::Clamp: return std::clamp(time, first, last);
        case WrapMode::Loop: {
            float local = std::fmod(time - first, span);
            // fmod keeps the sign of its first argument, so times before the first key come out
            // negative: -0.5 becomes 1.5 for a span of 2.
            if (local < 0.0f) local += span;
            return first + local;
        }
        case WrapMode::PingPong: {
            float local = std::fmod(time - first, 2.0f * span);
            if (local < 0.0f) local += 2.0f * span;
            return first + (local <= span ? local : 2.0f * span - local);
        }
    }
    return std::clamp(time, first, last);
}

float AnimationCurve::evaluate(float time) const {
    const std::vector<Key>& list = keys();
    if (list.empty()) return 0.0f;
    if (list.size() == 1 || !std::isfinite(time)) return list.front().value;
    const float t = wrapTime(list, time);
    // Finds the first key after t, so t lies from a.time up to, but not including, b.time; at the
    // last key there is none and its value is returned.
    auto next = std::upper_bound(list.begin(), list.end(), t, [](float v, const Key& k) { return v < k.time; });
    if (next == list.begin()) return list.front().value;
    if (next == list.end()) return list.back().value;
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float dt = b.time - a.time;
    if (!(dt > 0.0f)) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // The slopes are per unit of time, so dt scales them to the segment. From value 0 to 10 with
    // flat ends, s = 0.25 gives h01 = 0.15625 and a result of 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
