/*
 * Registers a builder that puts a bright core on the root, eight sparks around it as children, and
 * a one-shot burst. registerEffectTemplates uses the same template name, so whichever registration
 * runs first decides the look.
 */
#include "effects/drimsel_burst.h"

#include <cmath>
#include <numbers>

#include "engine/render/template_kit.h"

namespace effects {

void registerDrimselBurst() {
    engine::registerPrefabOnce("doDrimsel", [](engine::GameObject& root) {
        // A ring of sparks round a bright core, drawn for the burst's second.
        constexpr int kSparks = 8;
        constexpr float kRadius = 0.35f;
        const engine::Color gold{1.0f, 0.82f, 0.25f, 1.0f};
        engine::addShapeLook(root, engine::RenderShape::Sphere, engine::Vec3(0.12f), engine::Color{1, 1, 0.85f, 1},
                             "doDrimsel");
        for (int k = 0; k < kSparks; ++k) {
            // Spreads the sparks evenly, 45 degrees apart: k = 2 gives 90 degrees, so that spark
            // sits at (0, 0.35, 0).
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kSparks;
            engine::makeShapeChild(root, "spark", engine::Vec3(kRadius * std::cos(angle), kRadius * std::sin(angle), 0.0f),
                                   engine::RenderShape::Sphere, engine::Vec3(0.06f), gold, "doDrimselSpark");
        }
        engine::addOneShotBurst(root, 1.0f, 1.0f, 40);
    });
}

}  // namespace effects
