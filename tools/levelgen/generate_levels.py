#!/usr/bin/env python3
"""Writes the shipped level files and star-threshold files from the tables below.

    python3 tools/levelgen/generate_levels.py [--check] [ASSETS_DIR]

ASSETS_DIR defaults to the repository's assets/ folder; files go to its TowerTemplates/
subfolder. The output depends only on these tables, so running it again reproduces the
committed files byte for byte; edit a table and rerun to change a level. --check writes
nothing and exits 1 when a file on disk differs from what the tables give (a test runs it).

Level files are 30 comma-separated integers a line, line feeds only:
  line 0      min group size, colours, ornament spacing, rows, characters, waves (both 0
              but on Conquer levels), tower health (1; 0 on Conquer levels), moves (0 on
              Conquer levels, which have no limit), goals of colours 1-5 (0 = no goal),
              other goals (0)
  line 1      stored thresholds (unused, 0), arcade mode, the rest 0
  line 2      alternate-layout plays (alternate files only), goals of colours 6 and 7 in
              columns 8 and 9, the rest 0
  lines 3-4   0 (no obstacle meta values, no character spawn columns)
  lines 5...  the tower from the top down: rows + 1 lines, the first being the hidden
              spare row; codes 1-7 are pillow colours, 0 a random pillow.

Star lines: one per level of the map (line = level - 1): one-, two- and three-star
thresholds, an empty field, and "1" in the fifth field when the map should mark the level
as difficult (main map only).

Star thresholds come from star_thresholds.csv beside this script ("map,level,one,two,three"
a line, map main, se or dlc), which tools/thresholds/propose_thresholds.py writes from the
autoplay bot's scores. A level without a line there gets provisional thresholds:
  G  = min group + 12 / colours           typical group a player taps
  P  = G * 8.3 + (G - 1) * 24             points of one such group (the move's formula)
  B  = moves * P / 2                      a win with half the moves' worth of such groups
  L  = 1000                               a move left at the win, in the win show
  thresholds = B, B + 0.15 * moves * L, B + 0.3 * moves * L (a win with about a seventh
  and a third of the moves to spare), rounded to multiples of 50 and kept ascending.
"""

import os
import sys

COLUMNS = 30
# What a move left at the win is worth in the win show: the power-up placed on it (200),
# firing it (500) and the pillows it blasts, roughly.
LEFTOVER_MOVE_POINTS = 1000
# Larger than any tower's cell count, so no static ornament is placed.
NO_ORNAMENTS = 9999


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


def parse_goals(text):
    goals = {}
    for item in text.split():
        colour, count = item.split(":")
        goals[int(colour.lstrip("c"))] = int(count)
    return goals


def L(colours, min_group, rows, moves, goals, layout, hard=False):
    return Level(colours, min_group, rows, moves, goals, layout, hard)


def E(colours, min_group, rows, moves, layout):
    # Endless variants are score runs: arcade mode 2 keeps the file's move limit and has
    # no goals, so a run ends when the moves are spent. (Mode 1 would give unlimited moves,
    # and a tower of plain pillows would then never end.)
    return Level(colours, min_group, rows, moves, "", layout, arcade=2)


# Main map, two worlds of 25 levels. Columns: colours, min group, rows, moves, goals, layout.
MAIN = [
    # World 1: three colours to learn the tap, then four; goals grow from one colour to four
    # and the patterns break up ("noise") as the levels go on.
    L(3, 2, 6, 30, "c1:20", "columns:3 noise:15"),
    L(3, 2, 6, 28, "c2:25", "stripes:2 noise:40"),
    L(3, 2, 7, 28, "c1:15 c3:15", "diagonal:3 noise:25"),
    L(3, 2, 7, 26, "c2:30", "blocks:5x2 noise:30"),
    L(4, 2, 7, 28, "c1:15 c2:15", "stripes:2 noise:25"),
    L(4, 2, 7, 27, "c3:20", "patches:70"),
    L(4, 2, 8, 26, "c4:30", "columns:4 noise:45"),
    L(4, 2, 8, 26, "c1:20 c3:20", "diagonal:4 noise:35"),
    L(4, 2, 8, 25, "c2:15 c3:15 c4:15", "blocks:3x3 noise:40"),
    L(4, 2, 8, 22, "c1:30 c2:30", "scatter", hard=True),
    L(4, 2, 8, 25, "c2:25 c4:25", "twist:4 noise:40"),
    L(4, 2, 8, 25, "c1:20 c2:20 c3:10", "stripes:1 noise:45"),
    L(4, 2, 9, 25, "c3:35", "patches:60"),
    L(4, 2, 9, 24, "c1:25 c4:25", "columns:3 noise:45"),
    L(4, 2, 9, 24, "c1:15 c2:15 c3:15 c4:15", "blocks:4x3 noise:45"),
    L(4, 2, 9, 24, "c2:45", "diagonal:2 noise:50"),
    L(4, 2, 9, 23, "c3:25 c4:25", "blocks:4x2 noise:45 holes:15"),
    L(4, 2, 9, 23, "c1:30 c2:20", "twist:3 noise:50"),
    L(4, 2, 9, 23, "c1:20 c3:20 c4:20", "patches:55"),
    L(4, 3, 9, 20, "c2:30 c4:30", "scatter", hard=True),
    L(4, 2, 10, 24, "c1:50", "stripes:2 noise:50 holes:15"),
    L(4, 2, 10, 23, "c2:25 c3:25", "columns:2 noise:55"),
    L(4, 2, 10, 23, "c1:20 c2:20 c4:20", "diagonal:3 noise:55"),
    L(4, 2, 10, 22, "c3:30 c4:30", "patches:55"),
    L(4, 3, 10, 20, "c1:25 c2:25 c3:25 c4:25", "blocks:3x2 noise:70", hard=True),
    # World 2: five colours, taller towers, then groups of at least three.
    L(5, 2, 8, 27, "c5:20", "stripes:2 noise:30"),
    L(5, 2, 8, 27, "c1:20 c2:15", "columns:6 noise:35"),
    L(5, 2, 8, 26, "c3:30", "diagonal:5 noise:40"),
    L(5, 2, 9, 26, "c4:20 c5:20", "patches:70"),
    L(5, 2, 9, 28, "c1:20 c2:20 c3:20", "scatter", hard=True),
    L(5, 2, 9, 26, "c2:35", "twist:5 noise:45"),
    L(5, 2, 9, 26, "c1:20 c5:20", "patches:65"),
    L(5, 2, 9, 25, "c3:20 c4:20", "stripes:1 noise:50 holes:15"),
    L(5, 2, 9, 25, "c1:15 c2:15 c4:15 c5:15", "patches:65"),
    L(5, 3, 9, 25, "c2:25 c3:25", "columns:3 noise:50"),
    L(5, 2, 10, 25, "c5:45", "diagonal:2 noise:50"),
    L(5, 2, 10, 25, "c1:25 c4:25", "blocks:5x2 noise:55"),
    L(5, 3, 10, 25, "c2:20 c3:20 c5:20", "patches:65"),
    L(5, 3, 10, 26, "c1:25 c3:25", "twist:3 noise:50"),
    L(5, 3, 10, 26, "c1:20 c2:20 c4:20 c5:20", "scatter", hard=True),
    L(5, 3, 10, 25, "c4:35", "stripes:2 noise:55 holes:15"),
    L(5, 3, 10, 24, "c2:30 c5:30", "columns:2 noise:60"),
    L(5, 3, 10, 24, "c1:25 c3:25 c4:15", "diagonal:4 noise:60"),
    L(5, 3, 10, 24, "c2:20 c3:20 c4:20 c5:20", "patches:60"),
    L(5, 3, 10, 24, "c1:30 c5:25", "blocks:3x3 noise:60"),
    L(5, 3, 10, 26, "c3:40", "twist:4 noise:60"),
    L(5, 3, 10, 24, "c1:25 c2:25 c4:25", "patches:60"),
    L(5, 3, 10, 24, "c2:25 c3:25", "scatter holes:15"),
    L(5, 3, 10, 23, "c1:25 c3:25 c4:25 c5:25", "diagonal:3 noise:65"),
    L(5, 3, 10, 30, "c1:25 c2:25 c3:25 c5:25", "scatter", hard=True),
]

# Alternate layouts of main levels: level -> (plays, layout). They keep the main file's
# header (colours, moves, goals), which the map previews, and change only the tower; the
# first `plays` starts of the level use them.
ALTERNATE = {
    5: (2, "stripes:3"),
    12: (1, "blocks:5x3"),
}

SPECIAL_EVENT = [
    L(4, 2, 8, 25, "c1:25 c2:25", "diagonal:2 noise:40"),
    L(4, 2, 9, 25, "c3:30 c4:20", "blocks:5x3 noise:45"),
    L(5, 2, 9, 26, "c1:20 c2:20 c5:20", "twist:5 noise:50"),
    L(5, 3, 10, 25, "c2:20 c3:20 c4:20", "patches:65"),
    L(5, 3, 10, 25, "c1:20 c2:20 c3:20 c4:20", "columns:5 noise:55"),
]

# Bonus map: four colours, then five, then six.
BONUS = [
    L(4, 2, 7, 26, "c1:25", "stripes:3 noise:30"),
    L(4, 2, 8, 26, "c2:20 c3:20", "columns:5 noise:35"),
    L(4, 2, 8, 25, "c4:35", "diagonal:3 noise:40"),
    L(4, 2, 8, 25, "c1:20 c3:20", "patches:65"),
    L(4, 2, 9, 25, "c1:15 c2:15 c4:15", "blocks:5x2 noise:45"),
    L(5, 2, 9, 27, "c5:30", "twist:3 noise:40"),
    L(5, 2, 9, 26, "c1:20 c2:20", "patches:70"),
    L(5, 2, 9, 26, "c3:20 c4:20 c5:10", "stripes:1 noise:50"),
    L(5, 2, 10, 26, "c2:35", "patches:65"),
    L(5, 3, 10, 25, "c1:20 c3:20 c5:20", "columns:3 noise:50"),
    L(5, 2, 10, 25, "c2:25 c4:25", "diagonal:2 noise:55"),
    L(5, 3, 10, 25, "c1:15 c2:15 c3:15 c4:15", "blocks:6x2 noise:55"),
    L(5, 3, 10, 25, "c5:40", "twist:5 noise:55"),
    L(5, 3, 10, 24, "c1:25 c2:25", "patches:60 holes:15"),
    L(5, 3, 10, 25, "c3:20 c4:20 c5:20", "patches:60"),
    L(6, 2, 9, 28, "c6:20", "stripes:1 noise:40"),
    L(6, 2, 9, 27, "c1:20 c6:20", "columns:5 noise:45"),
    L(6, 2, 10, 27, "c2:20 c3:20 c4:10", "diagonal:3 noise:50"),
    L(6, 2, 10, 26, "c5:35", "patches:70"),
    L(6, 3, 10, 26, "c1:20 c2:20 c6:20", "blocks:5x3 noise:50"),
    L(6, 2, 10, 26, "c3:25 c4:25", "twist:6 noise:55"),
    L(6, 3, 10, 26, "c1:15 c2:15 c5:15 c6:15", "patches:65"),
    L(6, 3, 10, 25, "c2:25 c4:25", "patches:60 holes:15"),
    L(6, 3, 10, 25, "c1:20 c3:20 c5:20 c6:20", "diagonal:2 noise:55"),
    L(6, 3, 10, 25, "c1:20 c2:20 c3:20 c4:20", "patches:60"),
]

def C(colours, min_group, rows, climbers, goals, layout):
    # Conquer levels ("tc1 - N"): climbers on the wall in one wave, colour goals, no move
    # limit and no tower health (the level is lost when every climber died).
    return Level(colours, min_group, rows, 0, goals, layout, climbers=climbers, waves=1)


# Conquer levels, entered with --rules conquer: two climbers; five, one of each kind
# (soldier, archer, faun, goblin, spider); three on the tallest tower.
CONQUER = [
    C(4, 3, 8, 2, "c1:20 c2:20", "stripes:1 noise:25"),
    C(4, 3, 9, 5, "c1:25 c3:25", "patches:65"),
    C(5, 3, 10, 3, "c2:30 c4:30", "twist:6 noise:30"),
]

# Endless level 10000 and its variants "a" to "f", drawn more often the further the player is.
ENDLESS = [
    ("", E(4, 2, 8, 30, "patches:65")),
    ("a", E(4, 2, 9, 30, "diagonal:3 noise:45")),
    ("b", E(5, 2, 9, 32, "twist:4 noise:50")),
    ("c", E(5, 2, 10, 32, "blocks:4x2 noise:55")),
    ("d", E(5, 3, 10, 34, "patches:60")),
    ("e", E(6, 2, 10, 34, "patches:60")),
    ("f", E(6, 3, 10, 36, "stripes:1 noise:60 holes:15")),
]
ENDLESS_LEVEL = 10000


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
    else:
        top[6] = 1  # tower health: no characters, but 0 would lose the level at once
    top[7] = level.moves
    for colour, count in level.goals.items():
        if colour <= 5:
            top[7 + colour] = count
        else:
            rows[2][8 + colour - 6] = count
    rows[1][3] = level.arcade
    rows[2][0] = alternate_plays
    return rows


def level_text(level, seed, alternate_plays=0):
    lines = header_rows(level, alternate_plays) + layout_rows(level, seed)
    return "".join(",".join(str(v) for v in line) + "\n" for line in lines)


def round50(x):
    return int(x / 50 + 0.5) * 50


THRESHOLD_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "star_thresholds.csv")


def measured_thresholds(path=THRESHOLD_FILE):
    """(map, level) -> (one, two, three) from the measured file; empty when there is none."""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(",")
            if len(fields) != 5:
                raise ValueError("%s:%d: expected map,level,one,two,three" % (path, n))
            one, two, three = (int(v) for v in fields[2:])
            if not (0 < one < two < three):
                raise ValueError("%s:%d: thresholds must rise and be above 0" % (path, n))
            table[(fields[0], int(fields[1]))] = (one, two, three)
    return table


def star_thresholds(level, measured=None):
    if measured is not None:
        return measured
    group = level.min_group + 12 / level.colours
    points = group * 8.3 + (group - 1) * 24
    base = level.moves * points / 2
    s1 = max(100, round50(base))
    s2 = max(s1 + 50, round50(base + 0.15 * level.moves * LEFTOVER_MOVE_POINTS))
    s3 = max(s2 + 50, round50(base + 0.3 * level.moves * LEFTOVER_MOVE_POINTS))
    return s1, s2, s3


def star_text(levels, marks_difficulty, map_name, measured):
    out = []
    for n, level in enumerate(levels, 1):
        s1, s2, s3 = star_thresholds(level, measured.get((map_name, n)))
        line = "%d,%d,%d" % (s1, s2, s3)
        if marks_difficulty and level.hard:
            line += ",,1"
        out.append(line + "\n")
    return "".join(out)


def build_files():
    """Every file this script ships, by file name."""
    files = {}
    for n, level in enumerate(MAIN, 1):
        files["td1 - %d.csv" % n] = level_text(level, 1000 + n)
    for n, (plays, layout) in ALTERNATE.items():
        base = MAIN[n - 1]
        alt = Level(base.colours, base.min_group, base.rows, base.moves, "", layout, base.hard, base.arcade)
        alt.goals = dict(base.goals)
        files["td1 - %db.csv" % n] = level_text(alt, 5000 + n, plays)
    for n, level in enumerate(SPECIAL_EVENT, 1):
        files["tdse1 - %d.csv" % n] = level_text(level, 2000 + n)
    for n, level in enumerate(BONUS, 1):
        files["tddlc1 - %d.csv" % n] = level_text(level, 3000 + n)
    for n, level in enumerate(CONQUER, 1):
        files["tc1 - %d.csv" % n] = level_text(level, 6000 + n)
    for i, (suffix, level) in enumerate(ENDLESS):
        files["td1 - %d%s.csv" % (ENDLESS_LEVEL, suffix)] = level_text(level, 4000 + i)
    measured = measured_thresholds()
    files["stars.csv"] = star_text(MAIN, True, "main", measured)
    files["starsse.csv"] = star_text(SPECIAL_EVENT, False, "se", measured)
    files["starsdlc.csv"] = star_text(BONUS, False, "dlc", measured)
    return files


def check(folder, files):
    """Compares the files on disk with what the tables give; True when all match."""
    stale = []
    for name, text in sorted(files.items()):
        path = os.path.join(folder, name)
        try:
            with open(path, newline="") as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        stale.append(name)
    for name in stale:
        print("differs from the tables: " + name)
    return not stale


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    assets = args[0] if args else os.path.join(root, "assets")
    folder = os.path.join(assets, "TowerTemplates")
    files = build_files()
    if "--check" in sys.argv[1:]:
        sys.exit(0 if check(folder, files) else 1)
    os.makedirs(folder, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", newline="\n") as f:
            f.write(text)
    print("wrote %d files to %s" % (len(files), folder))


if __name__ == "__main__":
    main()
