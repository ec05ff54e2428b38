// The climbers' path building: the marks the route search left rise toward the goal, so
// the walk follows them uphill from the climber's cell to a list of pillows; each pillow
// gets an action letter, and each list entry becomes one of the pillow's waypoints,
// tagged (and named) with the animation to play there.
#include <cmath>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace board {
namespace {

int valueAt(const TowerControll& t, int r, int c) {
    const Block* b = t.blockAt(r, c);
    return b != nullptr ? b->pathValue : 0;
}

// The point a path stands on; a template without it stands on the walk point, or on
// the pillow itself.
engine::GameObject* pointOf(const engine::Handle<engine::GameObject>& point, const Block& b) {
    if (engine::GameObject* p = point.get()) return p;
    if (engine::GameObject* w = b.walkPoint.get()) return w;
    return &b.gameObject();
}

engine::GameObject* tagged(engine::GameObject* point, const char* tag) {
    point->setTag(tag);
    point->setName(tag);
    return point;
}

bool oneOf(const std::string& letter, std::initializer_list<const char*> letters) {
    for (const char* l : letters) {
        if (letter == l) return true;
    }
    return false;
}

}  // namespace

int TowerControll::bigger(int a, int b, int c) {
    if (a > b && a > c) return -1;
    if (b > a && b > c) return 0;
    if (a == b && b == c) return 0;
    if (c > a && c > b) return 1;
    // The highest value is shared by two: only an unmarked cell between two equal
    // neighbours steps (up, or right).
    return b == 0 ? 1 : 0;
}

std::vector<engine::Handle<engine::GameObject>> TowerControll::npcGetShortestPath(int r, int c) {
    std::vector<engine::Handle<engine::GameObject>> path;
    Block* start = blockAt(r, c);
    if (start == nullptr) return path;
    // 1. Uphill from the climber's cell; an open start pillow stands twice (a grab).
    std::vector<Block*> list{start};
    if (start->open) list.push_back(start);
    const int bound = std::max(1, ren * col);
    for (int steps = 0;; ++steps) {
        const std::size_t n = list.size();
        if (n >= 3 && list[n - 1] == list[n - 2]) break;
        if (steps >= bound) {
            engine::Log::info("npcGetShortestPath: the walk from " + std::to_string(start->ren) + "," +
                              std::to_string(start->col) + " did not come to rest in " + std::to_string(bound) +
                              " steps; it ends where it is");
            list.push_back(list.back());
            break;
        }
        // From row ren - 2 the step may go up into the spare row, the top of the climb;
        // on the spare row the cell above is the cell itself.
        const int above = r < ren - 1 ? r + 1 : r;
        const int below = r < 1 ? 0 : r - 1;
        const int here = valueAt(*this, r, c);
        const int dv = bigger(valueAt(*this, below, c), here, valueAt(*this, above, c));
        const int dh = bigger(valueAt(*this, r, leftBlock(c)), here, valueAt(*this, r, rightBlock(c)));
        c = mapColumn(c + dh);
        r += dv;
        if (r < 0) r = ren - 1;
        if (r >= ren) r = 0;
        Block* next = blockAt(r, c);
        list.push_back(next != nullptr ? next : list.back());
    }
    // 2.
    markPath(list);
    // 3. One waypoint per entry; the last is paired with itself.
    const std::size_t n = list.size();
    path.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        Block& next = i + 1 < n ? *list[i + 1] : *list[i];
        path.emplace_back(correctPoint(*list[i], next));
    }
    // On the spare row the climber climbs onto the top of the tower: four points of the
    // final pillow end the path.
    Block& last = *list.back();
    if (last.ren >= ren - 1 && n >= 2) {
        path.resize(n + 2);
        path[n - 2] = tagged(pointOf(last.walkPoint, last), "Scale");
        path[n - 1] = tagged(pointOf(last.climbPointC, last), "Grab");
        path[n] = tagged(pointOf(last.jumpPointC, last), "Walk");
        path[n + 1] = tagged(pointOf(last.winPoint, last), "Stand");
    }
    return path;
}

std::string TowerControll::directionBetweenBlock(const Block& origin, const Block& destiny) {
    const engine::GameObject* l = origin.climbPointL.get();
    const engine::GameObject* r = origin.climbPointR.get();
    const engine::GameObject* w = destiny.walkPoint.get();
    if (l == nullptr || r == nullptr || w == nullptr) return "C";
    const engine::Vec3 to = w->transform().position();
    const float dL = glm::length(l->transform().position() - to);
    const float dR = glm::length(r->transform().position() - to);
    // Equal within rounding (the pillow itself, or one straight above or below): "C".
    if (std::fabs(dL - dR) <= 1e-5f) return "C";
    return dL < dR ? "R" : "L";
}

void TowerControll::markPath(std::vector<Block*>& pathList) {
    if (pathList.empty()) return;
    const int kind = [&] {
        const engine::GameObject* o = npcChar.get();
        const auto* npc = o != nullptr ? o->getComponent<characters::NPC>() : nullptr;
        return npc != nullptr ? static_cast<int>(npc->typeNpc) : -1;
    }();
    auto letter = [](Block& b, const char* action, std::string direction) {
        b.actionToTriger = action;
        b.directionToTriger = std::move(direction);
    };
    auto ledgeBelow = [this](const Block& b) {
        const Block* below = blockAt(downBlock(b.ren), b.col);
        return b.ren == 0 || (below != nullptr && below->open);
    };
    auto webBelow = [&](const Block& b) {
        if (kind != characters::NPC::spider) return;
        if (Block* below = blockAt(downBlock(b.ren), b.col); below != nullptr && below != &b) below->prepareWeb();
    };
    // 1.
    if (pathList.size() < 2) {
        letter(*pathList.front(), "S", "C");
        return;
    }
    // 2.
    Block& first = *pathList.front();
    const bool grab = first.open;
    letter(first, grab ? "G" : "W", "C");
    // 3.
    for (std::size_t i = grab ? 2 : 1; i + 1 < pathList.size(); ++i) {
        Block& prev = *pathList[i - 1];
        Block& cur = *pathList[i];
        Block& next = *pathList[i + 1];
        if (prev.ren == cur.ren) {
            if (ledgeBelow(cur)) {
                letter(cur, "W", directionBetweenBlock(prev, cur));
            } else if (next.ren == cur.ren) {
                const std::string d = directionBetweenBlock(prev, cur);
                if (kind == characters::NPC::soldier) {
                    // The soldier drops onto the floor two rows down and climbs out: the
                    // cell stands three times.
                    letter(cur, "P", d);
                    pathList.insert(pathList.begin() + static_cast<std::ptrdiff_t>(i), 2, &cur);
                    i += 2;
                } else {
                    letter(cur, "J", d);
                    webBelow(cur);
                }
            } else {
                letter(cur, "F", directionBetweenBlock(prev, next));
                webBelow(cur);
            }
        } else if (cur.ren > prev.ren) {
            if (next.ren > cur.ren) {
                cur.actionToTriger = "W";
            } else {
                letter(cur, "C", directionBetweenBlock(prev, next));
            }
        } else {
            letter(cur, "W", directionBetweenBlock(prev, cur));
        }
    }
    // 4.
    const std::size_t n = pathList.size();
    letter(*pathList[n - 1], "S", directionBetweenBlock(*pathList[n - 2], *pathList[n - 1]));
}

engine::GameObject* TowerControll::correctPoint(Block& actualBlock, Block& nextBlock) {
    Block& a = actualBlock;
    const std::string& here = a.actionToTriger;
    const std::string& next = nextBlock.actionToTriger;
    const bool left = a.directionToTriger == "L";
    engine::GameObject* side = pointOf(left ? a.climbPointL : a.climbPointR, a);
    engine::GameObject* farSide = pointOf(left ? a.climbPointR : a.climbPointL, a);
    engine::GameObject* walk = pointOf(a.walkPoint, a);
    if (here == "G") {
        tagged(walk, "Grab");
        if (&nextBlock == &a) return walk;
        engine::GameObject* centre = pointOf(a.climbPointC, a);
        centre->setName(centre->tag());
        return centre;
    }
    if (here == "F") {
        if (oneOf(next, {"W", "S", "J", "C", "F"})) return tagged(side, "Fall");
        return tagged(walk, "Walk");
    }
    if (here == "C") {
        const char* tag = next == "J" ? "Jump" : next == "C" ? "Climb" : next == "F" ? "Fall" : "Walk";
        return tagged(farSide, tag);
    }
    if (here == "J") {
        const char* tag = next == "J" ? "Jump" : next == "C" ? "Climb" : "Fall";
        return tagged(pointOf(a.jumpPoint, a), tag);
    }
    if (here == "W") {
        const char* tag = next == "J" ? "Jump" : next == "C" ? "Climb" : "Walk";
        return tagged(walk, tag);
    }
    if (here == "P" || here == "Q") {
        if (next == "P") {
            nextBlock.actionToTriger = "Q";
            return tagged(side, "Fall");
        }
        if (next == "Q") {
            Block* below = blockAt(downBlock(a.ren), a.col);
            return tagged(pointOf(below != nullptr ? below->walkPoint : a.walkPoint, below != nullptr ? *below : a), "Climb");
        }
        return tagged(farSide, "Walk");
    }
    return tagged(walk, "Stand");
}

}  // namespace board
