// The character's animation: the name the current path node's tag chooses, the
// animator's eleven bools for each name, and the loop sound that goes with them.
#include <array>
#include <string_view>

#include "board/block.h"
#include "characters/npc.h"
#include "engine/anim/animator.h"
#include "engine/anim/path_mover.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"

namespace characters {
namespace {

// The animator's bools, in the order of the tables below.
constexpr std::array<const char*, 11> kBools = {"climb",     "walk",  "jump",      "fall",  "scale",    "scaleLR",
                                                "scaleIdle", "idle2", "exitIdle2", "combo", "exitCombo"};

// What a pose does with the loop sound. Standing on a path uses neither: forceStand pauses it.
enum class Loop { Stop, Start };

struct Pose {
    std::string_view name;
    std::array<int, 11> bools;
    Loop loop;
    bool jumpSound;
};

// Each row but "idle" sets exitIdle2 and exitCombo along with its own bool, so a move also signals
// the way out of those two states. Each name selectAnimation can return has a row here.
constexpr Pose kPoses[] = {
    {"idle", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Loop::Stop, false},
    {"walk", {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1}, Loop::Start, false},
    {"climb", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, Loop::Stop, false},
    {"jump", {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1}, Loop::Stop, true},
    {"fall", {0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1}, Loop::Stop, true},
    {"scale", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}, Loop::Start, false},
    {"scaleLR", {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}, Loop::Start, false},
};

// Sets scale and scaleIdle together, a mix that no row above has, and leaves both exit bools off.
constexpr std::array<int, 11> kStanding = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};

}  // namespace

std::string NPC::selectAnimation() const {
    const int n = static_cast<int>(walkPath.size());
    // The last node has no next one to move to, so it gives "idle", whatever its tag.
    if (n == 0 || walkPathIndex + 1 >= n || walkPathIndex < 0) return "idle";
    const engine::GameObject* cur = walkPath[static_cast<std::size_t>(walkPathIndex)].get();
    const engine::GameObject* nxt = walkPath[static_cast<std::size_t>(walkPathIndex) + 1].get();
    if (cur == nullptr) return "idle";
    // The same node twice in a row means staying in place. A "Stand" node followed by itself gives
    // "idle" and by another node "walk"; a "Walk" node followed by itself matches no test and ends
    // as "idle".
    const bool another = nxt != cur;
    if (cur->compareTag("Walk") && another) return "walk";
    if (cur->compareTag("Climb")) return "climb";
    if (cur->compareTag("Jump")) return "jump";
    if (cur->compareTag("Fall")) return "fall";
    if (cur->compareTag("Stand")) return another ? "walk" : "idle";
    if (cur->compareTag("Grab")) return another ? "climb" : "walk";
    if (cur->compareTag("Scale")) return "scale";
    if (cur->compareTag("ScaleLR")) return "scaleLR";
    return "idle";
}

bool NPC::onHiddenPillow() const {
    const board::Block* b = actualBlock.get();
    return b != nullptr && b->isOcluded();
}

void NPC::setAnimation() {
    const std::string name = selectAnimation();
    for (const Pose& pose : kPoses) {
        if (pose.name != name) continue;
        if (engine::Animator* a = animator()) {
            // All eleven are written each time, so no bool of the previous pose stays on.
            for (std::size_t i = 0; i < kBools.size(); ++i) a->setBool(kBools[i], pose.bools[i] != 0);
        }
        engine::AudioSource* loop = loopSource();
        if (pose.loop == Loop::Start) {
            // A loop already playing is left alone, so it does not start over at each node. A
            // hidden pillow only prevents a start; it does not silence a running loop.
            if (loop != nullptr && !loop->isPlaying() && !onHiddenPillow()) loop->play();
        } else if (loop != nullptr) {
            loop->stop();
        }
        if (pose.jumpSound && !onHiddenPillow()) playClip(jumpSound);
        return;
    }
}

// Sets the pose directly, without asking the node's tag, and keeps walkPathIndex, so moveOnPath
// can go on from the same node.
void NPC::forceStand() {
    if (engine::Animator* a = animator()) {
        for (std::size_t i = 0; i < kBools.size(); ++i) a->setBool(kBools[i], kStanding[i] != 0);
    }
    if (engine::PathMover* m = mover()) m->stop();
    if (engine::AudioSource* loop = loopSource()) loop->pause();
}

}  // namespace characters
