#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace save {

// Base for scene components of which one instance may exist at a time. The first one
// created becomes `instance()` and runs singletonAwake(); a later one warns and removes
// its whole object. Once the holder is destroyed the next instance created takes over.
template <class T>
class Singleton : public engine::Component {
public:
    // Absent once the holder is destroyed or its scene is being replaced.
    static T* instance() {
        T* held = instance_.get();
        return held != nullptr && held->isPresent() ? held : nullptr;
    }

    void awake() override {
        if (instance() == nullptr) {
            instance_ = engine::Handle<T>(static_cast<T*>(this));
            singletonAwake();
            return;
        }
        engine::Log::warning("Warning: There is already an instance of " + engine::typeName<T>() +
                             " in the scene! \nDestoying this gameobject.");
        engine::GameObject::destroy(&gameObject());
    }

    virtual void singletonAwake() = 0;

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace save
