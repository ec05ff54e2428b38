#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace effects {

// The name of the empty effect that stands in for the emptied slots.
inline constexpr const char* kEmptyEffect = "EmptyEffect";
// The slot of the pillow's destruction effect of one colour: this name and the colour.
inline constexpr const char* kColourSlot = "particleOnDestroyBlockByColor";

// Every template slot of the level's effects registry that is a plain burst, with its
// look; registered once per engine (the first registration of a name stays).
void registerEffectTemplates();
// The names registered as bursts (the colour slot once per pillow colour).
std::vector<std::string> burstTemplateNames();

// Whether the developer switch "vfx" 1 empties this slot: the sixteen slots of the
// effect variant picker (every colour of the colour slot among them).
bool isVariantSlot(std::string_view name);

}  // namespace effects
