#include "board/busy_pillows.h"

#include <algorithm>
#include <vector>

#include "board/block.h"
#include "engine/core/handle.h"

namespace board {
namespace {

struct Held {
    std::vector<engine::Handle<Block>> pillows;
    // A note sweeps out the idle and the gone ones once the list reaches this, so that a
    // game nobody asks keeps no more than about twice the pillows busy at once.
    std::size_t sweepAt = 64;
};

Held& held() {
    static Held h;
    return h;
}

}  // namespace

bool BusyPillows::busy(const Block& pillow) {
    // An open pillow that cannot come loose is a ledge of a climbing level: it stays.
    return pillow.motion() != Block::Motion::None || (pillow.open && pillow.isDetachable) || pillow.isDetached;
}

void BusyPillows::note(Block& pillow) {
    if (pillow.busyNoted_) return;
    Held& h = held();
    if (h.pillows.size() >= h.sweepAt) {
        bool found = false;
        sweep(nullptr, found);
        h.sweepAt = std::max<std::size_t>(64, 2 * h.pillows.size());
    }
    pillow.busyNoted_ = true;
    h.pillows.emplace_back(&pillow);
}

void BusyPillows::sweep(const std::function<bool(const Block&)>* holdsUp, bool& r_found) {
    std::vector<engine::Handle<Block>>& pillows = held().pillows;
    std::size_t kept = 0;
    for (const engine::Handle<Block>& handle : pillows) {
        Block* pillow = handle.get();
        if (pillow == nullptr) continue;
        if (!busy(*pillow)) {
            pillow->busyNoted_ = false;
            continue;
        }
        pillows[kept++] = handle;
        if (!r_found && holdsUp != nullptr && (*holdsUp)(*pillow)) r_found = true;
    }
    pillows.resize(kept);
}

bool BusyPillows::any(const std::function<bool(const Block&)>& holdsUp) {
    bool found = false;
    sweep(&holdsUp, found);
    return found;
}

std::size_t BusyPillows::heldCount() { return held().pillows.size(); }

}  // namespace board
