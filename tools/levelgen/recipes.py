"""A world's recipe: what its 25 levels are made of."""

WORLD_SIZE = 25


class World:
    """colours and min group by level index in the world (0-24); rows and moves ramp from
    the first value to the second; kinds: name -> weight of being drawn on a level;
    invaders: share of the world's levels with invaders climbing; hard: level indexes the
    map marks as hard."""

    def __init__(self, colours, min_group, rows, moves, kinds, invaders, layouts, hard=(9, 19, 24), seed=0):
        self.colours = colours
        self.min_group = min_group
        self.rows = rows
        self.moves = moves
        self.kinds = kinds
        self.invaders = invaders
        self.layouts = layouts
        self.hard = hard
        self.seed = seed


LAYOUTS_EARLY = ["columns:3 noise:20", "stripes:2 noise:35", "diagonal:3 noise:25", "blocks:5x2 noise:30",
                 "patches:70", "columns:4 noise:40", "twist:4 noise:40", "blocks:3x3 noise:40"]
LAYOUTS_LATE = ["patches:65", "stripes:1 noise:45", "columns:2 noise:55", "diagonal:4 noise:55", "twist:3 noise:50",
                "blocks:4x2 noise:50", "scatter", "patches:60 holes:15"]


def ramp(pair, i):
    lo, hi = pair
    return lo + (hi - lo) * i // (WORLD_SIZE - 1)
