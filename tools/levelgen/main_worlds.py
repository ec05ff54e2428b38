"""The main map: one recipe per world of 25 levels (worlds 1 to 10 here, 11 to 46 in
later_worlds.py) and the lesson table make levels 1 to 1,150. Everything follows from the
recipes and the level number, so the levels come out the same on every run."""

import os

from kinds import INVADERS_LESSON, IRONCLAD_LESSON, KINDS, POWER_UP_GOALS
from lessons import neighbours, read_lessons, split_content
from level_model import Level, Rng, csv_fields
from recipes import LAYOUTS_EARLY, LAYOUTS_LATE, WORLD_SIZE, World, ramp
from later_worlds import EASED_LEVELS, LATER_COUNTS, LATER_OVERRIDES, LATER_WORLDS

# Move limits measured by tools/thresholds/propose_moves.py: "level,moves" a line.
MOVES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "move_limits.csv")
# Colour-goal factors proposed by tools/thresholds/propose_goals.py: "level,factor" a line.
# Most later levels are won within the fewest moves a level asks for (ten), so only larger
# goals can make them harder.
GOAL_FACTORS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "goal_factors.csv")
MAX_GOAL_FACTOR = 4.0


WORLDS = [
    World(lambda i: 3 if i < 4 else 4, lambda i: 2, (7, 10), (26, 22),
          {"bone": 3, "prisoner": 2, "bubble": 3, "lego": 2}, 0.0, LAYOUTS_EARLY, seed=1),
    World(lambda i: 4 if i < 3 else 5, lambda i: 2, (8, 10), (26, 23),
          {"bone": 2, "prisoner": 1, "bubble": 2, "lego": 2, "colorLego": 3, "jail": 3, "ice": 3}, 0.12,
          LAYOUTS_EARLY, seed=2),
    World(lambda i: 5, lambda i: 2, (9, 10), (26, 24),
          {"bubble": 1, "lego2": 2, "colorLego": 2, "jail": 2, "ice": 3, "moneyBox": 3, "randBlock": 3, "prisoner": 1},
          0.16, LAYOUTS_EARLY + LAYOUTS_LATE, seed=3),
    World(lambda i: 5, lambda i: 2, (9, 10), (27, 24),
          {"ball2": 3, "ball3": 1, "ice": 2, "jail": 2, "moneyBox": 2, "randBlock": 2, "lego2": 1, "bone": 1},
          0.2, LAYOUTS_LATE, seed=4),
    World(lambda i: 5, lambda i: 2, (9, 10), (27, 24),
          {"randObject": 3, "ball2": 2, "colorLego": 2, "ice": 2, "bubble": 2, "prisoner": 1, "randBlock": 1},
          0.2, LAYOUTS_LATE, seed=5),
    World(lambda i: 5, lambda i: 3 if i % 6 == 5 else 2, (9, 10), (28, 25),
          {"chameleon": 3, "bbomb": 2, "randObject": 1, "ball3": 1, "jail": 2, "ice": 1, "lego2": 1},
          0.2, LAYOUTS_LATE, seed=6),
    World(lambda i: 5, lambda i: 3 if i % 5 == 4 else 2, (9, 10), (28, 25),
          {"poolColor": 3, "pool8": 1, "chameleon": 2, "moneyBox": 1, "colorLego": 1, "ball2": 1, "bubble": 1},
          0.24, LAYOUTS_LATE, seed=7),
    World(lambda i: 5, lambda i: 3 if i % 5 == 4 else 2, (9, 10), (28, 25),
          {"iceGenerator": 3, "poolColor": 1, "bbomb": 1, "randBlock": 1, "jail": 1, "ball3": 1, "randObject": 1},
          0.3, LAYOUTS_LATE, seed=8),
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {"sewingMachine": 3, "voodieJail": 2, "chameleon": 1, "ice": 1, "poolColor": 1, "lego2": 1},
          0.3, LAYOUTS_LATE, seed=9),
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (29, 26),
          {"sandClock": 3, "secuencer": 2, "sewingMachine": 1, "bbomb": 1, "iceGenerator": 1, "moneyBox": 1,
           "ball2": 1},
          0.32, LAYOUTS_LATE, seed=10),
] + LATER_WORLDS

# Objects of a kind on a level: (fewest, most) on the first levels after the lesson, then
# on later ones; the goal asks this share of what the level brings.
COUNTS = {
    "bone": ((4, 6), (6, 12), 1.0), "prisoner": ((1, 2), (2, 4), 1.0), "bubble": ((4, 8), (8, 14), 0.8),
    "lego": ((3, 5), (4, 7), 0.6), "lego2": ((3, 4), (4, 6), 0.5), "colorLego": ((3, 4), (3, 5), 0.5),
    "jail": ((4, 6), (6, 10), 0.8), "ice": ((4, 6), (6, 12), 0.7), "moneyBox": ((2, 4), (4, 6), 0.5),
    "randBlock": ((3, 4), (4, 8), 0.8), "ball2": ((3, 4), (4, 8), 0.8), "ball3": ((2, 3), (3, 5), 0.7),
    "randObject": ((2, 3), (3, 6), 0.6), "chameleon": ((2, 3), (3, 6), 0.8), "bbomb": ((1, 1), (1, 2), 1.0),
    "poolColor": ((3, 4), (4, 8), 0.7), "pool8": ((1, 1), (1, 1), 0.0), "iceGenerator": ((1, 1), (1, 2), 0.0),
    "sewingMachine": ((1, 2), (2, 3), 0.6), "voodieJail": ((1, 2), (2, 3), 0.8), "sandClock": ((2, 3), (2, 4), 1.0),
    "secuencer": ((2, 3), (3, 5), 1.0), "arrow": ((2, 2), (2, 2), 0.0), "bomb": ((2, 2), (2, 2), 0.0),
    "colour": ((2, 2), (2, 2), 0.0),
}
COUNTS.update(LATER_COUNTS)
# Rings of the rings' lesson: on the row its hand points at.
LESSON_RING_ROWS = {726: 5}
# What a flying enemy drops: a bubble, on a pillow of the colour digit given.
FLYING_DROP_CODES = (11, 12, 13)
# Levels that keep a shape of their own whatever their world's recipe draws: level 25, the
# first world's last, is four colour goals on a tall tower with groups of three.
OVERRIDES = {
    25: {"min_group": 3, "kinds": [], "invaders": None, "goals": {1: 25, 2: 25, 3: 25, 4: 25}, "moves": 20},
    # Ice alone: with its balls as well the bot won a third of its runs even with its goals eased
    # and three times its moves, and twice its tower ran out of groups.
    92: {"kinds": ["ice"]},
}
OVERRIDES.update(LATER_OVERRIDES)

FIRST_TEN_WORLDS = 250
# A tower no group is left on keeps its moves and can be neither won nor lost. Under the bot
# that happened with six colours and groups of three (levels 790, 924, 934, 962 and 1049), so
# six colours always take groups of two; and where ice spreads a pillow a move for long enough
# (levels 92 and 139 ran dry after 62 and 74 moves), so a level with ice asks for few enough.
SIX_COLOURS = 6
ICE_MOVE_CAP = 45
ICE_KINDS = ("ice", "iceGenerator")
MAX_ROWS = 10  # playable rows of the tallest tower the level scene holds
GENTLE_LEVELS = 6  # levels after a lesson that get the smaller counts and draw the new kind first


def lesson_rows_needed(cells):
    return max(r for r, _ in cells) + 1 if cells else 0


class LevelPlan:
    """Builds one main level: its header values, the lesson's cells and the recipe's objects."""

    def __init__(self, number, lessons):
        self.number = number
        self.world_index = (number - 1) // WORLD_SIZE
        self.i = (number - 1) % WORLD_SIZE
        self.world = WORLDS[self.world_index]
        self.lesson = lessons.get(number, {})
        self.is_lesson = number in lessons
        self.rng = Rng(self.world.seed * 7919 + number * 104729)

    def taught(self):
        return [name for name in self.world.kinds if KINDS[name].lesson <= self.number]

    def pick_kinds(self):
        """The lesson's own kind on a lesson level; otherwise one or two kinds of the world,
        the newest first for a few levels after its lesson."""
        lesson_kinds = sorted({split_content(c)[0] for c in self.lesson.values()} & set(KINDS))
        lesson_kinds = [k for k in lesson_kinds if k not in ("arrow", "bomb", "colour")]
        if self.is_lesson:
            newest = [n for n, k in KINDS.items() if k.lesson == self.number and n in self.world.kinds]
            return sorted(set(lesson_kinds + newest))
        fresh = [n for n in self.taught() if 0 < self.number - KINDS[n].lesson <= GENTLE_LEVELS]
        if fresh and self.rng.below(100) < 80:
            chosen = [fresh[self.rng.below(len(fresh))]]
        else:
            pool = self.taught()
            if not pool:
                return []
            weights = [self.world.kinds[n] for n in pool]
            chosen = [pool[self.rng.weighted(weights)]]
        if self.number > 20 and self.rng.below(100) < 35:
            pool = [n for n in self.taught() if n not in chosen]
            if pool:
                chosen.append(pool[self.rng.weighted([self.world.kinds[n] for n in pool])])
        if "iceGenerator" in chosen and "ice" not in chosen:
            chosen.append("ice")
        return chosen

    def count_of(self, name):
        gentle, later, _ = COUNTS[name]
        lo, hi = gentle if self.number - KINDS[name].lesson <= GENTLE_LEVELS else later
        return lo + self.rng.below(hi - lo + 1)

    def build(self):
        w = self.world
        self.override = OVERRIDES.get(self.number, {})
        colours = w.colours(self.i)
        min_group = self.override.get("min_group", 2 if self.is_lesson else w.min_group(self.i))
        if colours >= SIX_COLOURS and "min_group" not in self.override:
            min_group = 2
        rows = max(ramp(w.rows, self.i), lesson_rows_needed(self.lesson))
        rows = min(rows, MAX_ROWS)
        moves = self.override.get("moves", ramp(w.moves, self.i))
        layout = w.layouts[self.rng.below(len(w.layouts))]
        level = Level(colours, min_group, rows, moves, "", layout, hard=self.i in w.hard)
        level.plan = self
        level.ramp_moves = moves  # goals follow the recipe's ramp, whatever the measured limit
        self.kinds = self.override["kinds"] if "kinds" in self.override else self.pick_kinds()
        self.counts = {k: self.count_of(k) for k in self.kinds}
        self.invaders = self.override["invaders"] if "invaders" in self.override else self.pick_invaders()
        # Now and then a level of plain colours asks for a power-up fired, and holds two of
        # them ready: forming one is the task of the lessons.
        self.pup_goal = None
        if self.number > 8 and not self.is_lesson and not self.kinds and not self.invaders and not self.override and \
                self.rng.below(100) < 50:
            self.pup_goal = ("arrow", "bomb", "colour")[self.rng.below(3)]
            self.kinds = [self.pup_goal]
            self.counts = {self.pup_goal: 2}
        return level

    def pick_invaders(self):
        if self.number < INVADERS_LESSON:
            return None
        if self.is_lesson and self.number not in (INVADERS_LESSON, IRONCLAD_LESSON):
            # A voodoo jail lets its invader out when it opens: room for it at the top.
            return {"numChars": 0, "waves": 0, "towerHealt": 3} if "voodieJail" in self.kinds else None
        wanted = self.number in (INVADERS_LESSON, IRONCLAD_LESSON) or "voodieJail" in self.kinds
        if not wanted and self.rng.below(100) >= int(self.world.invaders * 100):
            return None
        waves = 1 + (self.rng.below(2) if self.number > 30 else 0)
        per_wave = 2 + self.rng.below(2 if self.number < 50 else 3)
        health = 2 if self.number < 100 else 1 + self.rng.below(2)
        ironclad = 0
        if self.number >= IRONCLAD_LESSON and (self.number == IRONCLAD_LESSON or self.rng.below(2) == 0):
            ironclad = 3
        return {"numChars": per_wave * waves, "waves": waves, "towerHealt": health, "ironclad": ironclad,
                "chars": per_wave * waves if self.rng.below(3) == 0 else 0}


def lay_out(level, plan, seed, layout_rows):
    """The level's tower codes: the recipe's colours, the lesson's content, then the objects."""
    grid = layout_rows(level, seed)
    height = level.rows + 1
    rng = Rng(seed * 31 + 7)
    c = level.colours

    def at(cell):
        return height - 1 - cell[0], cell[1]

    def put(cell, code):
        r, col = at(cell)
        grid[r][col] = code

    def colour_of(cell):
        r, col = at(cell)
        v = grid[r][col]
        return v if 1 <= v <= c else 1 + rng.below(c)

    # Lesson groups: one colour each, the cells round them of other colours.
    group_colour = {}
    for cell, content in sorted(plan.lesson.items()):
        if in_spare_row(cell, level):
            continue
        if cell[0] >= level.rows:
            raise ValueError("level %d: lesson cell %s lies above the tower's %d rows" % (plan.number, cell, level.rows))
        _, group = split_content(content)
        if group and group not in group_colour:
            group_colour[group] = 1 + (len(group_colour) * 2 + plan.number) % c
    for cell, content in sorted(plan.lesson.items()):
        if in_spare_row(cell, level):
            continue
        what, group = split_content(content)
        colour = group_colour[group] if group else colour_of(cell)
        if what in ("group", "pillow"):
            put(cell, colour)
        elif what in KINDS:
            put(cell, KINDS[what].code(colour))
        else:
            raise ValueError("level %d: lesson content %s is no kind the generator knows" % (plan.number, content))
    start_lesson_matchers(plan, level, at, grid, group_colour)
    # A cell beside a group takes a colour of no group it touches.
    beside = {}
    for cell, content in plan.lesson.items():
        what, group = split_content(content)
        if what != "group":
            continue
        for near in neighbours(cell):
            if near not in plan.lesson and 0 <= near[0] < level.rows:
                beside.setdefault(near, set()).add(group_colour[group])
    for near, touching in sorted(beside.items()):
        r, col = at(near)
        if grid[r][col] in touching:
            free = [k for k in range(1, c + 1) if k not in touching]
            if not free:
                raise ValueError("level %d: no colour is left for cell %s beside the lesson's groups" % (plan.number, near))
            grid[r][col] = free[(r + col) % len(free)]

    # The recipe's objects on free cells: never on a lesson cell or beside a lesson group.
    taken = set(plan.lesson)
    for cell in plan.lesson:
        taken.update(neighbours(cell))
    placed = {}
    on_tower = {cell: v for cell, v in plan.lesson.items() if not in_spare_row(cell, level)}
    for name in plan.kinds:
        kind = KINDS[name]
        need = plan.counts[name] - sum(1 for v in on_tower.values() if split_content(v)[0] == name)
        if kind.condition is None:
            # No cell code: jelly is a start count, rings are header bits.
            placed[name] = place_without_cells(level, plan, name, need, rng)
            continue
        low, high = 0, level.rows - 1
        if kind.rows == "high":
            low = level.rows // 2
        elif kind.rows == "low":
            high = max(1, level.rows // 2)
        order = 1
        for attempt in range(2000):
            if need <= 0:
                break
            cell = (low + rng.below(high - low + 1), rng.below(30))
            if cell in taken:
                continue
            taken.add(cell)
            digit_colour = colour_of(cell)
            code = kind.code(digit_colour)
            if name in ("secuencer", "randomSecuencer"):
                code = kind.condition * 10 + min(order, 7)
                order += 1
            put(cell, code)
            placed[name] = placed.get(name, 0) + 1
            need -= 1
        else:
            raise ValueError("level %d: no room for %s" % (plan.number, name))
    # Groups never open a money box, power-ups do: an arrow for every two, in a box's row,
    # and one more for each box of several hits.
    boxes = sorted((cell, code) for cell, code in cells_of(grid, height) if code // 10 == KINDS["moneyBox"].condition)
    arrow_rows = [boxes[index][0][0] for index in range(0, len(boxes), 2)]
    arrow_rows += [cell[0] for cell, code in boxes if code % 10 > 1]
    for row in arrow_rows:
        for attempt in range(60):
            cell = (row, rng.below(30))
            if cell in taken:
                continue
            taken.add(cell)
            put(cell, KINDS["arrow"].code(colour_of(cell)))
            break
        else:
            raise ValueError("level %d: no room for an arrow in row %d beside its money boxes" % (plan.number, row))
    for name, content in on_tower.items():
        what, _ = split_content(content)
        if what in KINDS:
            placed[what] = placed.get(what, 0) + 1
    return grid, placed


MATCHER_COLOURS = 3  # colours a matcher turns through; its code's digit modulo 3 is the one it shows


def start_lesson_matchers(plan, level, at, grid, group_colour):
    """A lesson's matchers start showing one colour, so the lesson's first move opens them all
    together. Left at random, three matchers matched within the lesson's moves in about half the
    bot's runs; one touch from matching, in three of four."""
    cells = sorted(cell for cell, content in plan.lesson.items()
                   if split_content(content)[0] == "matcher" and not in_spare_row(cell, level))
    if len(cells) < 2:
        return
    condition = KINDS["matcher"].condition
    group_colours = set(group_colour.values())

    def digit_showing(shown, cell):
        near_groups = {group_colour[split_content(plan.lesson[n])[1]] for n in neighbours(cell)
                       if n in plan.lesson and split_content(plan.lesson[n])[0] == "group"}
        choices = [d for d in range(1, level.colours + 1) if d % MATCHER_COLOURS == shown and d not in near_groups]
        if not choices:
            raise ValueError("level %d: no colour lets the matcher on %s show colour %d" % (plan.number, cell, shown))
        # A colour of no lesson group first, so the matcher's pillow never joins one.
        return min(choices, key=lambda d: (d in group_colours, d))

    r, col = at(cells[0])
    first = grid[r][col] % 10 % MATCHER_COLOURS
    for cell in cells[1:]:
        r, col = at(cell)
        grid[r][col] = condition * 10 + digit_showing(first, cell)


def in_spare_row(cell, level):
    """A lesson cell in the hidden spare row of the tallest tower: the level scene holds
    ten playable rows, so these cells are left to the spare row's pillows."""
    return level.rows == MAX_ROWS and cell[0] == MAX_ROWS


def place_without_cells(level, plan, name, count, rng):
    if name == "jelly":
        level.meta["jellys"] = (0, count)
        return count
    if name == "ring":
        rows = [LESSON_RING_ROWS[plan.number]] if plan.number in LESSON_RING_ROWS else \
            sorted({1 + rng.below(level.rows - 2) for _ in range(count)})
        masks = [0, 0]
        for row in rows:
            masks[rng.below(2)] |= 1 << row
        level.rings = tuple(masks)
        return len(rows)
    raise ValueError("level %d: kind %s has no cell code and no other way onto the tower" % (plan.number, name))


def cells_of(grid, height):
    """((row, column), code) of every tower cell below the spare row."""
    return [((height - 1 - r, col), code) for r, line in enumerate(grid) if r > 0 for col, code in enumerate(line)]


def measured_moves(path=MOVES_FILE):
    """level -> move limit from the measured file; empty when there is none."""
    table = {}
    for n, fields in csv_fields(path):
        if len(fields) != 2 or not all(v.strip().isdigit() for v in fields) or int(fields[1]) < 1:
            raise ValueError("%s:%d: expected level,moves with moves above 0" % (path, n))
        table[int(fields[0])] = int(fields[1])
    return table


def measured_goal_factors(path=None):
    """level -> factor of its colour goals from the proposed file; empty when there is none."""
    path = path or GOAL_FACTORS_FILE
    table = {}
    for n, fields in csv_fields(path):
        try:
            level, factor = int(fields[0]), float(fields[1])
        except (IndexError, ValueError):
            level, factor = 0, 0.0
        # 0 < factor also refuses nan; inf fails the upper bound.
        if len(fields) != 2 or level < 1 or not 0 < factor <= MAX_GOAL_FACTOR:
            raise ValueError("%s:%d: expected level,factor with a factor above 0 and at most %g"
                             % (path, n, MAX_GOAL_FACTOR))
        table[level] = factor
    return table


GOAL_FACTORS = measured_goal_factors()


def main_levels():
    """Levels 1 to 250, each with its plan (recipe, lesson, objects) attached; a level with
    a measured move limit gets it instead of the recipe's ramp."""
    lessons = read_lessons()
    levels = [LevelPlan(n, lessons).build() for n in range(1, len(WORLDS) * WORLD_SIZE + 1)]
    for n, moves in measured_moves().items():
        if 1 <= n <= len(levels) and "moves" not in OVERRIDES.get(n, {}):
            levels[n - 1].moves = moves
    for level in levels:
        if any(kind in ICE_KINDS for kind in level.plan.kinds):
            level.moves = min(level.moves, ICE_MOVE_CAP)
    return levels


# Levels the bot won in nine runs of ten or more within ten moves, the fewest a level asks
# for, so a lower limit could not make them harder: their colour goals grow by these factors
# (the bot still won these by half as much again; by twice as much it lost 207, 210, 214 and
# 218 nearly every time, so those keep one and a half).
RAISED_LEVELS = {n: 2.0 for n in (202, 205, 215, 216, 220, 227, 233, 234, 235, 239, 240, 241)}
RAISED_LEVELS.update({n: 1.5 for n in (207, 210, 214, 218)})


def eased(plan):
    """Lessons after the first ten worlds, and the levels the bot could not win, ask for one
    object of each kind and half the colours."""
    return plan.number in EASED_LEVELS or (plan.is_lesson and plan.number > FIRST_TEN_WORLDS)


def pick_goals(level, plan, placed):
    """Goals from what the level brings: each kind's share of its objects, the lesson's
    power-up, the invaders to beat, and colour goals in the slots left."""
    rng = Rng(plan.number * 613 + 5)
    level.goals = dict(plan.override.get("goals", {}))
    level.goal_keys = {}
    if level.goals:
        return
    goals = {}
    for name in plan.kinds:
        kind = KINDS[name]
        share = COUNTS[name][2]
        if kind.goal is None or share <= 0 or placed.get(name, 0) == 0 or name in POWER_UP_GOALS:
            continue
        wanted_objects = max(1, int(placed[name] * kind.per_hit * share + 0.5))
        if eased(plan):
            wanted_objects = 1
        goals[kind.goal] = goals.get(kind.goal, 0) + wanted_objects
    # Power-up goals where the power-up is taught, and now and then on a level of plain
    # colours, where forming one is the level's whole task.
    lesson_pup = {3: "pup1", 5: "pup2", 7: "pup3"}.get(plan.number)
    if lesson_pup:
        goals[lesson_pup] = 1
    elif plan.pup_goal:
        goals[POWER_UP_GOALS[plan.pup_goal]] = 1
    chars = 1 if plan.invaders and plan.invaders.get("chars") else 0
    free = 4 - len(goals) - chars
    wanted = 0 if free <= 0 else (1 if free == 1 or goals else 1 + rng.below(2))
    colours = list(range(1, level.colours + 1))
    each = (10 + level.ramp_moves) // max(1, wanted) if wanted else 0
    if eased(plan):
        each //= 2
    elif plan.number in RAISED_LEVELS:
        each = int(each * RAISED_LEVELS[plan.number])
    if not eased(plan) and not plan.is_lesson:
        each = int(each * GOAL_FACTORS.get(plan.number, 1.0))
    for _ in range(wanted):
        colour = colours.pop(rng.below(len(colours)))
        level.goals[colour] = max(10, each - rng.below(8))
    level.goal_keys = goals


def finish(level, seed, layout_rows):
    """Lays the tower out and sets the goals and invaders that follow from it."""
    plan = level.plan
    level.cells, placed = lay_out(level, plan, seed, layout_rows)
    level.invaders = plan.invaders
    if placed.get("flying"):
        add_flying_drops(level, plan, placed)
    pick_goals(level, plan, placed)
    return level


def add_flying_drops(level, plan, placed):
    """Flying enemies drop bubbles every few moves; now and then one more starts at random."""
    rng = Rng(plan.number * 389 + 11)
    if not plan.is_lesson and rng.below(2) == 0:
        level.meta["flyingVuvuzad"] = (0, 1)
        placed["flying"] += 1
    level.flying = {"drops": [FLYING_DROP_CODES[rng.below(len(FLYING_DROP_CODES))]], "rate": 4 + rng.below(3)}
