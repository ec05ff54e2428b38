#!/usr/bin/env python3
"""Measures how many moves the autoplay bot needs on each main level and proposes limits.

    python3 tools/thresholds/propose_moves.py [--exe build/release/plumwick] [--seeds 10]
        [--jobs N] [--levels 1-250] [--report-only] [--from-runs [FILE]]

The levels are written with three times their recipe's moves to a scratch assets folder (beside a
copy of the program's own assets) and played with `--autoplay LEVEL --seed K`. A win with M
moves left used 3 x ramp - M moves. The proposed limit is the smallest count at which the
share of runs won within it reaches the level's target win rate: from 95 % in world 1
falling by 3.5 points a world to world 10, then gently to 42 % in world 46, 90 % at least on
a lesson level, 10 points less on a level the map marks as hard, never below 30 %; a lesson
after level 250 gets 15 moves at least, since its steps take moves of their own. A level the bot wins too rarely even with the
generous limit keeps it; no limit is below 10. The limits go to
tools/levelgen/move_limits.csv (merged with the levels not played), which the generator
reads; rerun propose_thresholds.py after it.

--from-runs plays nothing: it reads the runs propose_thresholds.py kept for today's files
(its results file) and only lowers limits, as an estimate. A win with M moves left at the
level's limit L used L - M moves, so the share won within a smaller limit is guessed from the
same runs; more moves than L they say nothing about. A level without kept runs of its own, in a
world where some levels have them, takes the world's share of wins within each fraction of the
limit, scaled by its win rate in win_rates.csv. It is only an estimate: the bot does not play a
seed the same way whatever its limit (near its last moves it plays worse: level 250, seed 1,
wins after 10 moves with 78 to spend and loses with 11), so run propose_thresholds.py after it
and look at the rates it measures.
"""

import argparse
import concurrent.futures
import os
import shutil
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levelgen"))
sys.path.insert(0, os.path.join(ROOT, "tools", "thresholds"))
import generate_levels as gen  # noqa: E402
import main_worlds  # noqa: E402
from propose_thresholds import RESULTS_FILE, level_digest, level_range, play, read_results  # noqa: E402

GENEROUS = 3  # times the recipe's moves the measuring runs get
FEWEST_MOVES = 10  # a level never asks to be won in fewer
LESSON_FEWEST_MOVES = 15  # nor a lesson after the first ten worlds, whose steps take moves of their own
FIRST_WORLDS = 10  # the worlds whose target falls by 3.5 points each
LAST_WORLD_RATE = 0.42  # the target of the last world


def target_rate(level):
    plan = level.plan
    world = plan.world_index
    rate = 0.95 - 0.035 * min(world, FIRST_WORLDS - 1)
    if world >= FIRST_WORLDS:
        rate -= (rate - LAST_WORLD_RATE) * (world - FIRST_WORLDS + 1) / (len(main_worlds.WORLDS) - FIRST_WORLDS)
    if plan.is_lesson:
        rate = max(rate, 0.9)
    elif level.hard:
        rate -= 0.1
    return max(0.4 if world < FIRST_WORLDS else 0.3, rate)


def scratch_assets(exe, levels):
    """A copy of the program's assets whose main levels carry the generous limits."""
    folder = tempfile.mkdtemp(prefix="plumwick-moves-")
    shutil.copytree(os.path.join(os.path.dirname(exe), "assets"), os.path.join(folder, "assets"))
    for level in gen.MAIN:
        level.moves = GENEROUS * level.ramp_moves
    files = gen.build_files()
    for name, text in files.items():
        with open(os.path.join(folder, "assets", "TowerTemplates", name), "w", newline="\n") as f:
            f.write(text)
    return folder


def limit_for(level, used, fallback):
    """The fewest moves within which the share of runs won reaches the level's target (a win's
    moves in used, None for a run not won); fallback when the bot wins too rarely."""
    wins = sorted(u for u in used if u is not None)
    needed = int(target_rate(level) * len(used) + 0.999)
    limit = wins[needed - 1] if 0 < needed <= len(wins) else fallback
    fewest = LESSON_FEWEST_MOVES if level.plan.is_lesson and level.plan.number > main_worlds.FIRST_TEN_WORLDS \
        else FEWEST_MOVES
    return max(fewest, limit)


def used_from_runs(path, levels):
    """level -> moves each kept run of today's files used to win (None for no win)."""
    files = gen.build_files()
    digests = {n: level_digest(files, "main", n) for n in levels}
    used = {n: [] for n in levels}
    for (map_name, n, _), (digest, outcome, _, note) in read_results(path).items():
        if map_name != "main" or n not in used or digest != digests[n]:
            continue
        moves_left = int(note.rsplit("moves_left=", 1)[1]) if outcome == "win" else None
        used[n].append(None if moves_left is None else gen.MAIN[n - 1].moves - moves_left)
    return used


def kept_win_rates(path=None):
    """level -> share of runs won on the main map, from the committed win rates."""
    rates = {}
    with open(path or os.path.join(ROOT, "tools", "levelgen", "win_rates.csv")) as f:
        for line in f:
            fields = line.strip().split(",")
            if len(fields) == 5 and fields[0] == "main" and fields[2].isdigit() and int(fields[2]) > 0:
                rates[int(fields[1])] = int(fields[3]) / int(fields[2])
    return rates


def limit_from_world(level, rate, fractions, fallback):
    """The smallest limit at which rate x (the world's share of wins used within that fraction
    of the limit) reaches the target; fractions are the world's wins' moves over their limits."""
    if not fractions or rate <= target_rate(level):
        return fallback
    ordered = sorted(fractions)
    for k, fraction in enumerate(ordered, 1):
        if rate * k / len(ordered) >= target_rate(level):
            return max(FEWEST_MOVES, min(fallback, int(fraction * level.moves + 0.999)))
    return fallback


def write_limits(limits):
    table = main_worlds.measured_moves()
    table.update(limits)
    with open(main_worlds.MOVES_FILE, "w", newline="\n") as f:
        f.write("# Move limits measured by tools/thresholds/propose_moves.py: level,moves\n")
        for level in sorted(table):
            f.write("%d,%d\n" % (level, table[level]))


def measure(opts, levels):
    """Plays the levels with generous limits: the moves each won run used, and stuck runs."""
    folder = scratch_assets(opts.exe, levels)
    os.environ["PLUMWICK_ASSETS_DIR"] = os.path.join(folder, "assets")
    used = {n: [] for n in levels}
    stuck = {n: 0 for n in levels}
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
            jobs = {pool.submit(play, opts.exe, "main", n, seed): (n, seed)
                    for n in levels for seed in range(1, opts.seeds + 1)}
            for future in concurrent.futures.as_completed(jobs):
                n, _ = jobs[future]
                outcome, _, note = future.result()
                stuck[n] += outcome in ("stuck", "error")
                moves_left = int(note.rsplit("moves_left=", 1)[1]) if outcome == "win" else None
                used[n].append(None if moves_left is None else GENEROUS * gen.MAIN[n - 1].ramp_moves - moves_left)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return used, stuck


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "plumwick"))
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--levels", default="")
    parser.add_argument("--report-only", action="store_true")
    parser.add_argument("--from-runs", nargs="?", const=RESULTS_FILE, default=None, metavar="FILE",
                        help="lower limits from the thresholds tool's kept runs instead of playing")
    opts = parser.parse_args()
    if opts.from_runs is None and not os.access(opts.exe, os.X_OK):
        sys.exit("no game program at %s (make build, or --exe)" % opts.exe)
    levels = list(level_range(opts.levels, len(gen.MAIN)))
    if opts.from_runs is not None:
        used = used_from_runs(opts.from_runs, levels)
        stuck = {n: 0 for n in levels}
        # Runs at today's limit say nothing about more moves: a limit is only ever lowered.
        ceiling = {n: gen.MAIN[n - 1].moves for n in levels}
    else:
        used, stuck = measure(opts, levels)
        ceiling = {n: GENEROUS * gen.MAIN[n - 1].ramp_moves for n in levels}
    limits = {}
    if opts.from_runs is not None:
        rates = kept_win_rates()
        fractions = {}
        for n in levels:
            world = gen.MAIN[n - 1].plan.world_index
            fractions.setdefault(world, []).extend(u / gen.MAIN[n - 1].moves for u in used[n] if u is not None)
        for n in levels:
            level = gen.MAIN[n - 1]
            if not used[n] and n in rates:
                limits[n] = limit_from_world(level, rates[n], fractions.get(level.plan.world_index), level.moves)
                print("%5d %5d%% %6d   (%3d%%) %6d  world" % (n, int(100 * target_rate(level)), level.ramp_moves,
                                                            int(100 * rates[n]), limits[n]))
    print("%5s %6s %6s %8s %6s %6s" % ("level", "target", "ramp", "won/all", "limit", "stuck"))
    for n in levels:
        level = gen.MAIN[n - 1]
        if not used[n]:
            continue
        limits[n] = min(ceiling[n], limit_for(level, used[n], ceiling[n]))
        print("%5d %5d%% %6d %4d/%-3d %6d %6d" % (n, int(100 * target_rate(level)), level.ramp_moves,
                                                  sum(u is not None for u in used[n]), len(used[n]), limits[n],
                                                  stuck[n]))
    if not opts.report_only:
        write_limits(limits)
    return 0


if __name__ == "__main__":
    sys.exit(main())
