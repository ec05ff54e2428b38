#!/usr/bin/env python3
"""Writes the shipped level files and star-threshold files from the recipes and tables.

    python3 tools/levelgen/generate_levels.py [--check] [ASSETS_DIR]

ASSETS_DIR defaults to the repository's assets/ folder; files go to its TowerTemplates/
subfolder. The output depends only on the recipes and tables, so running it again
reproduces the committed files byte for byte; edit one and rerun to change a level.
--check writes nothing and exits 1 when a file on disk differs from what they give (a test
runs it). The file format is described in level_model.py.

Main levels 1 to 250 come from one recipe per world (main_worlds.py) and the lesson table
(lesson_cells.csv); the other maps, the endless variants and the Conquer levels from the
rows below.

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import main_worlds  # noqa: E402
import side_maps  # noqa: E402
from level_model import COLUMNS, Level, csv_fields, layout_rows, level_text  # noqa: E402,F401

# What a move left at the win is worth in the win show: the power-up placed on it (200),
# firing it (500) and the pillows it blasts, roughly.
LEFTOVER_MOVE_POINTS = 1000


def L(colours, min_group, rows, moves, goals, layout, hard=False):
    return Level(colours, min_group, rows, moves, goals, layout, hard)


def E(colours, min_group, rows, moves, layout, refill=None):
    # Endless variants are score runs: arcade mode 2 keeps the file's move limit and has
    # no goals, so a run ends when the moves are spent. (Mode 1 would give unlimited moves,
    # and a tower of plain pillows would then never end; the checker refuses such a file.)
    # refill: key -> (frequency, start count, drift interval): one object every `frequency`
    # destroyed pillows, `start count` at the start, and every `interval` destroyed pillows
    # the frequency steps (below 0: the kind comes more rarely).
    level = Level(colours, min_group, rows, moves, "", layout, arcade=2)
    for key, (frequency, start, interval) in (refill or {}).items():
        level.meta[key] = (frequency, start)
        level.intervals[key] = interval
    return level


# Main map: worlds 1 to 10 from their recipes.
MAIN = main_worlds.main_levels()

# Alternate layouts of main levels: level -> (plays, layout). They keep the main file's
# header (colours, moves, goals), which the map previews, and change only the tower: the
# same objects on other cells. The first `plays` starts of the level use them, so they sit
# on levels without a lesson (a lesson runs on those first starts).
ALTERNATE = {
    10: (2, "stripes:3"),
    15: (1, "blocks:5x3"),
}

SPECIAL_EVENT = [
    L(4, 2, 8, 32, "c1:25 c2:25", "diagonal:2 noise:40"),
    L(4, 2, 9, 25, "c3:30 c4:20", "blocks:5x3 noise:45"),
    L(5, 2, 9, 26, "c1:20 c2:20 c5:20", "twist:5 noise:50"),
    L(5, 3, 10, 32, "c2:20 c3:20 c4:20", "patches:65"),
    L(5, 3, 10, 32, "c1:20 c2:20 c3:20 c4:20", "columns:5 noise:55"),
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
    L(5, 2, 10, 32, "c2:25 c4:25", "diagonal:2 noise:55"),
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

# What the special-event and bonus levels bring besides their colours: level -> (kind ->
# objects, invaders or None), only kinds taught by level 50 (side_maps.py). Special-event
# levels 1, 4 and 5 and bonus level 11 have 32 moves for their obstacles' sake.
INVADERS_SIDE = {"numChars": 4, "waves": 2, "towerHealt": 2}
SPECIAL_EVENT_CONTENT = {
    1: ({"bone": 4},),
    2: ({"bone": 6, "jail": 4},),
    3: ({"colorLego": 4}, INVADERS_SIDE),
    4: ({"bone": 4, "prisoner": 1},),
    5: ({"lego": 3},),
}
BONUS_CONTENT = {
    2: ({"bone": 5},), 3: ({"bubble": 6},), 4: ({"prisoner": 2},), 5: ({"lego": 4},),
    6: ({}, INVADERS_SIDE), 7: ({"colorLego": 4},), 8: ({"jail": 5},),
    9: ({"ice": 5},), 10: ({"bone": 5, "bubble": 5},), 11: ({"bone": 4},),
    12: ({"ice": 6},), 13: ({"colorLego": 3, "lego": 3},), 14: ({"bubble": 8},), 15: ({"jail": 6}, INVADERS_SIDE),
    16: ({"bone": 6},), 17: ({"ice": 6, "bubble": 4},), 18: ({"prisoner": 3},), 19: ({"colorLego": 4},),
    20: ({"jail": 5, "ice": 4},), 21: ({"bone": 6}, INVADERS_SIDE), 22: ({"bubble": 8, "lego": 3},),
    23: ({"ice": 8},), 24: ({"colorLego": 4, "jail": 4},), 25: ({"prisoner": 2, "ice": 6},),
}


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
# A variant enters the draw once the player's highest level reaches its band (a 21, b 61,
# c 161, d 221, e 701, f 751) and brings only kinds taught by then. Sand clocks, which give
# moves back, stay out, so the moves keep running down.
ENDLESS_A = {"balls": (14, 2, 40), "pup1": (30, 0, 60), "pup2": (40, 0, 80)}
ENDLESS_B = dict(ENDLESS_A, moneyBoxs=(30, 1, 90), prisoners=(35, 1, -60))
ENDLESS_C = dict(ENDLESS_B, randBlocks=(20, 2, 50), poolColors=(18, 2, 70), bbombs=(45, 0, -40), pup3=(50, 0, 90))
ENDLESS_D = dict(ENDLESS_C, sewingMachines=(50, 1, -70), voodieJails=(60, 0, -50))
ENDLESS_E = dict(ENDLESS_D, secuencers=(40, 2, 80), matchers=(45, 0, 100), randBObjects=(55, 1, -60))
ENDLESS = [
    ("", E(4, 2, 8, 30, "patches:65")),
    ("a", E(4, 2, 9, 30, "diagonal:3 noise:45", ENDLESS_A)),
    ("b", E(5, 2, 9, 32, "twist:4 noise:50", ENDLESS_B)),
    ("c", E(5, 2, 10, 32, "blocks:4x2 noise:55", ENDLESS_C)),
    ("d", E(5, 3, 10, 34, "patches:60", ENDLESS_D)),
    ("e", E(6, 2, 10, 34, "patches:60", ENDLESS_E)),
    ("f", E(6, 3, 10, 36, "stripes:1 noise:60 holes:15", dict(ENDLESS_E, balls=(10, 3, 30)))),
]
ENDLESS_LEVEL = 10000


def round50(x):
    return int(x / 50 + 0.5) * 50


THRESHOLD_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "star_thresholds.csv")


def measured_thresholds(path=THRESHOLD_FILE):
    """(map, level) -> (one, two, three) from the measured file; empty when there is none."""
    table = {}
    for n, fields in csv_fields(path):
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
        main_worlds.finish(level, 1000 + n, layout_rows)
        files["td1 - %d.csv" % n] = level_text(level, 1000 + n)
    for n, (plays, layout) in ALTERNATE.items():
        base = MAIN[n - 1]
        if n in main_worlds.read_lessons():
            raise ValueError("level %d: an alternate layout would be played while its lesson runs" % n)
        alt = Level(base.colours, base.min_group, base.rows, base.moves, "", layout, base.hard, base.arcade)
        alt.plan, alt.ramp_moves = base.plan, base.ramp_moves
        main_worlds.finish(alt, 5000 + n, layout_rows)
        alt.goals, alt.goal_keys, alt.invaders, alt.meta = dict(base.goals), dict(base.goal_keys), base.invaders, dict(base.meta)
        files["td1 - %db.csv" % n] = level_text(alt, 5000 + n, plays)
    for n, level in enumerate(SPECIAL_EVENT, 1):
        side_maps.finish_side(level, n, 2000 + n, *SPECIAL_EVENT_CONTENT.get(n, ({},)))
        files["tdse1 - %d.csv" % n] = level_text(level, 2000 + n)
    for n, level in enumerate(BONUS, 1):
        side_maps.finish_side(level, n, 3000 + n, *BONUS_CONTENT.get(n, ({},)))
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


def stale_files(folder, files):
    """Level and star files in the folder that the tables no longer write."""
    if not os.path.isdir(folder):
        return []
    return sorted(name for name in os.listdir(folder) if name.endswith(".csv") and name not in files)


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
    left = stale_files(folder, files)
    for name in left:
        print("not written by the tables: " + name)
    return not stale and not left


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    assets = args[0] if args else os.path.join(root, "assets")
    folder = os.path.join(assets, "TowerTemplates")
    files = build_files()
    if "--check" in sys.argv[1:]:
        sys.exit(0 if check(folder, files) else 1)
    os.makedirs(folder, exist_ok=True)
    for name in stale_files(folder, files):
        os.remove(os.path.join(folder, name))
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", newline="\n") as f:
            f.write(text)
    print("wrote %d files to %s" % (len(files), folder))


if __name__ == "__main__":
    main()
