#pragma once

#include <string>

#include "engine/render/text_anchor.h"
#include "engine/ui/graphic.h"

namespace engine {

// A UTF-8 text drawn in the rectangle. With rich text on, <color=#RRGGBB>…</color>,
// <b>, <i> and <size=N> tags style parts of it (plainText() strips them).
// Texts do not take pointers unless asked (raycastTarget starts false).
class Text final : public Graphic {
public:
    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void setRichText(bool value) { richText_ = value; }
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool value) { bestFit_ = value; }
    // Lines longer than the rectangle break between words; with best fit as well, the size
    // shrinks until the wrapped block fits the rectangle's height too.
    bool wrap() const { return wrap_; }
    void setWrap(bool value) { wrap_ = value; }

    // The text without rich-text tags.
    std::string plainText() const;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool bestFit_ = false;
    bool wrap_ = false;
    std::string font_;
};

}  // namespace engine
