#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace map {

// The objects the map's controller links by name, in the 3D scene:
// - on the wheel (they turn with it): the portrait "MapPortrait" (a picture and a
//   collider), the difficulty sign "DifficultySign", the gift marker "GiftMarker" (with
//   "top", "bottom", "inside" and "single gift"), the first-world gift "FirstGiftInMap"
//   and the last-world sign "LastWorldSignal" (a collider);
// - in the view: the banner sign "WorldBannerSignal" with its bearers "bcSingLeft" and
//   "bcSingRigth" (one skin per look), the hidden "eGGameObject" (a collider, nothing
//   drawn) and the look effects "WorldEffect0" to "WorldEffect15" (inactive; looks
//   without an effect have an empty holder).
void buildWheelObjects(engine::GameObject& wheel);
void buildViewObjects(engine::GameObject& camera);

}  // namespace map
