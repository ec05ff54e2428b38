#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/input/touch_input.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ray_order.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Graphic;
class PointerTarget;

// The UI of the running engine: its canvases, the pointer hit test and the dispatch of
// presses, drags and clicks to widgets. It sits in front of the 3D scene in the touch
// input: a press whose topmost graphic belongs to a widget that takes pointers goes to
// the widget, and the scene's touch events are not raised for that pointer.
class UiSystem final : public EngineSystem, public PointerLayer {
public:
    UiSystem();
    ~UiSystem() override;

    static UiSystem& current();

    // Canvases in drawing order (lowest sorting order first), the root canvases only;
    // the front end draws each one's tree depth first.
    std::vector<Canvas*> canvasesInDrawOrder() const;
    // The graphics of one canvas in drawing order (depth first, parents first), leaving
    // out nested canvases that sort on their own (they come in their own turn).
    std::vector<Graphic*> graphicsInDrawOrder(const Canvas& canvas) const;
    // The screen rectangle a graphic is clipped to by the masks of the objects above it, if any.
    static std::optional<Rect> clipRectOf(const Graphic& graphic);
    // The topmost graphic that takes pointers at `pixels`, or nullptr.
    Graphic* raycast(const Vec2& pixels) const;
    // Every such graphic at `pixels`, topmost first.
    std::vector<Graphic*> raycastAll(const Vec2& pixels) const;

    // Whether a press at `pixels` would be the UI's (a widget there takes pointers now, or
    // its canvas blocks the scene's), decided as a press decides it, without pressing.
    bool takesPress(const Vec2& pixels) const { return resolvePress(pixels).taken; }
    // The object of the widget that would take that press; nullptr when none would (or
    // only a blocking canvas would).
    GameObject* pressTargetAt(const Vec2& pixels) const;

    // PointerLayer.
    bool pointerDown(const Vec2& pixels) override;
    void pointerMove(const Vec2& pixels) override;
    void pointerUp(const Vec2& pixels) override;
    bool isOver(const Vec2& pixels) const override;

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    float dragThreshold() const { return dragThreshold_; }

    // Lays the canvases out again (screen size, anchors) before input and before drawing,
    // when anything that sizes a rectangle changed since the last time (a screen size, a
    // canvas's scale, anchors, pivots or sizes, objects shown, hidden, added or moved to
    // another parent).
    void beginFrame() override;
    void endFrame() override;
    // The same pass at once, for code that reads widgets' places right after the screen
    // changed (an orientation handler runs before the frame's own pass).
    void layOutNow() { refreshLayouts(); }
    // How many times the canvases were laid out (for tests and benchmarks).
    std::uint64_t layoutPasses() const { return layoutPasses_; }

private:
    // What the layout depends on; an unchanged key means the last pass still holds. A
    // widget moved through its transform needs no pass: its rectangle reads its place
    // afresh, and the next pass keeps the move.
    struct LayoutKey {
        int width = -1, height = -1;
        std::uint64_t structure = 0, layout = 0;
        std::size_t canvases = 0;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    LayoutKey layoutKey() const;
    void refreshLayouts();
    struct PressResolution {
        bool taken = false;
        PointerTarget* press = nullptr;
        PointerTarget* drag = nullptr;
    };
    PressResolution resolvePress(const Vec2& pixels) const;
    void collect(const Canvas& canvas, std::vector<Graphic*>& r_drawOrder) const;
    static PointerTarget* findTarget(Graphic& hit, bool forDrag);

    std::vector<Handle<Canvas>> canvases_;
    mutable RayOrder rayOrder_;
    std::vector<Canvas*> layoutCanvases_;  // reused by each layout pass
    LayoutKey laidOut_;
    std::uint64_t layoutPasses_ = 0;
    bool registered_ = false;
    PointerEventData data_;
    Handle<PointerTarget> press_;
    Handle<PointerTarget> drag_;
    bool dragStarted_ = false;
    float dragThreshold_ = 8.0f;
};

}  // namespace engine
