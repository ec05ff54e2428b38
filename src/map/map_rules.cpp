/*
 * Turns level numbers and stored progress into what the map shows, keeping no state between calls.
 * A level is placed first in its world and then in one of the reused slots, and slotNumbers builds
 * on both steps. dressingFor walks the worlds itself, because it carries the pair of wheel halves
 * along from world to world. Input that fits nowhere gets a usable default, such as world 0 or the
 * first look, so callers that must tell the difference have to check beforehand.
 */
#include "map/map_rules.h"

#include "engine/core/log.h"
#include "map/world_names.h"

namespace map::rules {

int worldOfLevel(int level, int worldsParts) {
    for (int w = 0; w <= worldsParts; ++w) {
        // Both bounds are exclusive: level 25 gives world 0 and level 26 gives world 1. Level 0
        // matches no block and also ends up as world 0.
        if (kLevelsPerWorld * w < level && level < kLevelsPerWorld * w + kLevelsPerWorld + 1) return w;
    }
    return 0;
}

int slotInWorld(int level, int worldNumber) {
    const int slot = level - kLevelsPerWorld * worldNumber - 1;
    // Wraps once only: level 26 seen from world 0 comes to 25 and becomes slot 0, but level 51
    // still comes out at 25. A level before the world gives a negative slot.
    return slot >= kSlotCount ? slot - kSlotCount : slot;
}

bool isMapLevel(int level) { return level >= 1 && level <= kMaxLevel; }

Opening openingLevel(int highest, int levelPlayed, int goLevel) {
    Opening opening;
    // Past the map's end (a developer row) the map opens on its last level.
    opening.level = highest == 0 ? 1 : (highest > kMaxLevel ? kMaxLevel : highest);
    if (levelPlayed == 0) return opening;
    if (highest != 0) {
        // Once something is completed, the played level wins and no preference is reset: highest
        // 30 with 12 played opens on 12.
        if (levelPlayed != highest) opening.level = levelPlayed;
    } else if (goLevel == 2) {
        // With nothing completed, the played level counts only while `goLevel` is 2, and the
        // request to reset that preference makes it count once.
        opening.level = levelPlayed;
        opening.goLevelToOne = true;
    } else {
        opening.level = 1;
        opening.levelPlayedToOne = true;
    }
    return opening;
}

std::array<int, kSlotCount> slotNumbers(int level) {
    std::array<int, kSlotCount> slots{};
    for (int s = 0; s < kSlotCount; ++s) slots[static_cast<std::size_t>(s)] = s + 1;
    const int i = slotInWorld(level, worldOfLevel(level));
    // Reached for level 0, for instance, whose slot is -1; the slots then keep the plain 1 to 25
    // set above.
    if (i < 0 || i >= kSlotCount) return slots;
    // The remainder of a negative number is negative in C++, so a turn is added before the second
    // one: -6 becomes 19.
    const auto at = [](int s) { return static_cast<std::size_t>(((s % kSlotCount) + kSlotCount) % kSlotCount); };
    if (level <= 19) {
        // These levels lie in world 0, so there is no wrapping: level 7 sits in slot 6, the slots
        // after it get 8 to 25 and those before it 6 down to 1.
        for (int s = i, n = level; s < kSlotCount; ++s, ++n) slots[at(s)] = n;
        if (level >= 2 && i >= 1) {
            for (int s = i - 1, n = level - 1; s >= 0; --s, --n) slots[at(s)] = n;
        }
        return slots;
    }
    // Thirteen ahead, then thirteen behind; the last one behind lands on the slot of
    // level + 12, so the slots hold level - 13 to level + 11.
    for (int k = 0; k < 13; ++k) slots[at(i + k)] = level + k;
    // This loop has to run second. For level 20, in slot 19, slot 6 first receives 32 and is then
    // overwritten with 7.
    for (int k = 1; k <= 13; ++k) slots[at(i - k)] = level - k;
    return slots;
}

float centredAngle(int level) {
    // Level 1 gives 14.4 - 50.4 = -36 degrees, and each further level adds 14.4.
    const float share = static_cast<float>(level) / static_cast<float>(kMaxLevel);
    return share * kMaxSizeMap - kCentreBack;
}

Dressing dressingFor(int level, int playableWorlds, int numLevels) {
    Dressing dressing{halfModelName(1), halfModelName(2)};
    if (playableWorlds < 1 || level < 1) return dressing;
    int f = 1;  // look number from 1
    int m = 1;  // first half
    int g = 2;  // second half
    bool endMark = false;
    bool seamMark = false;
    // Every level of the map lies within its world count; a level past them all stops here.
    const int lastWorld = numLevels / kLevelsPerWorld + 2;
    int k = 0;
    for (;; ++k) {
        if (k > lastWorld) {
            engine::Log::warning("map dressing: level " + std::to_string(level) +
                                 " lies in no world; the wheel keeps its first look");
            return dressing;
        }
        const int off = 50 + kLevelsPerWorld * k;
        // Tests whether the level is in world k: 1 to 25 for k = 0, 26 to 50 for k = 1. If not,
        // the rest of the pass moves on by one look.
        if (level >= off - 49 && level <= off - 25) break;
        // Look n owns halves 2n - 1 and 2n, and both ranges here lie in the next world, so they
        // matter only on the last pass. Level 30 gets halves 3 and 4. Level 46, near its world's
        // end, gets 5 and 4, the next look's first half already in place. Level 27, near the
        // start, gets 3 and 2, the previous look's second half still in place.
        const int t = (level >= off - 6 && level <= off) ? g + 3 : m + 2;
        const int nextG = (level >= off - 24 && level <= off - 21) ? t - 1 : g + 2;
        const bool wasLastLook = f == playableWorlds;
        if (wasLastLook) {
            m = 1;
            g = 2;
            f = 1;
        } else {
            m = t;
            g = nextG;
            f = f + 1;
        }
        if (level >= numLevels - 10 && level <= numLevels) endMark = true;
        // The step above has just reset the second half to 2, but the first level after the last
        // look still borders that look. With 16 looks, level 401 therefore gets half 32.
        if (wasLastLook && level == kLevelsPerWorld * playableWorlds + 1) seamMark = true;
    }
    const int off = 50 + kLevelsPerWorld * k;
    // The loop sets no early change for the first look, so it is done here, from the 15th level of
    // the world instead of the 19th: level 15 gets halves 3 and 2.
    if (f == 1 && level >= off - 35) {
        m = 3;
        g = 2;
    }
    dressing.first = endMark ? std::string(kWorldEnd) : halfModelName(m);
    dressing.second = seamMark ? halfModelName(2 * playableWorlds) : halfModelName(g);
    return dressing;
}

ScreenshotLock screenshotLock(int highest, int progressWorld, int worldInView, int unlockLevel) {
    // Checked first, so below the unlock level the result is StartLock whichever world is in view.
    if (highest < unlockLevel) return ScreenshotLock::StartLock;
    return progressWorld < worldInView ? ScreenshotLock::Lock : ScreenshotLock::Unlock;
}

StarLights starLights(int stars) {
    StarLights lights;
    // Zero stars is a valid count with all three off, whereas -1 or 4 returns with `valid` still
    // false. Two stars give false, true, true.
    if (stars < 0 || stars > 3) return lights;
    lights.valid = true;
    // Holder 2 lights first, then 1, then 0.
    lights.lit = {stars >= 3, stars >= 2, stars >= 1};
    return lights;
}

}  // namespace map::rules
