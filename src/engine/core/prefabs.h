#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

// Shipped object templates, built in code and registered by name.
class Prefabs final {
public:
    using Builder = std::function<void(GameObject& root)>;
    // How a copy is named: exactly as its template, or with "(Clone)" appended the way
    // resources loaded by name are ("World07" gives "World07(Clone)").
    enum class CopyName { Template, Clone };

    static void registerPrefab(const std::string& name, Builder builder);
    static bool isRegistered(const std::string& name);
    // Takes a template out of the running engine, as if it had never shipped.
    static void unregisterPrefab(const std::string& name);
    // Builds a copy named after the template; every component exists before any of them
    // wakes. Unknown names are logged and give nullptr.
    static GameObject* instantiate(const std::string& name, Transform* parent = nullptr,
                                   CopyName naming = CopyName::Template);
    static GameObject* instantiate(const std::string& name, const Vec3& position, const Quat& rotation,
                                   Transform* parent = nullptr, CopyName naming = CopyName::Template);
    static const char* const CloneSuffix;  // "(Clone)"
};

}  // namespace engine
