#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A position in [0, 1] with a handle `size` (share of the track). Setting the value by
// code raises onValueChanged when it changes, as a drag does.
class Scrollbar final : public Selectable {
public:
    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);
    ScrollbarDirection direction() const { return direction_; }
    void setDirection(ScrollbarDirection d) { direction_ = d; }
    Event<float>& onValueChanged() { return onValueChanged_; }

    bool handlesDrag() const override { return true; }
    void onDrag(PointerEventData& data) override;

private:
    void set(float v, bool notify);
    float value_ = 0.0f;
    float size_ = 0.2f;
    ScrollbarDirection direction_ = ScrollbarDirection::BottomToTop;
    Event<float> onValueChanged_;
};

}  // namespace engine
