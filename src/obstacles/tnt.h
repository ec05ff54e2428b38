#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace obstacles {

// The TNT blast's effect object: it throws its five pieces out along short paths, the
// first at 0.7 s, the other four together 0.33 s later, shrinking as they fly. Whoever
// made the object removes it.
class tnt : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> escapePoints;   // start of each piece's path
    std::vector<engine::Handle<engine::GameObject>> escapePoints2;  // end of each piece's path
    std::vector<engine::Handle<engine::GameObject>> blocks;         // the pieces, hidden until thrown
    std::vector<engine::Vec3> expelPath1;
    std::vector<engine::Vec3> expelPath2;
    std::vector<engine::Vec3> expelPath3;
    std::vector<engine::Vec3> expelPath4;
    std::vector<engine::Vec3> expelPath5;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine expelRoutine();
    void expelBlock();
    void expelBlocks();
    std::vector<engine::Vec3>* path(std::size_t piece);
    void buildPath(std::size_t piece);
    void throwPiece(std::size_t piece, bool shrink);
};

}  // namespace obstacles
