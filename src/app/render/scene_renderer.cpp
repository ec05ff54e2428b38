/*
 * Draws the engine's render world once for each camera. draw() builds the shaders on first use,
 * then drawCamera() turns the visible renderers and text meshes into DrawItems, split into opaque_
 * and transparent_. Each list is sorted, and neighbours that share mesh and texture go to submit()
 * as one instanced draw. Meshes are built on demand and kept until the destructor, so DrawItems
 * can point to them. The lists are members that are cleared and refilled, which saves allocations.
 * A current GL context is needed throughout, including destruction.
 */
#include "app/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/shared_meshes.h"
#include "engine/render/text_mesh.h"

namespace app {
namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// A mat4 attribute takes four locations, so iModel fills 3 to 6 and the normal matrix's columns
// start at 7. iUv holds an offset in xy and a scale in zw. These locations must agree with the
// table in uploadMesh().
const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUv;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec3 vNormal;
out vec3 vViewPosition;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vNormal = mat3(uView) * (mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vViewPosition = (uView * world).xyz;
    vUv = iUv.xy + aUv * iUv.zw;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

// View space is the engine's: x right, y up, z forward (away from the eye).
const char* const FragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vViewPosition;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uLit;
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (base.a < 0.004) discard;
    if (!uLit) { fragColor = base; return; }
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(-vViewPosition);
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 toLight = normalize(vec3(-0.35, 0.65, -0.7));
    float wrap = max((dot(n, toLight) + 0.35) / 1.35, 0.0);
    float spec = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 24.0) * 0.18;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.2;
    vec3 colour = base.rgb * (0.32 + 0.68 * wrap) + vec3(spec) + base.rgb * rim;
    fragColor = vec4(colour, base.a);
}
)";

// Line ends are already in world space, so there is no model matrix.
const char* const LineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const LineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Rounds to whole twentieths so that nearly equal shapes share a mesh key: 0.33 gives 7, which
// meshFor() turns back into 0.35.
int twentieths(float v) { return engine::safeRoundToInt(static_cast<double>(v) * 20.0, 20); }

// How far the quad's centre moves from the anchor, in quad widths. Text anchored on its left lies
// to the right of the anchor: a width of 4 moves the centre by +2.
float textAnchorX(engine::TextAnchor a) {
    switch (a) {
        case engine::TextAnchor::UpperLeft:
        case engine::TextAnchor::MiddleLeft:
        case engine::TextAnchor::LowerLeft: return 0.5f;
        case engine::TextAnchor::UpperRight:
        case engine::TextAnchor::MiddleRight:
        case engine::TextAnchor::LowerRight: return -0.5f;
        default: return 0.0f;
    }
}

// The same in quad heights, with y up: text anchored at its top hangs below the anchor, so the
// centre moves down by half a height.
float textAnchorY(engine::TextAnchor a) {
    switch (a) {
        case engine::TextAnchor::UpperLeft:
        case engine::TextAnchor::UpperCenter:
        case engine::TextAnchor::UpperRight: return -0.5f;
        case engine::TextAnchor::LowerLeft:
        case engine::TextAnchor::LowerCenter:
        case engine::TextAnchor::LowerRight: return 0.5f;
        default: return 0.0f;
    }
}

}  // namespace

// Sets up the line buffer and the white texture; the shader programs wait for prepare().
SceneRenderer::SceneRenderer(TextTextures& texts)
    : texts_(texts) {
    glGenVertexArrays(1, &lineVao_);
    glBindVertexArray(lineVao_);
    glGenBuffers(1, &lineBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    // A line vertex is seven floats, position then RGBA colour, so the colour starts three floats
    // in. drawDebugLines() must fill lineVertices_ in this layout.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

SceneRenderer::~SceneRenderer() {
    auto release = [](GpuMesh& m) {
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
        glDeleteBuffers(1, &m.instanceBuffer);
        glDeleteVertexArrays(1, &m.vao);
    };
    for (auto& [key, mesh] : meshes_) release(*mesh);
    // The text quad is kept outside meshes_ and exists once some text has passed culling, so it is
    // released separately.
    if (textQuad_) release(*textQuad_);
    if (white_ != 0) glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &lineBuffer_);
    glDeleteVertexArrays(1, &lineVao_);
}

// Draws the world's debug lines with the given camera matrix. It leaves depth testing on and
// blending off.
void SceneRenderer::drawDebugLines(const Mat4& viewProjection) {
    const auto& lines = engine::RenderWorld::current().debugLines();
    if (lines.empty() || !lineProgram_.valid()) return;
    lineVertices_.clear();
    for (const engine::DebugLine& l : lines) {
        for (const Vec3& p : {l.from, l.to}) {
            // Both ends take the line's colour, so one line adds 14 floats.
            lineVertices_.insert(lineVertices_.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
        }
    }
    lineProgram_.use();
    glUniformMatrix4fv(lineProgram_.uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVertices_.size() * sizeof(float)), lineVertices_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);  // developer lines show through everything
    // Counts vertices, not floats: two lines make 28 floats and 4 vertices.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineVertices_.size() / 7));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Tests a sphere against the six planes of the view volume, taken from the rows of the
// view-projection matrix. A point is inside when -w <= x <= w, and likewise for y and z, so row3 +
// row0 is the left plane and row3 - row0 the right one. Spheres near a corner may pass although
// they are outside; that costs a draw but hides nothing.
bool SceneRenderer::sphereInFrustum(const Mat4& m, const Vec3& c, float radius) {
    // Comparisons with NaN are false, so without this check a broken transform would pass each
    // plane test and be drawn.
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || !std::isfinite(radius)) return false;
    // glm indexes by column first, so a row gathers the same element of each column.
    const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (const Vec4& p : planes) {
        const float len = glm::length(Vec3(p));
        // A plane without a direction cannot reject anything, as with the far plane of an infinite
        // perspective.
        if (!(len > 1e-12f)) continue;
        // Dividing by the length gives a true distance: a sphere of radius 1 whose centre is 0.5
        // outside stays, at 1.5 outside it is culled.
        if ((glm::dot(Vec3(p), c) + p.w) / len < -radius) return false;
    }
    return true;
}

// Tells whether counter-clockwise triangles are still counter-clockwise on screen. Each mirroring
// by the view or the projection flips the sign, and two flips cancel out. For example, an
// unmirrored view, positive x and y scales and projection[2][3] = 1 give one flip, so the result
// is false and drawCamera() takes clockwise as the front.
bool SceneRenderer::keepsWinding(const Mat4& projection, const Mat4& view) {
    float sign = glm::determinant(glm::mat3(view)) < 0.0f ? -1.0f : 1.0f;
    if (projection[0][0] < 0.0f) sign = -sign;
    if (projection[1][1] < 0.0f) sign = -sign;
    // A standard camera maps the eye's forward to -z: w = -z for a perspective, a
    // negative depth scale for an orthographic projection.
    const float forward = projection[2][3] != 0.0f ? projection[2][3] : projection[2][2];
    if (forward > 0.0f) sign = -sign;
    return sign > 0.0f;
}

// Packs one object's data in the float order that uploadMesh() describes to GL.
SceneRenderer::Instance SceneRenderer::makeInstance(const Mat4& model, const engine::Color& color, const Vec4& uv) {
    Instance inst{};
    const float* m = &model[0][0];
    // glm stores matrices column by column without gaps, as the mat4 attribute expects, so the
    // floats are copied as they are.
    std::copy(m, m + 16, inst.model);
    glm::mat3 linear(model);
    const float det = glm::determinant(linear);
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // gives (0.5, 1, 1), and the fragment shader normalizes the result. A matrix flattened to
    // almost no volume has no usable inverse, so its own axes are used instead.
    const glm::mat3 normal = std::fabs(det) > 1e-12f && std::isfinite(det) ? glm::transpose(glm::inverse(linear)) : linear;
    const float* n = &normal[0][0];
    std::copy(n, n + 9, inst.normal);
    inst.color[0] = color.r;
    inst.color[1] = color.g;
    inst.color[2] = color.b;
    inst.color[3] = color.a;
    inst.uv[0] = uv.x;
    inst.uv[1] = uv.y;
    inst.uv[2] = uv.z;
    inst.uv[3] = uv.w;
    return inst;
}

namespace {

// Records a mesh's vertex, index and instance layout in one vertex array, so that drawing needs
// just that array bound. The instance buffer gets no storage here; submit() allocates it when it
// first needs room.
void uploadMesh(const ShapeMesh& data, GLuint& vao, GLuint& vbo, GLuint& ebo, GLuint& instances, GLsizei& count) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(ShapeMesh::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(ShapeMesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapeMesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapeMesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapeMesh::Vertex, uv)));
    glGenBuffers(1, &ebo);
    // The index buffer binding is part of the vertex array's state, so this must happen while vao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    count = static_cast<GLsizei>(data.indices.size());

    glGenBuffers(1, &instances);
    // Attribute pointers set from here on read the instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    struct Layout {
        GLuint location;
        GLint size;
        std::size_t offset;
    };
    constexpr std::size_t F = sizeof(float);
    // Offsets in floats: the model matrix takes 0 to 15, the normal matrix 16 to 24, the colour 25
    // to 28 and the uv 29 to 32, 33 in all. Instance must keep the same order and size, since
    // submit() uploads it as raw bytes.
    const Layout layout[] = {{3, 4, 0},      {4, 4, 4 * F},  {5, 4, 8 * F},  {6, 4, 12 * F}, {7, 3, 16 * F},
                             {8, 3, 19 * F}, {9, 3, 22 * F}, {10, 4, 25 * F}, {11, 4, 29 * F}};
    constexpr GLsizei InstanceStride = 33 * F;
    for (const Layout& l : layout) {
        glEnableVertexAttribArray(l.location);
        glVertexAttribPointer(l.location, l.size, GL_FLOAT, GL_FALSE, InstanceStride, reinterpret_cast<void*>(l.offset));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(l.location, 1);
    }
    glBindVertexArray(0);
}

}  // namespace

// Looks up the mesh a renderer names; null means the caller uses the renderer's own shape, size
// and material.
const engine::SharedMesh* SceneRenderer::sharedMeshOf(const engine::Renderer& renderer) {
    if (renderer.mesh().empty()) return nullptr;
    const engine::SharedMesh* mesh = engine::SharedMeshes::find(renderer.mesh());
    // insert() reports true for a new name, so the warning is not repeated each frame.
    if (mesh == nullptr && unknownMeshes_.insert(renderer.mesh()).second) {
        engine::Log::warning("mesh \"" + renderer.mesh() + "\" is not known; drawn as the renderer's own shape");
    }
    return mesh;
}

// The transform keeps its world matrix until it or a parent moves, so the thousands of
// still objects (the stock waiting below the tower) cost a look-up, not a product, a frame.
Mat4 SceneRenderer::worldMatrix(const engine::Transform& t) { return t.localToWorldMatrix(); }

// Finds or builds the GPU mesh for a shape. Most of the size is left to the model matrix, so other
// shapes need one mesh each, whatever their size. A rounded box also depends on its proportions
// and corner radius, which go into the key in twentieths.
SceneRenderer::GpuMesh& SceneRenderer::meshFor(engine::RenderShape drawnShape, const Vec3& drawnSize,
                                                float cornerRadius) {
    const engine::RenderShape shape = drawnShape == engine::RenderShape::Sprite ? engine::RenderShape::Quad : drawnShape;
    MeshKey key{static_cast<int>(shape), 0, 0, 0, 0};
    Vec3 proportions(1.0f);
    float radius = 0.0f;
    if (shape == engine::RenderShape::RoundedBox) {
        // Negative sizes mirror the object through the model matrix; the proportions need just the
        // magnitudes.
        const Vec3 size = glm::abs(drawnSize);
        const float largest = std::max({size.x, size.y, size.z});
        // A size of (4, 2, 1) becomes (1, 0.5, 0.25), which gives the key parts 20, 10 and 5.
        // Larger boxes with the same ratios reuse that mesh.
        proportions = largest > 1e-6f && std::isfinite(largest) ? size / largest : Vec3(1.0f);
        // Keeps each proportion at one twentieth or more, so a thin side does not round to zero.
        proportions = glm::max(proportions, Vec3(0.05f));
        radius = cornerRadius;
        key = {static_cast<int>(shape), twentieths(proportions.x), twentieths(proportions.y), twentieths(proportions.z),
               twentieths(radius)};
        // Taken back from the rounded key, so the mesh does not depend on which of several similar
        // sizes was asked for first.
        proportions = Vec3(std::get<1>(key), std::get<2>(key), std::get<3>(key)) / 20.0f;
        radius = static_cast<float>(std::get<4>(key)) / 20.0f;
    }
    auto& slot = meshes_[key];
    if (!slot) {
        // Held by pointer, so the mesh keeps its address for the DrawItems when meshes_ grows.
        slot = std::make_unique<GpuMesh>();
        const ShapeMesh data = buildShapeMesh(shape, proportions, radius);
        uploadMesh(data, slot->vao, slot->vertexBuffer, slot->indexBuffer, slot->instanceBuffer, slot->indexCount);
        slot->twoSided = data.twoSided;
    }
    return *slot;
}

// A quad kept apart from the one in meshes_: its address is how flushRuns recognizes text, and it
// is drawn from both sides.
SceneRenderer::GpuMesh& SceneRenderer::textQuad() {
    if (!textQuad_) {
        textQuad_ = std::make_unique<GpuMesh>();
        const ShapeMesh data = buildShapeMesh(engine::RenderShape::Quad);
        uploadMesh(data, textQuad_->vao, textQuad_->vertexBuffer, textQuad_->indexBuffer, textQuad_->instanceBuffer,
                   textQuad_->indexCount);
        textQuad_->twoSided = true;
    }
    return *textQuad_;
}

// Draws count instances of one mesh with one texture. The caller must have set the program, its
// uniforms and back-face culling.
void SceneRenderer::submit(GpuMesh& mesh, GLuint texture, const Instance* instances, std::size_t count,
                           SceneFrameStats& stats) {
    if (count == 0) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Instance));
    if (bytes > mesh.instanceCapacity) {
        // At least doubles, so a slowly growing count does not reallocate each time: with room for
        // 10 instances, an 11th makes room for 20.
        mesh.instanceCapacity = std::max<GLsizeiptr>(bytes, mesh.instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, mesh.instanceCapacity, nullptr, GL_STREAM_DRAW);
    }
    // Reuses the buffer from its start on each call. GL keeps commands in order, so draws issued
    // earlier still see their own instances.
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : white_);
    if (mesh.twoSided) glDisable(GL_CULL_FACE);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    // Culling goes back on because the meshes that follow rely on it.
    if (mesh.twoSided) glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
}

// Draws one camera's view over the full width and height in four steps: clear, collect the visible
// items, draw the opaque ones, then blend the transparent ones.
void SceneRenderer::drawCamera(const engine::Camera& camera, int width, int height, SceneFrameStats& stats) {
    const Mat4 projection = camera.projectionMatrix();
    const Mat4 view = camera.worldToCameraMatrix();
    const Mat4 viewProjection = projection * view;
    const int mask = camera.cullingMask();

    glViewport(0, 0, width, height);
    if (camera.clearsColor()) {
        const engine::Color bg = camera.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the picture of the cameras before it but drops their depth, so this camera's
        // objects appear on top.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    opaque_.clear();
    transparent_.clear();
    // The render world lists only renderers that are enabled on active objects.
    for (engine::Renderer* r : engine::RenderWorld::current().renderers()) {
        if (r == nullptr) continue;
        const int layer = r->gameObject().layer();
        // One mask bit per layer: layer 3 tests the value 8. Layers outside 0 to 31 have no bit
        // and are not filtered.
        if (layer >= 0 && layer < 32 && (mask & (1 << layer)) == 0) continue;
        // A named shared mesh brings its own shape, size and material.
        const engine::SharedMesh* shared = sharedMeshOf(*r);
        const engine::RenderShape shape = shared != nullptr ? shared->shape : r->shape();
        const Vec3 size = shared != nullptr ? shared->size : r->size();
        Mat4 model = worldMatrix(r->transform());
        // Must come before the axes are scaled, so the centre offset is not multiplied by the
        // size: a centre of x = 1 with size 2 moves by 1, not 2.
        model[3] = model * Vec4(r->center(), 1.0f);
        model[0] *= size.x;
        model[1] *= size.y;
        model[2] *= size.z;
        const Vec3 centre(model[3]);
        // Half the diagonal of the scaled unit box: an unscaled transform with size (2, 2, 1)
        // gives 0.5 * 3 = 1.5.
        const float radius = 0.5f * std::sqrt(glm::dot(Vec3(model[0]), Vec3(model[0])) +
                                              glm::dot(Vec3(model[1]), Vec3(model[1])) +
                                              glm::dot(Vec3(model[2]), Vec3(model[2])));
        if (!sphereInFrustum(viewProjection, centre, radius)) {
            ++stats.culled;
            continue;
        }
        const engine::Material& material = shared != nullptr ? shared->material : r->material();
        const std::string& textureName = shape == engine::RenderShape::Sprite && !r->sprite().empty()
                                             ? r->sprite()
                                             : material.texture;
        // Where this is zero, submit() binds the white texture and the material's colour shows
        // alone.
        const GLuint texture = textures_.find(textureName);
        const Vec4 uv(material.textureOffset, material.textureScale);
        // The depth is the centre's view-space z, which grows away from the eye; both sorts below
        // use it.
        DrawItem item{&meshFor(shape, size, r->cornerRadius()), texture, makeInstance(model, material.color, uv),
                      (view * Vec4(centre, 1.0f)).z, r->sortingOrder()};
        // Sprites are blended whatever their colour's alpha. The sorting order takes effect in the
        // transparent list; the opaque sort ignores it.
        const bool blended = material.color.a < 0.999f || shape == engine::RenderShape::Sprite;
        (blended ? transparent_ : opaque_).push_back(item);
        ++stats.drawn;
    }
    for (engine::TextMesh* t : engine::RenderWorld::current().textMeshes()) {
        if (t == nullptr || t->text().empty()) continue;
        const int layer = t->gameObject().layer();
        if (layer >= 0 && layer < 32 && (mask & (1 << layer)) == 0) continue;
        // The 64 sets the resolution of the text, not its size in the world.
        const TextTextures::Entry* entry = texts_.get(t->text(), 64);
        if (entry == nullptr || entry->height <= 0) continue;
        const float h = t->characterSize();
        // The height comes from characterSize and the width from the texture's shape: a 256x64
        // texture at size 0.5 is 2 wide.
        const float w = h * static_cast<float>(entry->width) / static_cast<float>(entry->height);
        Mat4 model = worldMatrix(t->transform());
        // Applied before the scaling, so the shift is in the text's local units and w and h are
        // not multiplied in twice.
        model = glm::translate(model, Vec3(textAnchorX(t->anchor()) * w, textAnchorY(t->anchor()) * h, 0.0f));
        model = glm::scale(model, Vec3(w, h, 1.0f));
        const Vec3 centre(model[3]);
        if (!sphereInFrustum(viewProjection, centre, 0.5f * std::sqrt(w * w + h * h))) {
            ++stats.culled;
            continue;
        }
        // The uv offset of 1 and scale of -1 turn v into 1 - v, because the text texture's first
        // row is its top. Text has order 0 and sorts among renderers of that order.
        transparent_.push_back({&textQuad(), entry->texture, makeInstance(model, t->color(), Vec4(0, 1, 1, -1)),
                                (view * Vec4(centre, 1.0f)).z, 0});
        ++stats.drawn;
    }

    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(program_.uniform("uView"), 1, GL_FALSE, &view[0][0]);
    glUniform1i(program_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(keepsWinding(projection, view) ? GL_CCW : GL_CW);

    // Opaque first, grouped by mesh and texture: one instanced draw per group.
    glUniform1i(program_.uniform("uLit"), 1);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Near to far inside each group, so the depth test spares the shading of hidden pixels.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.depth < b.depth;
    });
    // Draws a sorted list in runs of equal mesh and texture without changing its order: A A B A
    // makes three draws, since joining the last A to the first two would break the far-to-near
    // order.
    auto flushRuns = [&](std::vector<DrawItem>& items, bool textLit) {
        std::size_t i = 0;
        while (i < items.size()) {
            std::size_t j = i;
            batch_.clear();
            while (j < items.size() && items[j].mesh == items[i].mesh && items[j].texture == items[i].texture) {
                batch_.push_back(items[j].instance);
                ++j;
            }
            // Text is drawn in its plain colour; lighting goes back on after the run for whatever
            // follows.
            if (items[i].mesh == textQuad_.get() && !textLit) glUniform1i(program_.uniform("uLit"), 0);
            submit(*items[i].mesh, items[i].texture, batch_.data(), batch_.size(), stats);
            if (items[i].mesh == textQuad_.get() && !textLit) glUniform1i(program_.uniform("uLit"), 1);
            i = j;
        }
    };
    flushRuns(opaque_, true);

    // Then the see-through ones, by sorting order and from far to near.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by opaque ones but write no depth, so they do not cut
    // out others drawn after them.
    glDepthMask(GL_FALSE);
    // The order wins over distance: an item of order 1 at depth 9 is drawn after one of order 0 at
    // depth 2. The stable sort leaves full ties in list order, so they do not swap places by
    // chance.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    flushRuns(transparent_, false);
    // glClear obeys the depth mask too, so with it left off the next camera could not clear its
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Compiles the programs once, on the first draw that has a camera. The flag is set before
// compiling, so a failed build is not retried and logged each frame.
void SceneRenderer::prepare() {
    if (prepared_) return;
    prepared_ = true;
    program_ = GlProgram("scene", VertexShader, FragmentShader);
    lineProgram_ = GlProgram("debug lines", LineVertexShader, LineFragmentShader);
}

// Draws the cameras in list order and returns the counts for the frame. An empty window, no camera
// or an unusable renderer gives zero counts and leaves the target untouched.
SceneFrameStats SceneRenderer::draw(int width, int height, bool debugLines) {
    SceneFrameStats stats;
    if (width <= 0 || height <= 0) return stats;
    const auto& cameras = engine::Camera::allCameras();
    if (std::none_of(cameras.begin(), cameras.end(), [](const engine::Camera* c) { return c != nullptr; })) return stats;
    prepare();
    if (!valid()) return stats;
    for (engine::Camera* camera : cameras) {
        if (camera == nullptr) continue;
        ++stats.cameras;
        drawCamera(*camera, width, height, stats);
        // Drawn right after their own camera, so a later camera that clears the colour also
        // removes these lines.
        if (debugLines) drawDebugLines(camera->projectionMatrix() * camera->worldToCameraMatrix());
    }
    return stats;
}

}  // namespace app
