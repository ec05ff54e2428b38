/*
 * Answers property lookups on a material and keeps the engine's table of named ones. The main
 * colour's name is routed to the color field and other names to the maps. The table takes and
 * gives copies, so changing a material that was found leaves the table as it was until define is
 * called again.
 */
#include "engine/render/material.h"

#include "engine/core/engine_state.h"

namespace engine {
namespace {

// The materials defined on the running engine.
struct Materials {
    std::unordered_map<std::string, Material> byName;
};

std::unordered_map<std::string, Material>& library() { return engineState<Materials>().byName; }

}  // namespace

Color Material::getColor(const std::string& property) const {
    if (property == MainColor) return color;
    auto it = colors.find(property);
    return it != colors.end() ? it->second : Color::white();
}

void Material::setColor(const std::string& property, const Color& value) {
    if (property == MainColor) {
        color = value;
    } else {
        colors[property] = value;
    }
}

// True for the main colour on every material, since that colour is a field and needs no map entry.
bool Material::hasProperty(const std::string& property) const {
    return property == MainColor || colors.find(property) != colors.end() || floats.find(property) != floats.end();
}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats.find(property);
    return it != floats.end() ? it->second : fallback;
}

void MaterialLibrary::define(const Material& material) { library()[material.name] = material; }

std::optional<Material> MaterialLibrary::find(const std::string& name) {
    auto it = library().find(name);
    if (it == library().end()) return std::nullopt;
    return it->second;
}

void MaterialLibrary::clear() { library().clear(); }

}  // namespace engine
