#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Engine;

// Identity of a tween: the system that made it, its slot and that slot's generation,
// so a handle to a finished tween never reaches a newer one.
struct TweenId {
    std::uint32_t epoch = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 = no tween
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// Owns and steps every tween, once a frame after the updates and routines, in the order
// the tweens were made (so a later tween of a value writes last and wins). A tween whose
// target is gone ends quietly; callbacks run guarded, so one that throws is logged and
// abandons only that call.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    // The running engine's tween system, added on first use; nullptr with no engine.
    static TweenSystem* current();
    static TweenSystem& install(Engine& engine);
    // The running engine's tween system when one was added, else nullptr.
    static TweenSystem* existing();

    TweenId add(TweenCore core);
    // The live (not yet finished or killed) tween with that id, else nullptr.
    TweenCore* find(TweenId id) const;

    void afterUpdate() override;
    void step(double scaledDelta, double unscaledDelta);

    // Kills one tween; `complete` first brings it to its end and fires its completion.
    bool kill(TweenId id, bool complete);
    // Kills every tween whose target is `target`; returns how many.
    int killTarget(ObjectId target, bool complete);
    int killAll(bool complete);
    bool isTweening(ObjectId target) const;
    int tweeningCount(ObjectId target) const;
    int activeCount() const;

private:
    // Cores live in chunks that never move, so a core stays put while its callbacks run;
    // a slot's generation rises each time its tween is freed.
    static constexpr std::uint32_t ChunkBits = 8;
    struct SlotState {
        std::uint32_t generation = 1;
        bool used = false;
    };
    TweenCore& coreAt(std::uint32_t slot) const {
        return chunks_[slot >> ChunkBits][slot & ((1u << ChunkBits) - 1)];
    }

    bool stepWithinLoop(TweenCore& core, Object* target, double delta);
    void pose(TweenCore& core, Object* target);
    void advance(TweenCore& core, Object* target, double delta);
    void finish(TweenCore& core, Object* target);
    void killCore(TweenCore& core, bool complete);
    // Calls the tween's callback `member` guarded; returns false when the tween died meanwhile.
    bool fire(TweenCore& core, std::function<void()> TweenCore::Callbacks::*member, const char* what);
    void collect();
    void markDead(TweenCore& core) {
        core.dead = true;
        anyDead_ = true;
    }
    bool posesAgain(const TweenCore& core, Object* target) const;
    static void notePose(TweenCore& core);
    template <class F>
    void forEachLive(F&& visit) const;

    std::uint32_t epoch_;
    std::vector<std::unique_ptr<TweenCore[]>> chunks_;
    std::vector<SlotState> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> running_;  // slot indices in creation order
    std::vector<std::uint32_t> pending_;  // made since the last step; they join at the next
    bool anyDead_ = false;                // a tween ended since the last sweep
    std::uint64_t previousStepEnd_ = 0;   // Transform::changeCount() when the last step ended
};

}  // namespace engine
