#pragma once

namespace engine {
class GameObject;
}

namespace map {

// The wheel "MapWheel", turned to show level 1, with "pos1" (the place both half-models
// take, the wheel's centre) and "botones", which holds the 25 level slots
// "Drimsel_Button0" to "Drimsel_Button24" in child order. Slot s shows s + 1 until the
// map's controller writes its numbers; each has its number (child 0, a 3D text), its
// star holder (child 1: children 0 to 2 each hold one lit star, out), a box collider for
// the tap ray and the shared mesh "bloqueado".
engine::GameObject& buildMapWheel();

// What every slot's name starts with ("Drimsel_Button"); the map finds its slots by it.
const char* slotNamePrefix();

}  // namespace map
