#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace effects {

// A fixed pool of inactive copies of one object template, made as children of the
// pool's object when it starts. The pool never grows.
class ObjectPooler : public engine::Component {
public:
    int amount = 0;
    std::string objectTemplate;  // name of the registered template to copy
    std::vector<engine::Handle<engine::GameObject>> prefabPool;

    void start() override;

    // The first copy, in creation order, that is not active, after setting its active
    // state to `returnActive`; nullptr (and a warning) when every copy is in use.
    engine::GameObject* GetObject(bool returnActive);

    // The taken copy's component of type T; none (and an error) when no copy was free
    // or the copy lacks one (the copy then stays taken).
    template <class T>
    T* GetObject(bool returnActive) {
        engine::GameObject* taken = GetObject(returnActive);
        if (taken != nullptr) {
            if (T* component = taken->getComponent<T>()) return component;
        }
        engine::Log::error("This pooler does not contain objects of type" + engine::typeName<T>());
        return nullptr;
    }

    bool wantsUpdate() const override { return false; }

private:
    void fill();
    bool filled_ = false;
};

}  // namespace effects
