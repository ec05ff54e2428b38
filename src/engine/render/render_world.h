#pragma once

#include "engine/core/handle_set.h"

#include <cstdint>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Camera;
class Renderer;
class TextMesh;

// A line for developer views, shown for a number of game seconds (0: this frame).
struct DebugLine {
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};
    Color color = Color::white();
    double until = 0.0;       // game time it goes away at
    std::uint64_t frame = 0;  // frame it was drawn in: kept through that frame at least
};

// Everything there is to draw: the enabled cameras, renderers and 3D texts on active
// objects, in the order they became visible. The front end reads it each frame;
// headless runs and tests can inspect it the same way.
class RenderWorld final : public EngineSystem {
public:
    static RenderWorld& current();

    std::vector<Camera*> cameras() const;
    std::vector<Renderer*> renderers() const;
    std::vector<TextMesh*> textMeshes() const;

    static void drawLine(const Vec3& from, const Vec3& to, const Color& color = Color::white(), float seconds = 0.0f);
    const std::vector<DebugLine>& debugLines() const { return lines_; }
    // Lines whose time is over go at the end of the frame after they were drawn.
    void endFrame() override;

    // Component side.
    void add(Camera& c);
    void remove(Camera& c);
    void add(Renderer& r);
    void remove(Renderer& r);
    void add(TextMesh& t);
    void remove(TextMesh& t);

private:
    template <class T>
    static std::vector<T*> live(const HandleSet<T>& list);

    HandleSet<Camera> cameras_;
    HandleSet<Renderer> renderers_;
    HandleSet<TextMesh> textMeshes_;
    std::vector<DebugLine> lines_;
};

}  // namespace engine
