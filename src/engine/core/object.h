#pragma once

#include <cstdint>

namespace engine {

// Identity of a live engine object: a slot in the process-wide registry plus the
// generation that slot had when the object took it. Reused slots get a new generation,
// so an old id never reaches a newer object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no object
    bool valid() const { return generation != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Common base of game objects and components: registers itself for handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId objectId() const { return id_; }

    // The object with that id while it lives, else nullptr.
    static Object* lookup(ObjectId id);
    static std::size_t liveCount();

private:
    ObjectId id_;
};

}  // namespace engine
