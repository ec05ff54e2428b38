#pragma once

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// A non-owning reference that reads as absent once its target is destroyed.
// Only built from a T*, so the generation check alone proves the target's type.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target != nullptr ? target->objectId() : ObjectId{}) {}
    Handle(T& target) : id_(target.objectId()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
        return static_cast<T*>(Object::lookup(id_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace engine
