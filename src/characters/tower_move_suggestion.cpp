// The idle hint of Conquer levels: when the player has made no move for about ten
// seconds, the tower looks, for every climber, for the smallest move that would let it
// on (three closed pillows of one colour in one of thirteen shapes beside the ledge it
// can walk), and hints them; with no move for any climber it recolours itself, and when
// that happens twice without a move between and still nothing helps, the climbers die.
#include <cmath>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "tutorial/game_tutorial.h"

namespace board {
namespace {

characters::NPC* npcOf(const engine::GameObject* object) {
    return object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
}

// The tutorial's step counter: 0 until the tutorial has started (a level without one
// counts as started).
int tutorialIndex() {
    hud::GameHuds* huds = game::runningHuds();
    const tutorial::GameTutorial* tut = huds != nullptr ? huds->gameTutorial.get() : nullptr;
    if (tut == nullptr) {
        const game::GameControll* gc = game::runningController();
        tut = gc != nullptr ? gc->gameTutorial.get() : nullptr;
    }
    return tut != nullptr ? tut->tutorialIndex : 1;
}

// Idle time counts only while the level is played: not once it is won, lost, paused or
// ending.
bool levelInPlay(const TowerControll& t) {
    const game::GameControll* gc = game::runningController();
    return !t.endSecuence && (gc == nullptr || !gc->stop);
}

// How much a hinted pillow swells and how long one swell takes.
constexpr float kHintSwell = 1.08f;
constexpr float kHintBeat = 0.45f;
constexpr float kHintGlow = 0.35f;  // the share of white at its brightest

}  // namespace

// --- The loop ------------------------------------------------------------------------------

engine::RoutineHandle TowerControll::findNpcsNextMoveCoroutine() { return startRoutine(findNpcsNextMoveRoutine()); }

engine::Routine TowerControll::findNpcsNextMoveRoutine() {
    // One pass a second (each pass of the loop stands for a fresh start of the routine).
    for (;;) {
        while (tutorialIndex() == 0) co_await engine::waitSeconds(0.1);
        if (!levelInPlay(*this)) {
            co_await engine::waitSeconds(1.0);
            continue;
        }
        // A fractional frequency never equals the whole count: no suggestion is made.
        if (suggestionFrecuency == static_cast<float>(fireSuggestionCounter)) {
            clearLastBlinkingBlocks();
            co_await engine::waitSeconds(1.0);
            if (!levelInPlay(*this)) continue;
            if (!findNpcsNextMove()) {
                reconfigureTower();
                ++noPlayCounter;
            }
            if (noPlayCounter >= noPlayCounterLimit && !findNpcsNextMove()) killRemainingNPCs();
            fireSuggestionCounter = 0;
        } else {
            co_await engine::waitSeconds(1.0);
            if (suggestionFrecuency > static_cast<float>(fireSuggestionCounter)) ++fireSuggestionCounter;
        }
    }
}

void TowerControll::clearLastBlinkingBlocks() {
    for (auto& h : blinkingBlocks) {
        if (Block* b = h.get()) b->alreadyBlinking = false;
    }
    blinkingBlocks.clear();
    for (HintPulse& pulse : hintPulses_) {
        pulse.swell.kill();
        pulse.glow.kill();
        Block* b = pulse.pillow.get();
        engine::GameObject* mesh = b != nullptr ? b->blockMesh.get() : nullptr;
        if (mesh == nullptr) continue;
        mesh->transform().setLocalScale(engine::Vec3(1.0f));
        if (auto* r = mesh->getComponent<engine::Renderer>()) r->setColor(pulse.colour);
    }
    hintPulses_.clear();
}

bool TowerControll::findNpcsNextMove() {
    blinkingBlocks.clear();
    bool found = false;
    for (const auto& h : NpcChars) {
        const characters::NPC* npc = npcOf(h.get());
        if (npc == nullptr || npc->leftPlay() || npc->ren >= ren - 1) continue;
        const std::optional<Suggestion> s = minimunBlockCombination(npc->ren, npc->col, npc->typeNpc);
        if (!s) continue;
        for (Block* b : *s) blinkingBlocks.emplace_back(b);
        found = true;
    }
    for (auto& h : blinkingBlocks) {
        if (Block* b = h.get()) pulseHint(*b);
    }
    return found;
}

// The hinted pillow swells a little and brightens, and back, until the hint goes.
void TowerControll::pulseHint(Block& b) {
    b.alreadyBlinking = true;
    engine::GameObject* mesh = b.blockMesh.get();
    if (mesh == nullptr) return;
    for (const HintPulse& pulse : hintPulses_) {
        if (pulse.pillow.get() == &b) return;
    }
    HintPulse pulse;
    pulse.pillow = &b;
    pulse.swell = engine::Tween::scale(mesh->transform(), kHintSwell, kHintBeat)
                      .setEase(engine::Ease::InOutSine)
                      .setLoops(-1, engine::LoopType::Yoyo);
    if (auto* r = mesh->getComponent<engine::Renderer>()) {
        pulse.colour = r->color();
        const engine::Color& c = pulse.colour;
        const engine::Color light{c.r + (1.0f - c.r) * kHintGlow, c.g + (1.0f - c.g) * kHintGlow,
                                  c.b + (1.0f - c.b) * kHintGlow, c.a};
        pulse.glow = engine::Tween::color(*r, light, kHintBeat)
                         .setEase(engine::Ease::InOutSine)
                         .setLoops(-1, engine::LoopType::Yoyo);
    }
    hintPulses_.push_back(pulse);
}

// --- Where a climber could go ------------------------------------------------------------------

std::optional<TowerControll::Suggestion> TowerControll::minimunBlockCombination(int r, int c, int npcT) {
    if (col < 1 || !blockGrid.inside(r, c)) return std::nullopt;
    const int ledgeRow = r < 1 ? 0 : r - 1;
    const auto walkable = [&](int x) {
        const Block* ledge = blockAt(ledgeRow, x);
        const Block* cell = blockAt(r, x);
        return (r == 0 || (ledge != nullptr && ledge->open)) && cell != nullptr && !cell->open;
    };
    const bool jumps = npcT != characters::NPC::soldier;
    // Leftward first, nearer columns first; then one column past the end of the ledge, a
    // landing for a jump; then the same rightward.
    for (const int s : {-1, 1}) {
        int x = c;
        for (int k = 0; k < col; ++k) {
            if (!walkable(x)) break;
            if (auto found = shapeSearch(r, x, false, s)) return found;
            x = mapColumn(x + s);
        }
        if (auto found = shapeSearch(r, x, false, s)) return found;
        if (jumps) {
            if (auto found = shapeSearch(r, mapColumn(x + s), true, s)) return found;
        }
    }
    return std::nullopt;
}

std::optional<TowerControll::Suggestion> TowerControll::minimunBlockCombinationLeft(int r, int c, bool justJump) {
    return shapeSearch(r, c, justJump, -1);
}

std::optional<TowerControll::Suggestion> TowerControll::minimunBlockCombinationRight(int r, int c, bool justJump) {
    return shapeSearch(r, c, justJump, 1);
}

// One rule, mirrored: s -1 searches toward falling column numbers, +1 toward rising ones.
std::optional<TowerControll::Suggestion> TowerControll::shapeSearch(int r, int c, bool justJump, int s) {
    Block* x = blockAt(r, c);
    if (x == nullptr) return std::nullopt;
    auto cell = [&](int rr, int dc) { return rr >= 0 && rr < ren ? blockAt(rr, mapColumn(c + dc)) : nullptr; };
    auto closed = [](const Block* b) { return b != nullptr && !b->open; };
    const Block* aboveX = r < ren - 2 ? cell(r + 1, 0) : x;
    const bool aboveClosed = closed(aboveX);
    struct Shape {
        int r1, dc1, r2, dc2;  // rows relative to r, columns in units of s
        bool needed;
    };
    auto first = [&](Block* anchor, std::initializer_list<Shape> shapes) -> std::optional<Suggestion> {
        for (const Shape& sh : shapes) {
            if (!sh.needed) continue;
            Block* second = cell(r + sh.r1, sh.dc1 * s);
            Block* third = cell(r + sh.r2, sh.dc2 * s);
            if (!closed(second) || !closed(third) || second->color != anchor->color || third->color != anchor->color) {
                continue;
            }
            return Suggestion{anchor, second, third};
        }
        return std::nullopt;
    };
    // Climb shapes: opening X makes a ledge to climb onto.
    if (closed(x) && !x->staticBlock && !justJump) {
        auto found = first(x, {
                                  {0, 1, 1, 1, r < ren - 2 && closed(cell(r + 1, 0))},  // A1
                                  {0, 1, 0, 2, aboveClosed},                            // A2
                                  {0, 1, -1, 1, r >= 1 && aboveClosed},                 // A3
                                  {-1, 0, 0, 1, r >= 1 && aboveClosed},                 // A4
                                  {-1, 0, -1, 1, r >= 1 && aboveClosed},                // A5
                                  {-1, 0, -2, 0, r >= 2 && aboveClosed},                // A6
                              });
        if (found) return found;
    }
    // Floor shapes: opening the pillow below X gives X a floor.
    Block* d = cell(r < 1 ? 0 : r - 1, 0);
    if (d == nullptr || d->open || d->staticBlock) return std::nullopt;
    return first(d, {
                        {0, 1, -1, 1, r >= 1 && aboveClosed},  // B1
                        {-1, 1, -1, 2, r >= 1},                // B2
                        {-1, 1, -2, 1, r >= 2},                // B3
                        {-1, 1, -2, 0, r >= 2},                // B4
                        {-2, 0, -2, -1, r >= 2},               // B5
                        {-2, 0, -2, 1, r >= 2},                // B6
                        {-2, 0, -3, 0, r >= 3},                // B7
                    });
}

// --- With nothing to suggest -------------------------------------------------------------------

void TowerControll::reconfigureTower() {
    if (ren - 2 <= 0) return;
    for (int r = 0; r <= ren - 3; ++r) {
        playSound(SoundCue{SoundRoute::Direct, "swapSound"});
        for (int c = 0; c < col; ++c) {
            Block* b = blockAt(r, c);
            if (b != nullptr && b != placeholder() && !b->open && !b->staticBlock) b->changeMaterial();
        }
    }
}

void TowerControll::killRemainingNPCs() {
    const std::vector<engine::Handle<engine::GameObject>> list = NpcChars;  // deaths empty their slots
    for (const auto& h : list) {
        if (characters::NPC* npc = npcOf(h.get())) npc->killNPC();
    }
}

}  // namespace board
