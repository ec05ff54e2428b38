#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// A value between minValue and maxValue (whole numbers if asked), set by code or by
// pressing and dragging along its rectangle (left to right). The value is always kept
// inside the range; onValueChanged fires when it changes, whoever changed it. A fill
// rectangle, when given, shows the value as a bar: its anchors run from the left edge of
// its parent to the value's share of it.
class Slider final : public Selectable {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool value);
    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);
    Event<float>& onValueChanged() { return onValueChanged_; }
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rect);

    bool handlesDrag() const override { return true; }
    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void setFromPointer(const Vec2& pixels);
    void updateFill();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Event<float> onValueChanged_;
    Handle<RectTransform> fill_;
};

}  // namespace engine
