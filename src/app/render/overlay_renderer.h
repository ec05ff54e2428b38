#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "app/render/gl_program.h"
#include "app/render/text_textures.h"
#include "engine/core/math.h"

namespace app {

// Flat 2D drawing over the scene in screen pixels (origin bottom left, y up, as the
// engine's screen): coloured or textured rectangles and lines of text. Calls between
// begin() and end() are batched by texture in the order given.
class OverlayRenderer final {
public:
    enum class Align { Left, Center, Right };
    struct Rect {
        float x0, y0, x1, y1;
    };

    explicit OverlayRenderer(TextTextures& texts);
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    bool valid() const { return program_.valid(); }
    void begin(int width, int height);
    void rect(const Rect& r, const engine::Color& color, GLuint texture = 0, const Rect& uv = {0, 0, 1, 1});
    // A line of text whose box is placed by `align` around x and whose vertical centre is
    // y; returns its width in pixels (0 when it cannot be drawn).
    float text(const std::string& line, float x, float y, int pixelSize, const engine::Color& color,
               Align align = Align::Left, bool bold = false);
    // The width in pixels a line of text would take (0 when it cannot be drawn).
    float measure(const std::string& line, int pixelSize, bool bold = false);
    void end();
    // Clips what follows to a screen rectangle (scroll view viewports); nullptr: no clip.
    void setClip(const Rect* clip);
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void flush();

    TextTextures& texts_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, white_ = 0;
    GLuint batchTexture_ = 0;
    std::vector<Vertex> vertices_;
    int width_ = 1, height_ = 1;
    bool clipped_ = false;
    int drawCalls_ = 0;
};

}  // namespace app
