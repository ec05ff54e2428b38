#pragma once

#include <epoxy/gl.h>

#include "app/render/gl_program.h"
#include "app/render/png_file.h"

namespace app {

// The off-screen framebuffer every frame is drawn into, at the size of the engine's
// screen, then shown scaled into the window. Screenshots read it, so their size is the
// game's screen size whatever the display or the window manager did to the window.
// The frame is shown by drawing its colour texture on one quad: under a software GL
// driver a framebuffer blit builds a shader of its own on the first frame, which took
// about as long as the rest of the start-up put together.
class FrameTarget final {
public:
    FrameTarget();
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size changed; false when the driver refused them.
    bool resize(int width, int height);
    // False when the presenting shader did not build (logged).
    bool valid() const { return present_.valid(); }
    void bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // Copies the frame into the window's framebuffer, letterboxed to keep its shape.
    void present(int windowWidth, int windowHeight) const;
    RgbaImage read() const;

private:
    void release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    GlProgram present_;
    GLuint quad_ = 0;  // an empty vertex array: the quad's corners come from gl_VertexID
};

}  // namespace app
