"""The special-event and bonus maps' levels keep their rows in generate_levels.py and take
obstacles and invaders of their own. No tutorial runs on these maps, and the bonus map is
open to every player, so they use only kinds the main map has taught by level 50."""

from kinds import KINDS, POWER_UP_GOALS
from level_model import MAX_GOALS, layout_rows
from main_worlds import COUNTS, lay_out

TAUGHT_BY = 50


class SidePlan:
    """What lay_out needs of a plan: no lesson, the kinds with their counts."""

    def __init__(self, number, counts):
        self.number = number
        self.lesson = {}
        self.kinds = list(counts)
        self.counts = dict(counts)


def finish_side(level, number, seed, counts, invaders=None):
    """Lays out the row's tower with `counts` (kind -> objects) on it, adds `invaders` and the
    obstacle goals: each kind's share of what was placed, beside the row's colour goals
    (invaders climb, but carry no goal of their own here)."""
    for name in counts:
        if KINDS[name].lesson > TAUGHT_BY:
            raise ValueError("%s level %d: %s is taught on level %d, after level %d" %
                             ("special-event" if seed < 3000 else "bonus", number, name, KINDS[name].lesson, TAUGHT_BY))
    plan = SidePlan(number, counts)
    level.cells, placed = lay_out(level, plan, seed, layout_rows)
    level.invaders = invaders
    for name in plan.kinds:
        kind = KINDS[name]
        share = COUNTS[name][2]
        if kind.goal is None or share <= 0 or name in POWER_UP_GOALS or not placed.get(name):
            continue
        level.goal_keys[kind.goal] = level.goal_keys.get(kind.goal, 0) + max(1, int(placed[name] * share + 0.5))
    # The obstacle goals take the slots of the row's last colour goals when all do not fit.
    while level.goals and len(level.goals) + len(level.goal_keys) > MAX_GOALS:
        del level.goals[max(level.goals)]
    if len(level.goal_keys) > MAX_GOALS:
        raise ValueError("level %d of a side map: %d obstacle goals, more than the %d goal slots" %
                         (number, len(level.goal_keys), MAX_GOALS))
    return level
