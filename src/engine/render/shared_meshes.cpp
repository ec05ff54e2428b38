/*
 * Keeps the engine's shared meshes in a table by name, copying them in on define.
 */
#include "engine/render/shared_meshes.h"

#include <unordered_map>

#include "engine/core/engine_state.h"

namespace engine {
namespace {

struct SharedMeshTable {
    std::unordered_map<std::string, SharedMesh> byName;
};

std::unordered_map<std::string, SharedMesh>& table() { return engineState<SharedMeshTable>().byName; }

}  // namespace

void SharedMeshes::define(const std::string& name, const SharedMesh& mesh) { table()[name] = mesh; }

const SharedMesh* SharedMeshes::find(const std::string& name) {
    auto& byName = table();
    auto it = byName.find(name);
    // Points into the table: the address survives later insertions, and redefining the name
    // changes the mesh behind it.
    return it == byName.end() ? nullptr : &it->second;
}

}  // namespace engine
