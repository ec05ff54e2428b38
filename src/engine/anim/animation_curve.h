#pragma once

#include <memory>
#include <vector>

namespace engine {

// A keyframed curve of one value over time, evaluated with cubic Hermite segments
// between the keys. Outside the keys the wrap modes decide: Clamp holds the end value,
// Loop repeats the curve, PingPong runs it back and forth. Values are not clamped, so
// an overshooting curve overshoots.
// Copies share their keys until one of them adds a key: templates hand the same few
// curves to every copy they make.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key; non-finite: a step
        float outTangent = 0.0f;  // slope leaving the key
    };
    enum class WrapMode { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float value);

    // Adds a key in time order (a key at an existing time replaces it); returns its index.
    int addKey(const Key& key);
    int addKey(float time, float value) { return addKey(Key{time, value, 0.0f, 0.0f}); }
    const std::vector<Key>& keys() const;
    int length() const { return static_cast<int>(keys().size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // The value at `time`: 0 for a curve without keys, the key's value for a single key.
    float evaluate(float time) const;

private:
    float wrapTime(const std::vector<Key>& list, float time) const;

    std::shared_ptr<const std::vector<Key>> keys_;  // sorted by time; none: no keys
};

}  // namespace engine
