/*
 * Gives the rockets one tint when start runs, so `newColor`, `rockets` and `palette` must be
 * filled before then; a rocket already gone is skipped.
 */
#include "effects/caja_fuegos.h"

#include "engine/render/renderer.h"

namespace effects {

void CajaFuegos::start() {
    if (newColor < 0 || newColor >= static_cast<int>(palette.size())) return;
    const engine::Color tint = palette[static_cast<std::size_t>(newColor)];
    for (auto& h : rockets) {
        if (engine::Renderer* r = h.get()) r->setColor(tint);
    }
}

}  // namespace effects
