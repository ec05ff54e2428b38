/*
 * Describes three rounded boxes that differ in material, colour and size and defines each under
 * its look's name. The next level's box is 2.2 wide against 1.9 for the other two, so it stands
 * out by size as well as colour.
 */
#include "map/map_meshes.h"

#include "engine/render/shared_meshes.h"

namespace map {
namespace {

engine::SharedMesh slotMesh(const char* material, const engine::Color& colour, float size) {
    engine::SharedMesh mesh;
    mesh.shape = engine::RenderShape::RoundedBox;
    mesh.size = engine::Vec3(size, size, 0.35f);
    mesh.material.name = material;
    mesh.material.color = colour;
    return mesh;
}

}  // namespace

void defineSlotMeshes() {
    engine::SharedMeshes::define(kMeshLocked, slotMesh("SlotLocked", {0.55f, 0.56f, 0.62f, 1.0f}, 1.9f));
    engine::SharedMeshes::define(kMeshUnlocked, slotMesh("SlotUnlocked", {0.98f, 0.62f, 0.2f, 1.0f}, 1.9f));
    engine::SharedMeshes::define(kMeshNext, slotMesh("SlotNext", {0.25f, 0.8f, 0.95f, 1.0f}, 2.2f));
}

}  // namespace map
