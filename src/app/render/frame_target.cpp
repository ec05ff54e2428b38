/*
 * Keeps an off-screen colour texture with a depth and stencil buffer, and shows it in the window
 * or copies it out as a picture. Until resize() succeeds framebuffer_ is 0: bind() then selects
 * the window's framebuffer, present() does nothing and read() returns an empty image. Rebuilding
 * the buffers or presenting leaves the window's framebuffer bound, so bind() must be called again
 * before the next frame is drawn. All of it needs a current OpenGL context.
 */
#include "app/render/frame_target.h"

#include "app/render/letterbox.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace app {
namespace {

// Builds the corners from the vertex number alone. Vertex 2 gives (2 & 1, 2 >> 1) = (0, 1), which
// lands at (-1, 1), the top left. The texture needs no flip, as its first row is the bottom one
// too.
const char* const PresentVertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
    // A strip of four corners: (0,0), (1,0), (0,1), (1,1).
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const PresentFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main() { fragColor = texture(uFrame, vUv); }
)";

}  // namespace

FrameTarget::FrameTarget() : present_("present", PresentVertexShader, PresentFragmentShader) {
    // The core profile refuses to draw without a bound vertex array, even when no attributes are
    // read.
    glGenVertexArrays(1, &quad_);
}

FrameTarget::~FrameTarget() {
    release();
    if (quad_ != 0) glDeleteVertexArrays(1, &quad_);
}

void FrameTarget::release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) glDeleteTextures(1, &colour_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release() harmless and tell the other methods that there is no
    // frame.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool FrameTarget::resize(int width, int height) {
    // A size without area is refused and leaves the existing buffers as they are.
    if (width <= 0 || height <= 0) return false;
    if (framebuffer_ != 0 && width == width_ && height == height_) return true;
    release();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 exists. Under GL's default filter, which expects mipmaps, the texture would
    // otherwise count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is looked at, so success and failure both leave the window's
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::error("the off-screen frame of " + std::to_string(width) + "x" + std::to_string(height) +
                           " was refused by the OpenGL driver");
        release();
        return false;
    }
    // Recorded only on success; after a refusal the next call tries again, even at the same size.
    width_ = width;
    height_ = height;
    return true;
}

void FrameTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void FrameTarget::present(int windowWidth, int windowHeight) const {
    if (framebuffer_ == 0 || windowWidth <= 0 || windowHeight <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 1);
    // Blackens the whole window, which colours the bars beside the frame; without a working shader
    // this is all that shows.
    glClear(GL_COLOR_BUFFER_BIT);
    if (!present_.valid()) return;
    const Letterbox box = Letterbox::fit(windowWidth, windowHeight, width_, height_);
    const int x = engine::safeRoundToInt(box.offsetX);
    const int y = engine::safeRoundToInt(box.offsetY);
    // Taking the rounded offset off both sides keeps the bars equal: an offset of 218.75 in a
    // height of 1000 becomes 219 and leaves 562.
    const int w = windowWidth - 2 * x;
    const int h = windowHeight - 2 * y;
    glViewport(x, y, w, h);
    // These four stay off afterwards, so the next drawing code must enable what it needs.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    present_.use();
    // Texture unit 0, the one made active below. The uniform goes to the program in use, so use()
    // comes first.
    glUniform1i(present_.uniform("uFrame"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    // Pixel for pixel when the window has the frame's size, smoothed when it is scaled.
    const GLint filter = w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindVertexArray(quad_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

RgbaImage FrameTarget::read() const {
    RgbaImage image;
    if (framebuffer_ == 0) return image;
    image.width = width_;
    image.height = height_;
    image.pixels.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // No padding at row ends, which matches the buffer of width * height * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom row first; pictures start at the top. Alpha is made opaque so the
    // file shows what the player saw.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Stops at half the height so that no pair is swapped back: with 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace app
