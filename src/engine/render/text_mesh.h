#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/text_anchor.h"

namespace engine {

// Text drawn in the 3D scene at its object's pose (labels over the tower, slot numbers).
// `characterSize` is the world height of one line.
class TextMesh final : public Component {
public:
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor) { anchor_ = anchor; }
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }

    bool isVisible() const { return isActiveAndEnabled(); }
    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    std::string text_;
    Color color_ = Color::white();
    float characterSize_ = 0.1f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    std::string font_;
};

}  // namespace engine
