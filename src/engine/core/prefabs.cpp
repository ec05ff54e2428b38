/*
 * Keeps a table of builder functions by name and runs one on a fresh root object to make a copy.
 * Both instantiate() forms end in build(), which looks the name up, creates and places the root,
 * then calls the builder, all inside one wake batch of the engine.
 */
#include "engine/core/prefabs.h"

#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/engine_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The template builders registered with the running engine (hashed: a refill can make
// dozens of copies in one pass, and the names share long prefixes).
struct PrefabBuilders {
    std::unordered_map<std::string, Prefabs::Builder> byName;
};

std::unordered_map<std::string, Prefabs::Builder>& builders() { return engineState<PrefabBuilders>().byName; }

}  // namespace

// Registering a name again replaces its builder; copies already made are untouched.
void Prefabs::registerPrefab(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }

bool Prefabs::isRegistered(const std::string& name) { return builders().find(name) != builders().end(); }

void Prefabs::unregisterPrefab(const std::string& name) { builders().erase(name); }

namespace {

GameObject* build(const std::string& name, Transform* parent, const Vec3* position, const Quat* rotation,
                  Prefabs::CopyName naming) {
    auto found = builders().find(name);
    Engine* engine = Engine::instance();
    // A missing engine gives the same log line and null result as an unknown name.
    if (found == builders().end() || engine == nullptr) {
        Log::error("object template \"" + name + "\" does not exist");
        return nullptr;
    }
    // Opened before the root exists, so the batch covers the components the builder adds; from
    // here on endWakeBatch() has to be reached.
    engine->beginWakeBatch();
    GameObject& root = GameObject::create(naming == Prefabs::CopyName::Clone ? name + Prefabs::CloneSuffix : name,
                                          parent != nullptr ? &parent->gameObject() : nullptr);
    // Placed before the builder runs, so it can read the placement or change it.
    if (position != nullptr) root.transform().setPosition(*position);
    if (rotation != nullptr) root.transform().setRotation(*rotation);
    // The copy also keeps the running function alive if the builder replaces or removes its own
    // entry. Such changes can invalidate `found`, so it is not used after this.
    const Prefabs::Builder builder = found->second;  // a builder may register templates itself
    try {
        builder(root);
    } catch (const std::exception& ex) {
        // Catching here lets the wake batch end. The caller then gets the partly built root, not
        // null.
        Log::error("exception while building template \"" + name + "\": " + ex.what());
    }
    engine->endWakeBatch();
    return &root;
}

}  // namespace

const char* const Prefabs::CloneSuffix = "(Clone)";

GameObject* Prefabs::instantiate(const std::string& name, Transform* parent, CopyName naming) {
    // Null pointers mean the root keeps the position and rotation it was created with.
    return build(name, parent, nullptr, nullptr, naming);
}

GameObject* Prefabs::instantiate(const std::string& name, const Vec3& position, const Quat& rotation,
                                 Transform* parent, CopyName naming) {
    return build(name, parent, &position, &rotation, naming);
}

}  // namespace engine
