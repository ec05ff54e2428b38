#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Byte count of the first `chars` UTF-8 characters of s.
std::size_t bytesOfChars(const std::string& s, std::size_t chars) {
    std::size_t i = 0;
    std::size_t n = 0;
    while (i < s.size() && n < chars) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++n;
    }
    return i;
}

void dropLastChar(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // reached the lead byte
    }
}

}  // namespace

Text* InputField::textComponent() const { return textComponent_.get(); }

void InputField::setTextComponent(Text* t) {
    textComponent_ = Handle<Text>(t);
    show();
}

std::string InputField::limited(std::string s) const {
    if (limit_ > 0) s.resize(bytesOfChars(s, static_cast<std::size_t>(limit_)));
    return s;
}

void InputField::show() {
    if (Text* t = textComponent_.get()) t->setText(text_);
}

void InputField::setText(const std::string& text) {
    std::string next = limited(text);
    if (next == text_) return;
    text_ = std::move(next);
    show();
    onValueChanged_.raise(text_);
}

void InputField::activate() {
    if (readOnly_ || !isInteractable()) return;
    focused_ = true;
    focusFrame_ = Time::frameCount();
}

void InputField::deactivate() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.raise(text_);
}

void InputField::onPointerClick(PointerEventData&) { activate(); }

void InputField::onDisable() { deactivate(); }

void InputField::update() {
    if (!focused_) return;
    // A press anywhere after the focusing click ends the edit (a press on the field
    // itself focuses it again through its click).
    if (TouchInput::pointerPressedThisFrame() && Time::frameCount() != focusFrame_) {
        deactivate();
        return;
    }
    // Characters past the limit are refused as they are typed; a backspace then takes one.
    std::string next = limited(text_ + TouchInput::typedText());
    if (TouchInput::keyPressed("Backspace")) dropLastChar(next);
    setText(next);
    if (TouchInput::keyPressed("Return")) deactivate();
}

}  // namespace engine
