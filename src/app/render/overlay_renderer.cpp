/*
 * Turns rectangles and lines of text into textured triangles and draws them in batches. begin()
 * resets the size and the batch, rect() appends vertices, and flush() uploads and draws them when
 * the texture changes, the clip is set or the frame ends. text() fetches a texture from texts_ and
 * then goes through rect(). The constructor, the drawing calls and the destructor all use GL, so
 * they need a current context.
 */
#include "app/render/overlay_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace app {
namespace {

// Maps pixels 0..uScreen to clip space -1..1: on a screen 800 wide, x = 200 becomes -0.5.
const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const FragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

OverlayRenderer::OverlayRenderer(TextTextures& texts) : texts_(texts), program_("overlay", VertexShader, FragmentShader) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    // Bound before the attribute pointers are set, because each pointer records the array buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with this single level the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

OverlayRenderer::~OverlayRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &white_);
}

void OverlayRenderer::begin(int width, int height) {
    // At least 1, because the vertex shader divides by the size.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    drawCalls_ = 0;
    vertices_.clear();
    batchTexture_ = white_;
}

void OverlayRenderer::rect(const Rect& r, const engine::Color& c, GLuint texture, const Rect& uv) {
    // Plain rectangles sample the white pixel, which leaves their colour unchanged, so one shader
    // serves both kinds.
    const GLuint t = texture != 0 ? texture : white_;
    if (t != batchTexture_) {
        // Draws what was collected with the old texture first, which keeps the order of the calls.
        flush();
        batchTexture_ = t;
    }
    // The corners run counter-clockwise from the bottom left; the two triangles share the diagonal
    // a-d.
    const Vertex a{r.x0, r.y0, uv.x0, uv.y0, c.r, c.g, c.b, c.a};
    const Vertex b{r.x1, r.y0, uv.x1, uv.y0, c.r, c.g, c.b, c.a};
    const Vertex d{r.x1, r.y1, uv.x1, uv.y1, c.r, c.g, c.b, c.a};
    const Vertex e{r.x0, r.y1, uv.x0, uv.y1, c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

float OverlayRenderer::text(const std::string& line, float x, float y, int pixelSize, const engine::Color& color,
                            Align align, bool bold) {
    const TextTextures::Entry* entry = texts_.get(line, pixelSize, bold);
    if (entry == nullptr) return 0.0f;
    const auto w = static_cast<float>(entry->width);
    const auto h = static_cast<float>(entry->height);
    // With x = 400 and a text 100 wide, left is 400, 350 or 300.
    const float left = align == Align::Left ? x : align == Align::Center ? x - 0.5f * w : x - w;
    const float bottom = y - 0.5f * h;
    // The text texture's first row is its top.
    rect({left, bottom, left + w, bottom + h}, color, entry->texture, {0, 1, 1, 0});
    return w;
}

float OverlayRenderer::measure(const std::string& line, int pixelSize, bool bold) {
    const TextTextures::Entry* entry = texts_.get(line, pixelSize, bold);
    return entry != nullptr ? static_cast<float>(entry->width) : 0.0f;
}

void OverlayRenderer::flush() {
    if (vertices_.empty() || !program_.valid()) {
        // Dropped even when nothing can be drawn, so the list does not grow under an invalid
        // program.
        vertices_.clear();
        return;
    }
    program_.use();
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(program_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one: half-transparent over opaque gives 0.5 + 0.5 = 1, so
    // the target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

void OverlayRenderer::setClip(const Rect* clip) {
    // The vertices collected so far belong to the previous clip and must be drawn before it
    // changes.
    flush();
    if (clip == nullptr) {
        glDisable(GL_SCISSOR_TEST);
        clipped_ = false;
        return;
    }
    const int x0 = engine::safeFloorToInt(clip->x0), y0 = engine::safeFloorToInt(clip->y0);
    // Rounds outward so that partly covered pixels stay visible: 10.2 to 20.5 clips to 10 to 21.
    const int x1 = engine::safeFloorToInt(std::ceil(clip->x1)), y1 = engine::safeFloorToInt(std::ceil(clip->y1));
    glEnable(GL_SCISSOR_TEST);
    // An inverted rectangle becomes an empty one, as glScissor rejects negative sizes.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    clipped_ = true;
}

void OverlayRenderer::end() {
    flush();
    // The scissor test is context-wide state and would also cut later clears and drawing.
    if (clipped_) setClip(nullptr);
}

}  // namespace app
