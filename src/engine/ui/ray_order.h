#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

// The graphics of each canvas in drawing order, kept for the interface's ray casts while
// nothing that decides that order changed: no transform moved or changed parent or place
// among its siblings, no laid-out object was shown, hidden or given a component, no
// graphic was switched on or off and no canvas came, went or changed whether it sorts on
// its own. A bot asking about every cell of the tower between two frames walks the
// interface once instead of per cell. Entries are handles, so a graphic destroyed
// meanwhile is simply skipped.
class RayOrder final {
public:
    // Something that decides the drawing order changed (a graphic switched on or off, a
    // canvas added, removed or set to sort on its own).
    static void noteChange() { ++changes_; }

    // The graphics of the canvas `canvas` in drawing order; when stale, `collect(r_list)`
    // walks them again.
    template <class Collect>
    const std::vector<Handle<Graphic>>& graphicsOf(ObjectId canvas, Collect&& collect) {
        dropWhenStale();
        for (auto& [c, graphics] : canvases_) {
            if (c == canvas) return graphics;
        }
        canvases_.emplace_back(canvas, std::vector<Handle<Graphic>>{});
        auto& graphics = canvases_.back().second;
        scratch_.clear();
        collect(scratch_);
        graphics.reserve(scratch_.size());
        for (Graphic* g : scratch_) graphics.emplace_back(g);
        return graphics;
    }

private:
    struct Key {
        std::uint64_t moves = 0, structure = 0, changes = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static Key currentKey();
    void dropWhenStale();

    inline static std::uint64_t changes_ = 0;
    Key key_;
    bool valid_ = false;
    std::vector<std::pair<ObjectId, std::vector<Handle<Graphic>>>> canvases_;
    std::vector<Graphic*> scratch_;
};

}  // namespace engine
