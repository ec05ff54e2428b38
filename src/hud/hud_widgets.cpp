/*
 * Turns a Place into a child object with a rectangle and adds the picture, text, slider or button
 * to it. The other factories place their objects through element(), so a change there shifts them
 * all. Pictures and labels refuse the pointer, while button() turns it on for its own picture.
 */
#include "hud/hud_widgets.h"

#include "engine/ui/rect_transform.h"

namespace hud::widgets {

// The size is relative to the parent and the pivot is central, so fill(4) gives a size of -8 and
// leaves 4 units free on each side.
Place fill(float inset) { return span({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * inset, -2.0f * inset}); }

Place span(const engine::Vec2& from, const engine::Vec2& to, const engine::Vec2& pivot, const engine::Vec2& offset,
           const engine::Vec2& sizeDelta) {
    Place p;
    p.anchor = from;
    p.anchorMax = to;
    p.pivot = pivot;
    p.offset = offset;
    p.size = sizeDelta;
    p.stretched = true;
    return p;
}

std::string sprite(const char* name) { return std::string("Sprites/HUD/") + name; }

engine::GameObject& element(const std::string& name, engine::GameObject& parent, const Place& place) {
    engine::GameObject& object = engine::GameObject::create(name, &parent);
    engine::RectTransform& rt = engine::rectTransformOf(object);
    // Without a stretch both anchors are the same point, so anchorMax is ignored and size is the
    // real size.
    rt.setAnchors(place.anchor, place.stretched ? place.anchorMax : place.anchor);
    rt.setPivot(place.pivot);
    rt.setSizeDelta(place.size);
    rt.setAnchoredPosition(place.offset);
    return object;
}

engine::Image& image(const std::string& name, engine::GameObject& parent, const Place& place,
                     const std::string& spriteName, const engine::Color& colour) {
    auto& picture = element(name, parent, place).addComponent<engine::Image>();
    picture.setSprite(spriteName);
    picture.setColor(colour);
    // Otherwise a picture lying over a button could take its presses.
    picture.setRaycastTarget(false);
    return picture;
}

engine::Text& label(const std::string& name, engine::GameObject& parent, const Place& place, int fontSize,
                    engine::TextAnchor alignment, bool bold, const engine::Color& colour) {
    auto& text = element(name, parent, place).addComponent<engine::Text>();
    text.setFontSize(fontSize);
    text.setAlignment(alignment);
    text.setColor(colour);
    text.setRaycastTarget(false);
    text.setBestFit(true);  // a longer translation shrinks into its place
    if (bold) text.setFont("DejaVuSans-Bold");
    return text;
}

engine::Slider& readOutBar(engine::GameObject& bar, const engine::Color& back, const engine::Color& fill,
                           float inset) {
    // The parameter `fill` hides the function of that name here, hence the widgets:: prefix. An
    // inset of -0.6 makes the background 1.2 units larger than the bar in both directions.
    image("Background", bar, widgets::fill(inset), sprite("bar"), back);
    engine::GameObject& area = element("Fill Area", bar, widgets::fill());
    engine::Image& fillImage = image("Fill", area, widgets::fill(), sprite("bar"), fill);
    auto& slider = bar.addComponent<engine::Slider>();
    slider.setInteractable(false);  // a read-out: presses go on to the level
    // The slider sizes this rectangle within its parent area to show the value.
    slider.setFillRect(&engine::rectTransformOf(fillImage.gameObject()));
    return slider;
}

engine::Button& button(const std::string& name, engine::GameObject& parent, const Place& place,
                       const std::string& spriteName) {
    engine::GameObject& object = element(name, parent, place);
    // Picture and button share one object, so callers can recolour the button through
    // getComponent<Image>().
    auto& picture = object.addComponent<engine::Image>();
    picture.setSprite(spriteName);
    picture.setRaycastTarget(true);
    return object.addComponent<engine::Button>();
}

}  // namespace hud::widgets
