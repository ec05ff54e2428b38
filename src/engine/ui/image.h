#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (by asset name; empty draws a plain rectangle of the colour) stretched over
// the rectangle. Filled images show only `fillAmount` of it.
class Image final : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to [0, 1]
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) { preserveAspect_ = value; }
    // Material copy with a texture offset and scale (scrolling backgrounds).
    const Vec2& textureOffset() const { return textureOffset_; }
    void setTextureOffset(const Vec2& o) { textureOffset_ = o; }
    const Vec2& textureScale() const { return textureScale_; }
    void setTextureScale(const Vec2& s) { textureScale_ = s; }
    // A light band drawn across the picture (a shine sweep): its middle at `position`
    // (0 = left edge, 1 = right edge), `width` a share of the picture, seen at `opacity`.
    struct Band {
        float position = 0.0f;
        float width = 0.25f;
        float opacity = 0.0f;  // 0 draws nothing
    };
    const Band& band() const { return band_; }
    void setBand(const Band& band) { band_ = band; }

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    Vec2 textureOffset_{0, 0};
    Vec2 textureScale_{1, 1};
    Band band_;
};

}  // namespace engine
