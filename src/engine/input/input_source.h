#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The one way input enters the engine: the desktop front end (mouse, Escape key), the
// scenario scripts, the bot and the tests feed it. Events are applied in order at the
// start of the next frame. The helpers that span frames (tap, drag, pressBackKey)
// spread their events over the frames that follow, one step per frame.
// Pixel positions have their origin at the bottom left of the screen, y up.
class InputSource final {
public:
    enum class Kind { PointerDown, PointerMove, PointerUp, BackKeyDown, BackKeyUp, Scroll, KeyDown, KeyUp, Text };
    struct Event {
        Kind kind = Kind::PointerMove;
        Vec2 position{0, 0};
        float scroll = 0.0f;
        int framesLater = 0;  // 0: the next frame
        std::string text;     // keys: the key's name; text: the characters typed (UTF-8)
    };

    void pointerDown(const Vec2& pixels) { push(make(Kind::PointerDown, pixels, 0.0f, 0)); }
    void pointerMove(const Vec2& pixels) { push(make(Kind::PointerMove, pixels, 0.0f, 0)); }
    void pointerUp(const Vec2& pixels) { push(make(Kind::PointerUp, pixels, 0.0f, 0)); }
    void setBackKey(bool held) { push(make(held ? Kind::BackKeyDown : Kind::BackKeyUp, Vec2(0), 0.0f, 0)); }
    void scroll(float wheelSteps) { push(make(Kind::Scroll, Vec2(0), wheelSteps, 0)); }
    // Other keys by name ("Space", "Return", "Backspace", "F1", "A"…), for developer tools
    // and text fields.
    void setKey(const std::string& name, bool held) { push(make(held ? Kind::KeyDown : Kind::KeyUp, Vec2(0), 0.0f, 0, name)); }
    // Characters typed (UTF-8), for the focused text field.
    void typeText(const std::string& utf8) { push(make(Kind::Text, Vec2(0), 0.0f, 0, utf8)); }

    // Down in the next frame, up in the one after.
    void tap(const Vec2& pixels);
    // Down at `from` in the next frame, `steps` moves (one a frame) along the straight
    // line to `to`, and up at `to` in the frame after the last move.
    void drag(const Vec2& from, const Vec2& to, int steps);
    // Held in the next frame, released in the one after (the back key of a script).
    void pressBackKey();

    // Events at `framesLater` frames from the next one (0 = the next frame).
    void pushLater(Event event) { push(event); }

    // Engine side: the events due this frame, in order.
    std::vector<Event> takeDue();
    bool idle() const { return pending_.empty(); }
    // The frame of the last event queued, counted from the next frame.
    int lastQueuedFrame() const;

private:
    static Event make(Kind kind, const Vec2& position, float scroll, int framesLater, std::string text = {}) {
        Event e;
        e.kind = kind;
        e.position = position;
        e.scroll = scroll;
        e.framesLater = framesLater;
        e.text = std::move(text);
        return e;
    }
    void push(Event event);
    std::deque<Event> pending_;
};

}  // namespace engine
