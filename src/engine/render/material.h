#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

// What a renderer is drawn with: a name (the front end may know it as a look of its
// own), a colour whose alpha is the opacity, an optional texture by asset name with
// offset and scale, and named extra properties ("_Color" is the main colour).
struct Material {
    std::string name;
    Color color = Color::white();
    std::string texture;  // empty: untextured
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    std::string shader = "Standard";
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, Color> colors;

    static constexpr const char* MainColor = "_Color";

    Color getColor(const std::string& property) const;
    void setColor(const std::string& property, const Color& value);
    bool hasProperty(const std::string& property) const;
    float getFloat(const std::string& property, float fallback = 0.0f) const;
    void setFloat(const std::string& property, float value) { floats[property] = value; }
};

// Named materials shared by the scenes of one engine: defining one again replaces it.
class MaterialLibrary final {
public:
    static void define(const Material& material);
    // A copy of the named material; absent when unknown.
    static std::optional<Material> find(const std::string& name);
    static void clear();
};

}  // namespace engine
