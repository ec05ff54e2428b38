#!/usr/bin/env python3
"""Measures how many moves the autoplay bot needs on each main level and proposes limits.

    python3 tools/thresholds/propose_moves.py [--exe build/release/plumwick] [--seeds 10]
        [--jobs N] [--levels 1-250] [--report-only]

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
from propose_thresholds import level_range, play  # noqa: E402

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


def write_limits(limits):
    table = main_worlds.measured_moves()
    table.update(limits)
    with open(main_worlds.MOVES_FILE, "w", newline="\n") as f:
        f.write("# Move limits measured by tools/thresholds/propose_moves.py: level,moves\n")
        for level in sorted(table):
            f.write("%d,%d\n" % (level, table[level]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "plumwick"))
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--levels", default="")
    parser.add_argument("--report-only", action="store_true")
    opts = parser.parse_args()
    if not os.access(opts.exe, os.X_OK):
        sys.exit("no game program at %s (make build, or --exe)" % opts.exe)
    levels = list(level_range(opts.levels, len(gen.MAIN)))
    folder = scratch_assets(opts.exe, levels)
    os.environ["PLUMWICK_ASSETS_DIR"] = os.path.join(folder, "assets")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
            jobs = {pool.submit(play, opts.exe, "main", n, seed): (n, seed)
                    for n in levels for seed in range(1, opts.seeds + 1)}
            used = {n: [] for n in levels}
            stuck = {n: 0 for n in levels}
            for future in concurrent.futures.as_completed(jobs):
                n, _ = jobs[future]
                outcome, _, note = future.result()
                stuck[n] += outcome in ("stuck", "error")
                moves_left = int(note.rsplit("moves_left=", 1)[1]) if outcome == "win" else None
                used[n].append(None if moves_left is None else GENEROUS * gen.MAIN[n - 1].ramp_moves - moves_left)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    limits = {}
    print("%5s %6s %6s %8s %6s %6s" % ("level", "target", "ramp", "won/all", "limit", "stuck"))
    for n in levels:
        level = gen.MAIN[n - 1]
        wins = sorted(u for u in used[n] if u is not None)
        needed = int(target_rate(level) * len(used[n]) + 0.999)
        limit = wins[needed - 1] if 0 < needed <= len(wins) else GENEROUS * level.ramp_moves
        limits[n] = max(LESSON_FEWEST_MOVES if level.plan.is_lesson and n > main_worlds.FIRST_TEN_WORLDS else FEWEST_MOVES,
                        limit)
        print("%5d %5d%% %6d %4d/%-3d %6d %6d" % (n, int(100 * target_rate(level)), level.ramp_moves, len(wins),
                                                  len(used[n]), limits[n], stuck[n]))
    if not opts.report_only:
        write_limits(limits)
    return 0


if __name__ == "__main__":
    sys.exit(main())
