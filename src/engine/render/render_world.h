#pragma once

#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"

namespace engine {

class Camera;
class Renderer;
class TextMesh;

// Everything there is to draw: the enabled cameras, renderers and 3D texts on active
// objects, in the order they became visible. The front end reads it each frame;
// headless runs and tests can inspect it the same way.
class RenderWorld final : public EngineSystem {
public:
    static RenderWorld& current();

    std::vector<Camera*> cameras() const;
    std::vector<Renderer*> renderers() const;
    std::vector<TextMesh*> textMeshes() const;

    // Component side.
    void add(Camera& c);
    void remove(Camera& c);
    void add(Renderer& r);
    void remove(Renderer& r);
    void add(TextMesh& t);
    void remove(TextMesh& t);

private:
    template <class T>
    static std::vector<T*> live(const std::vector<Handle<T>>& list);

    std::vector<Handle<Camera>> cameras_;
    std::vector<Handle<Renderer>> renderers_;
    std::vector<Handle<TextMesh>> textMeshes_;
};

}  // namespace engine
