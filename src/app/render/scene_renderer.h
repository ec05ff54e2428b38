#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/render/gl_program.h"
#include "app/render/shape_mesh.h"
#include "app/render/text_textures.h"
#include "app/render/texture_cache.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Renderer;
struct SharedMesh;
class TextMesh;
class Transform;
}  // namespace engine

namespace app {

// What one frame of the scene cost, for --stats and the developer overlay.
struct SceneFrameStats {
    int cameras = 0;
    int drawn = 0;    // renderers drawn
    int culled = 0;   // renderers outside every camera's view
    int drawCalls = 0;
};

// Draws the 3D scene: every visible renderer of the engine's render world, through each
// enabled camera in depth order, depth-tested and simply lit. Renderers that share a
// mesh and a texture go out in one instanced draw (the tower's pillows are one call);
// renderers whose bounds lie outside the camera's view are skipped before drawing.
class SceneRenderer final {
public:
    explicit SceneRenderer(TextTextures& texts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds the shaders, once. The first frame with a camera does it too: a boot screen
    // of UI alone need not wait for them. valid() tells whether they built.
    void prepare();
    bool valid() const { return program_.valid(); }
    // Into the bound framebuffer of `width` x `height` pixels; the developer lines of the
    // render world too when asked (the F1 panel is open).
    SceneFrameStats draw(int width, int height, bool debugLines = false);

    // True when the object's bounds (a sphere) lie at least partly inside the frustum
    // of `viewProjection` (exposed for tests of the culling rule).
    static bool sphereInFrustum(const engine::Mat4& viewProjection, const engine::Vec3& centre, float radius);
    // Whether `viewProjection` keeps the handedness of a standard right-handed GL camera
    // (false for the engine's left-handed frame, so the front faces wind the other way).
    static bool keepsWinding(const engine::Mat4& projection, const engine::Mat4& view);

private:
    struct GpuMesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
        GLsizei indexCount = 0;
        GLsizeiptr instanceCapacity = 0;
        bool twoSided = false;
    };
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float uv[4];  // offset xy, scale zw
    };
    struct DrawItem {
        GpuMesh* mesh;
        GLuint texture;
        Instance instance;
        float depth;
        int order;
    };
    // Shape, proportions and corner radius in twentieths, so equal pillows share one mesh.
    using MeshKey = std::tuple<int, int, int, int, int>;

    GpuMesh& meshFor(engine::RenderShape shape, const engine::Vec3& size, float cornerRadius);
    // The shared mesh a renderer names, or nullptr (an unknown name is logged once).
    const engine::SharedMesh* sharedMeshOf(const engine::Renderer& renderer);
    // World matrices of this frame, each transform's computed once (thousands of pillows
    // share the tower's).
    static engine::Mat4 worldMatrix(const engine::Transform& t);
    GpuMesh& textQuad();
    void drawCamera(const engine::Camera& camera, int width, int height, SceneFrameStats& stats);
    void drawDebugLines(const engine::Mat4& viewProjection);
    void submit(GpuMesh& mesh, GLuint texture, const Instance* instances, std::size_t count, SceneFrameStats& stats);
    static Instance makeInstance(const engine::Mat4& model, const engine::Color& color, const engine::Vec4& uv);

    TextTextures& texts_;
    TextureCache textures_;
    GlProgram program_;
    GlProgram lineProgram_;
    bool prepared_ = false;
    GLuint lineVao_ = 0, lineBuffer_ = 0;
    std::vector<float> lineVertices_;
    std::map<MeshKey, std::unique_ptr<GpuMesh>> meshes_;
    std::unique_ptr<GpuMesh> textQuad_;
    std::set<std::string> unknownMeshes_;
    GLuint white_ = 0;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<Instance> batch_;
};

}  // namespace app
