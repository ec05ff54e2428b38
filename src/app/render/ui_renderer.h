#pragma once

#include <optional>

#include "app/render/overlay_renderer.h"
#include "app/render/text_lines.h"
#include "app/render/texture_cache.h"

namespace engine {
enum class CanvasRenderMode;
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace app {

// Draws the engine's UI canvases over the scene, in their sorting order and each tree
// depth first (the UI system's draw order): images as coloured or textured rectangles (filled ones partly), texts
// through SDL2_ttf (rich-text colour tags in their colours), widgets tinted by their state (pressed, disabled), scroll view
// viewports clipped by their masks.
//
// Screen-space camera canvases (a world's backdrop, say) are drawn behind the 3D scene,
// every other canvas over it: the front end draws the two layers on either side of it.
class UiRenderer final {
public:
    enum class Layer { BehindScene, OverScene };
    explicit UiRenderer(OverlayRenderer& overlay) : overlay_(overlay) {}
    void draw(Layer layer = Layer::OverScene);
    // Whether a canvas of this render mode is drawn in `layer`.
    static bool drawnIn(engine::CanvasRenderMode mode, Layer layer);

private:
    void drawImage(const engine::Image& image);
    // A shine sweep's band over the picture drawn in `r`.
    void drawBand(const engine::Image& image, const OverlayRenderer::Rect& r, float alpha);
    void drawText(const engine::Text& text);
    // One line at its place; stretches in tag colours side by side from the line's left edge.
    void drawLine(const ShownLine& line, float x, float y, int size, bool bold, OverlayRenderer::Align align,
                  const engine::Color& own, const std::vector<engine::Color>& shades);

    OverlayRenderer& overlay_;
    TextureCache textures_;
};

}  // namespace app
