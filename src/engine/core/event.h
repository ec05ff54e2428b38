#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

// An ordered list of listeners, called in the order they were added.
// - Adding the same listener twice calls it twice; removing takes one copy away.
// - A listener tied to an owner (a component or object) is dropped once the owner is
//   destroyed or being destroyed, so a handler never runs on a dead object.
// - Listeners may add or remove listeners while the event is being raised: the ones
//   removed are not called any more, the ones added wait for the next raise.
// - A listener that throws is logged and skipped; the others still run.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A free listener; remove it by the id returned.
    Id add(Listener listener) { return push(Handle<Object>{}, false, {}, std::move(listener)); }

    // A listener owned by `owner`: dropped with it, and removable with removeAll(owner).
    Id add(Object& owner, Listener listener) { return push(Handle<Object>(&owner), true, {}, std::move(listener)); }

    // A member function of a component or object: removable with remove(owner, method).
    template <class T, class M>
    Id add(T* owner, M method) {
        static_assert(std::is_base_of_v<Object, T>, "owners are engine objects");
        static_assert(std::is_member_function_pointer_v<M>, "pass a member function");
        if (owner == nullptr) return 0;
        Handle<T> handle(owner);
        return push(Handle<Object>(static_cast<Object*>(owner)), true, keyOf(method),
                    [handle, method](Args... args) {
                        if (T* target = handle.get()) (target->*method)(args...);
                    });
    }

    bool remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Takes away the most recently added copy of owner->method (one copy, as a
    // listener added twice needs two removals).
    template <class T, class M>
    bool remove(T* owner, M method) {
        if (owner == nullptr) return false;
        const ObjectId ownerId = static_cast<Object*>(owner)->objectId();
        const Key key = keyOf(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->owner.id() == ownerId && (*it)->keyed && (*it)->key == key) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    void removeAll(const Object& owner) {
        const ObjectId ownerId = owner.objectId();
        removeIf([ownerId](const Entry& e) { return e.owned && e.owner.id() == ownerId; });
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    // Listeners whose owner still lives.
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !ownerGone(*e); }));
    }
    bool empty() const { return size() == 0; }

    void raise(Args... args) {
        dropDeadOwners();
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed || ownerGone(*entry)) continue;
            const Component* origin = entry->owned ? dynamic_cast<const Component*>(entry->owner.get()) : nullptr;
            Engine::guard("event listener", origin, [&] { entry->listener(args...); });
        }
    }
    void operator()(Args... args) { raise(args...); }

private:
    using Key = std::array<unsigned char, 32>;
    struct Entry {
        Id id = 0;
        Handle<Object> owner;
        bool owned = false;
        bool keyed = false;
        Key key{};
        Listener listener;
        bool removed = false;
    };

    template <class M>
    static Key keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large for a key");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    static bool ownerGone(const Entry& e) {
        if (!e.owned) return false;
        Object* o = e.owner.get();
        if (o == nullptr) return true;
        if (auto* c = dynamic_cast<Component*>(o)) return c->isDestroying();
        if (auto* g = dynamic_cast<GameObject*>(o)) return g->isDestroying();
        return false;
    }

    Id push(Handle<Object> owner, bool owned, Key key, Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++nextId_;
        entry->owner = owner;
        entry->owned = owned;
        entry->keyed = key != Key{};
        entry->key = key;
        entry->listener = std::move(listener);
        entries_.push_back(std::move(entry));
        return entries_.back()->id;
    }

    template <class Pred>
    void removeIf(Pred pred) {
        for (auto& e : entries_) {
            if (pred(*e)) e->removed = true;
        }
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; }),
                       entries_.end());
    }
    void dropDeadOwners() {
        removeIf([](const Entry& e) {
            return e.owned && e.owner.get() == nullptr;  // destroyed: gone for good
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 0;
};

}  // namespace engine
