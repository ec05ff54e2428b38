#pragma once

namespace engine {
class GameObject;
}

namespace map {

// The map's label fillers: "LoadTextMap" under `mapCanvas`, its labels hidden text objects
// named after its fields until their windows exist (the quit prompt's two labels are the
// prompt's own, found on `windows`), and the bottom bar's captions.
void buildMapLabels(engine::GameObject& mapCanvas, engine::GameObject& windows);

}  // namespace map
