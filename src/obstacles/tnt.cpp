/*
 * Plays the blast as one timed routine that start() launches. Each throw first rebuilds a piece's
 * path from its two escape points, then tweens the block along it. The path vectors carry the
 * result from one step to the other, so buildPath has to run before throwPiece.
 */
#include "obstacles/tnt.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace obstacles {

void tnt::start() { startRoutine(expelRoutine()); }

engine::Routine tnt::expelRoutine() {
    // The waits add up: piece 0 leaves at 0.7 s, pieces 1 to 4 at 1.03 s.
    co_await engine::waitSeconds(0.7);
    expelBlock();
    co_await engine::waitSeconds(0.33);
    expelBlocks();
}

std::vector<engine::Vec3>* tnt::path(std::size_t piece) {
    switch (piece) {
        case 0: return &expelPath1;
        case 1: return &expelPath2;
        case 2: return &expelPath3;
        case 3: return &expelPath4;
        case 4: return &expelPath5;
        default: return nullptr;
    }
}

// The piece's path runs between its two points where they stand now.
void tnt::buildPath(std::size_t piece) {
    std::vector<engine::Vec3>* p = path(piece);
    if (p == nullptr) return;
    // Cleared before the checks, so a piece without escape points ends with an empty path, which
    // throwPiece skips, and not with the points of an earlier throw.
    p->clear();
    const engine::GameObject* from = piece < escapePoints.size() ? escapePoints[piece].get() : nullptr;
    const engine::GameObject* to = piece < escapePoints2.size() ? escapePoints2[piece].get() : nullptr;
    if (from == nullptr || to == nullptr) {
        engine::Log::warning("tnt: piece " + std::to_string(piece) + " has no escape points, it stays");
        return;
    }
    p->push_back(from->transform().position());
    p->push_back(to->transform().position());
}

void tnt::throwPiece(std::size_t piece, bool shrink) {
    engine::GameObject* block = piece < blocks.size() ? blocks[piece].get() : nullptr;
    const std::vector<engine::Vec3>* p = path(piece);
    if (block == nullptr || p == nullptr || p->empty()) return;
    block->setActive(true);
    engine::Tween::path(block->transform(), *p, 0.75f, engine::PathType::CatmullRom, 5);
    if (shrink) engine::Tween::scale(block->transform(), engine::Vec3(0.02f), 0.75f);
}

void tnt::expelBlock() {
    buildPath(0);
    throwPiece(0, false);
}

void tnt::expelBlocks() {
    // All four paths are read before the first of these tweens starts.
    for (std::size_t i = 1; i <= 4; ++i) buildPath(i);
    for (std::size_t i = 1; i <= 4; ++i) throwPiece(i, true);
}

}  // namespace obstacles
