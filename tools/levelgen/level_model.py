"""A level as the generator sees it, its colour layouts and its text in the level-file format.

Level files are 30 comma-separated integers a line, line feeds only:
  line 0      min group size, colours, ornament spacing, rows, invaders, waves, tower
              health (invaders that may reach the top; 1 on levels without invaders, 0 on
              Conquer levels), moves (0 on Conquer levels, which have no limit), goals of
              colours 1-5 (0 = no goal), then the goals of the obstacle and power-up keys
  line 1      stored thresholds (unused, 0), arcade mode, the "chars" goal, "ironclad",
              then the meta cells (frequency x 100 + start count) of line 0's keys
  line 2      alternate-layout plays (alternate files only), goals of colours 6 and 7 in
              columns 8 and 9, the goals of the other obstacle keys
  line 3      the meta cells of line 2's keys
  line 4      1 in every column where invaders enter the tower
  lines 5...  the tower from the top down: rows + 1 lines, the first being the hidden
              spare row; codes 1-7 are pillow colours, 0 a random pillow, larger codes
              obstacles (condition x 10 + digit).
"""

import os

COLUMNS = 30
# Larger than any tower's cell count, so no static ornament is placed.
NO_ORNAMENTS = 9999

# Goal and meta cells by key: (row of the goal, column); the meta cell is one row below.
ROW0_KEYS = {"prisoners": 13, "moneyBoxs": 14, "balls": 15, "ices": 16, "bubbles": 17, "legos": 18,
             "colorLegos": 19, "jails": 20, "pup1": 22, "pup2": 23, "pup3": 24, "rewards": 25, "moles": 26}
ROW2_KEYS = {"clams": 1, "targets": 2, "jellys": 3, "ufos": 4, "curtains": 5, "honeyCombs": 6, "lightSeries": 7,
             "bbombs": 10, "bchameleons": 11, "randBlocks": 12, "randObjects": 13, "toasters": 14,
             "poolColors": 15, "pool8s": 16, "voodieJails": 17, "sewingMachines": 18, "sandClocks": 19,
             "secuencers": 20, "magnets": 21, "matchers": 22, "ballons": 23, "laserManuals": 24,
             "randomSecuencers": 26, "randBObjects": 27, "flyingVuvuzad": 28}
# "flyingVuvuzaDpawnCondition1" to "3": the codes a flying enemy drops.
DROP_CELLS = ((2, 29), (1, 29), (1, 28))
MAX_GOALS = 4  # goal slots of the level's panel


def csv_fields(path):
    """(line number, fields) of each data line of a small comma-separated table, comments
    and blank lines passed over; nothing when the file is not there."""
    if not os.path.exists(path):
        return
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                yield n, line.split(",")


def key_cell(key):
    """(row, column) of a key's goal cell."""
    if key in ROW0_KEYS:
        return 0, ROW0_KEYS[key]
    if key in ROW2_KEYS:
        return 2, ROW2_KEYS[key]
    raise ValueError("no goal cell for key " + key)


class Level:
    def __init__(self, colours, min_group, rows, moves, goals, layout, hard=False, arcade=0, climbers=0, waves=0):
        self.colours = colours
        self.min_group = min_group
        self.rows = rows
        self.moves = moves
        self.goals = parse_goals(goals)
        self.layout = layout
        self.hard = hard
        self.arcade = arcade
        self.climbers = climbers
        self.waves = waves
        self.goal_keys = {}  # obstacle and power-up goals by key
        self.meta = {}       # key -> (frequency, start count)
        self.invaders = None  # numChars, waves, towerHealt, ironclad, chars, spawn columns
        self.cells = None     # the tower codes when they are made beside the layout
        self.rings = (0, 0)   # "ringLeft" and "ringRight": a bit per ringed row
        self.flying = None    # flying enemies' drop codes (at most three) and drop rate
        self.intervals = {}   # arcade levels: key -> destroyed pillows between steps of its frequency


def parse_goals(text):
    goals = {}
    for item in text.split():
        colour, count = item.split(":")
        goals[int(colour.lstrip("c"))] = int(count)
    return goals



class Rng:
    """Small xorshift generator, so the layouts never depend on a library's algorithm."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def weighted(self, weights):
        """An index drawn with the given whole-number weights."""
        pick = self.below(sum(weights))
        for index, weight in enumerate(weights):
            if pick < weight:
                return index
            pick -= weight
        return len(weights) - 1


def layout_rows(level, seed):
    """The tower's cell codes, top (spare) row first: rows + 1 lines of 30 codes.

    A layout is a pattern ("stripes:H", "columns:W", "diagonal:W", "twist:W", "blocks:WxH",
    "patches:P", "scatter") with optional modifiers: "noise:N" gives N percent of the cells a
    random colour of the level instead (so a pattern's long runs break into smaller groups),
    and "holes:N" leaves N percent of the cells to the game's random pillows.
    """
    words = level.layout.split()
    kind, _, arg = words[0].partition(":")
    mods = dict(w.partition(":")[::2] for w in words[1:])
    noise = int(mods.get("noise", 0))
    holes = int(mods.get("holes", 0))
    height = level.rows + 1
    c = level.colours
    rng = Rng(seed)
    grid = [[0] * COLUMNS for _ in range(height)]
    for r in range(height):
        for col in range(COLUMNS):
            if kind == "stripes":
                v = r // int(arg)
            elif kind == "columns":
                v = col // int(arg)
            elif kind == "diagonal":
                v = (r + col) // int(arg)
            elif kind == "twist":
                v = (col + 2 * r) // int(arg)
            elif kind == "blocks":
                w, h = (int(x) for x in arg.split("x"))
                v = col // w + r // h
            elif kind == "scatter":
                v = rng.below(c)
            elif kind == "patches":
                # Each cell copies its left or upper neighbour with the given chance in
                # percent, so groups come in patches of varied size.
                if col > 0 and rng.below(100) < int(arg):
                    grid[r][col] = grid[r][col - 1] if (r == 0 or rng.below(2) == 0) else grid[r - 1][col]
                    continue
                v = rng.below(c)
            else:
                raise ValueError("unknown layout " + level.layout)
            if rng.below(100) < noise:
                v = rng.below(c)
            grid[r][col] = v % c + 1
    for r in range(height):
        for col in range(COLUMNS):
            if rng.below(100) < holes:
                grid[r][col] = 0
    return grid


def header_rows(level, alternate_plays=0):
    rows = [[0] * COLUMNS for _ in range(5)]
    top = rows[0]
    top[0] = level.min_group
    top[1] = level.colours
    top[2] = NO_ORNAMENTS
    top[3] = level.rows
    if level.climbers:
        top[4] = level.climbers
        top[5] = level.waves
    elif level.invaders:
        top[4] = level.invaders["numChars"]
        top[5] = level.invaders["waves"]
        top[6] = level.invaders["towerHealt"]
        rows[1][4] = level.invaders.get("chars", 0)
        rows[1][5] = level.invaders.get("ironclad", 0)
        for column in level.invaders.get("spawns", ()):
            rows[4][column] = 1
    else:
        top[6] = 1  # tower health: no characters, but 0 would lose the level at once
    top[7] = level.moves
    for colour, count in level.goals.items():
        if colour <= 5:
            top[7 + colour] = count
        else:
            rows[2][8 + colour - 6] = count
    if len(level.goals) + len(level.goal_keys) + (1 if level.invaders and level.invaders.get("chars") else 0) > MAX_GOALS:
        raise ValueError("more goals than the %d goal slots: %s %s" % (MAX_GOALS, level.goals, level.goal_keys))
    for key, count in level.goal_keys.items():
        row, column = key_cell(key)
        rows[row][column] = count
    for key, (frequency, start) in level.meta.items():
        row, column = key_cell(key)
        rows[row + 1][column] = frequency * 100 + start
    rows[1][3] = level.arcade
    rows[1][6], rows[1][7] = level.rings
    if level.flying:
        for (row, column), code in zip(DROP_CELLS, level.flying["drops"]):
            rows[row][column] = code
        rows[3][29] = level.flying["rate"]
    for key, interval in level.intervals.items():
        row, column = key_cell(key)
        rows[row][column] = interval
    rows[2][0] = alternate_plays
    return rows


def level_text(level, seed, alternate_plays=0):
    tower = level.cells if level.cells is not None else layout_rows(level, seed)
    lines = header_rows(level, alternate_plays) + tower
    return "".join(",".join(str(v) for v in line) + "\n" for line in lines)


