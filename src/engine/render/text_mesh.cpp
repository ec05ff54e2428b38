/*
 * Lists the text in the current render world while it is enabled, and takes it off on disable or
 * destruction.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/system_access.h"
#include "engine/render/render_world.h"

namespace engine {

TextMesh::~TextMesh() {
    if (RenderWorld* world = existingSystem<RenderWorld>()) world->remove(*this);
}

void TextMesh::onEnable() { RenderWorld::current().add(*this); }
void TextMesh::onDisable() { RenderWorld::current().remove(*this); }

}  // namespace engine
