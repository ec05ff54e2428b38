/*
 * Keeps handles to the cameras, renderers and texts that registered themselves, and the debug
 * lines still to be shown. Each query filters the handles afresh into a new vector, so callers get
 * a snapshot of what is visible at that moment. Debug lines pile up through drawLine and are
 * thinned out in endFrame.
 */
#include "engine/render/render_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/system_access.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

RenderWorld& RenderWorld::current() { return systemInstance<RenderWorld>(); }

template <class T>
std::vector<T*> RenderWorld::live(const HandleSet<T>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Handle<T>& h : list) {
        // A handle can come back null, so it is tested before the item's state is asked for.
        T* item = h.get();
        if (item != nullptr && item->isActiveAndEnabled() && !item->isDestroying()) out.push_back(item);
    }
    return out;
}

std::vector<Camera*> RenderWorld::cameras() const {
    auto list = live(cameras_);
    // Lower depth comes first; the stable sort keeps cameras of equal depth in the order they were
    // listed.
    std::stable_sort(list.begin(), list.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return list;
}
std::vector<Renderer*> RenderWorld::renderers() const { return live(renderers_); }
std::vector<TextMesh*> RenderWorld::textMeshes() const { return live(textMeshes_); }

void RenderWorld::drawLine(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
    const double now = Time::time();
    // A NaN, infinite or negative duration counts as 0, so no line can get an end time that never
    // arrives.
    const double extra = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    current().lines_.push_back({from, to, color, now + extra, Time::frameCount()});
}

void RenderWorld::endFrame() {
    // Kept through the frame they were drawn in (the front end draws after the frame).
    const double now = Time::time();
    if (lines_.empty()) return;
    const std::uint64_t frame = Time::frameCount();
    // Both tests must hold. A line drawn for 0 seconds in frame 10 at time 2.0 has until 2.0: it
    // survives while the count is 10 and goes once it reads 11.
    lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                                [now, frame](const DebugLine& l) { return l.frame < frame && l.until <= now; }),
                 lines_.end());
}

void RenderWorld::add(Camera& c) { cameras_.add(c); }
void RenderWorld::remove(Camera& c) { cameras_.remove(c); }
void RenderWorld::add(Renderer& r) { renderers_.add(r); }
void RenderWorld::remove(Renderer& r) { renderers_.remove(r); }
void RenderWorld::add(TextMesh& t) { textMeshes_.add(t); }
void RenderWorld::remove(TextMesh& t) { textMeshes_.remove(t); }

}  // namespace engine
