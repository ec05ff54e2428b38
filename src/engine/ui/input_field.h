#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

// An editable text: a click focuses it, typed characters go in, "Backspace" takes the
// last character out, "Return" ends the edit (as does a press elsewhere). The text shows
// in its `textComponent`. Setting the text by code raises onValueChanged when it changes.
class InputField final : public Selectable {
public:
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit) { limit_ = limit > 0 ? limit : 0; }  // 0: no limit
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool value) { readOnly_ = value; }
    Text* textComponent() const;
    void setTextComponent(Text* t);
    bool isFocused() const { return focused_; }
    void activate();
    void deactivate();

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void onPointerClick(PointerEventData& data) override;
    void update() override;
    bool wantsUpdate() const override { return true; }
    void onDisable() override;

private:
    void show();
    std::string limited(std::string s) const;

    std::string text_;
    int limit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    std::uint64_t focusFrame_ = 0;
    Handle<Text> textComponent_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
