#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace effects {

// How one effect looks: `pieces` bits of one shape and colour fly out from the effect's
// point, shrinking to nothing over `life` seconds; then the effect removes itself.
struct BurstLook {
    engine::RenderShape shape = engine::RenderShape::Quad;
    engine::Color colour = engine::Color::white();
    float size = 0.08f;   // of a piece at the start, in world units
    float life = 0.5f;    // seconds
    int pieces = 8;
    float reach = 0.25f;  // how far a piece gets by the end
};

// The one burst every effect template is made of. The copy ends on its own at the end of
// its life; made as a child of something that goes away first, it goes with it.
class EffectBurst final : public engine::Component {
public:
    BurstLook look;
    float age = 0.0f;

    void update() override;

    // Makes `on` a burst of that look: its pieces as children, the burst and its count in
    // the live-effect counter.
    static EffectBurst& build(engine::GameObject& on, const BurstLook& look);

private:
    struct Piece {
        engine::Handle<engine::GameObject> object;
        engine::Vec3 direction;
    };
    std::vector<Piece> pieces_;
};

}  // namespace effects
