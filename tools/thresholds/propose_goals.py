#!/usr/bin/env python3
"""Proposes how much larger each main level's colour goals are, so its win rate meets its target.

    python3 tools/thresholds/propose_goals.py [--exe build/release/plumwick] [--levels 226-1150]
        [--trials 1.8,3] [--sample 10] [--seeds 6] [--jobs N] [--slopes K,KTOP] [--tolerance 0.05]
        [--previous RATES FACTORS] [--report-only]

Most later levels are won within the fewest moves a level asks for (ten), so a lower move limit
cannot make them harder; larger colour goals can. A level's win rate p at goal factor f is taken
to follow
    logit(p) = logit(p0) - K * ln(f / f0)
from the rate p0 measured at its present factor f0 (tools/levelgen/win_rates.csv, which must be
of today's files). K comes from trials: every --sample'th level of the range is played --seeds
times with its factor multiplied by each --trials value (on a scratch copy of the program's
assets), and K is the slope that best predicts the rates seen on the sampled levels above their
target. Levels won nearly always (95 % or more) get a slope of their own, KTOP: their measured
rate says only that the goals are well within reach, not how far (in the trials of levels 201 to
1,150 the bot's rate fell from 99 % to 62 % and 24 % at 1.8 and 3 times the goals, against 80 %,
55 % and 28 % on levels it won four times in five). --slopes K,KTOP skips the trials.
Each level of the range then gets the factor at which the model meets its target (the targets of
propose_moves.py to world 10, then falling to 50 % in world 46, 10 points less on a hard level,
never below 35 %), between 1 and the generator's largest factor; a level within
--tolerance of its target keeps its factor. Lessons and eased levels take no factor (the
generator ignores them). The factors go to tools/levelgen/goal_factors.csv (merged with the
levels not in the range); rerun propose_thresholds.py after it and look at the rates it measures.

The bot's rate does not fall evenly as goals grow: on many levels it hardly moves until the goal
passes what the level's power-ups and refills can bring in its moves, then drops to nothing. So
after a measured pass, --previous names the win rates and factor table of the pass before (such
as `git show HEAD~1:tools/levelgen/win_rates.csv`): a level measured at two factors takes the
step between them, a secant in (log factor, logit rate) kept to the middle half of a bracket
round its target; a level whose rate hardly moved grows its factor by GROWTH; one below its
target at both goes back to the smaller factor.
"""

import argparse
import concurrent.futures
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levelgen"))
sys.path.insert(0, os.path.join(ROOT, "tools", "thresholds"))
import generate_levels as gen  # noqa: E402
import main_worlds  # noqa: E402
from propose_moves import FIRST_WORLDS, kept_win_rates, target_rate  # noqa: E402
from propose_thresholds import level_range, play  # noqa: E402

LOWEST_TARGET = 0.35  # aimed above the 25 % floor, so twenty seeds' scatter stays above it
# The last world's target. Above the move tool's (42 %): the levels already below their target
# keep their goals, so a world's average comes out below its levels' targets.
LAST_WORLD_RATE = 0.5
TOP_RATE = 0.95
GROWTH = 1.6  # a level whose rate did not move at a larger factor tries this much more
UNMOVED = 0.1  # a change of rate below this is taken as none  # levels won at least this often take the slope of their own
SLOPES = [k / 20 for k in range(2, 161)]  # the slopes the fit tries: 0.1 to 8


def logit(p, runs):
    # Kept half a run from 0 and 1, so a level always won still has a finite logit.
    edge = 0.5 / max(1, runs)
    p = min(1 - edge, max(edge, p))
    return math.log(p / (1 - p))


def rate_at(p0, runs, factor_ratio, slope):
    if factor_ratio <= 0:
        return p0
    x = logit(p0, runs) - slope * math.log(factor_ratio)
    return 1 / (1 + math.exp(-x))


def takes_factor(level):
    plan = level.plan
    return not plan.is_lesson and not main_worlds.eased(plan)


def trial_rates(opts, levels, trials):
    """(level, trial) -> share of runs won with the level's factor times the trial."""
    folder = tempfile.mkdtemp(prefix="plumwick-goals-")
    kept = dict(main_worlds.GOAL_FACTORS)
    rates = {}
    try:
        assets = os.path.join(folder, "assets")
        shutil.copytree(os.path.join(os.path.dirname(opts.exe), "assets"), assets)
        os.environ["PLUMWICK_ASSETS_DIR"] = assets
        for trial in trials:
            main_worlds.GOAL_FACTORS.clear()
            main_worlds.GOAL_FACTORS.update({n: min(main_worlds.MAX_GOAL_FACTOR, kept.get(n, 1.0) * trial)
                                             for n in levels})
            for name, text in gen.build_files().items():
                with open(os.path.join(assets, "TowerTemplates", name), "w", newline="\n") as f:
                    f.write(text)
            with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
                jobs = {pool.submit(play, opts.exe, "main", n, seed): n
                        for n in levels for seed in range(1, opts.seeds + 1)}
                wins = {n: 0 for n in levels}
                for future in concurrent.futures.as_completed(jobs):
                    wins[jobs[future]] += future.result()[0] == "win"
            for n in levels:
                rates[(n, trial)] = wins[n] / opts.seeds
                print("trial %4.2f level %5d: %d/%d" % (trial, n, wins[n], opts.seeds))
    finally:
        main_worlds.GOAL_FACTORS.clear()
        main_worlds.GOAL_FACTORS.update(kept)
        gen.build_files()
        shutil.rmtree(folder, ignore_errors=True)
    return rates


def is_top(p0):
    return p0 >= TOP_RATE


def fit_slope(trials, base):
    """The slope whose predicted rates are nearest (least squares) to the trials' rates."""
    def error(slope):
        return sum((rate_at(base[n][0], base[n][1], trial, slope) - seen) ** 2 for (n, trial), seen in trials.items())
    return min(SLOPES, key=error)


def level_target(level):
    """The move tool's target up to world 10, then falling evenly to LAST_WORLD_RATE; 10 points
    less on a level the map marks as hard."""
    world = level.plan.world_index
    if world < FIRST_WORLDS:
        return max(LOWEST_TARGET, target_rate(level))
    first = 0.95 - 0.035 * (FIRST_WORLDS - 1)
    rate = first - (first - LAST_WORLD_RATE) * (world - FIRST_WORLDS + 1) / (len(main_worlds.WORLDS) - FIRST_WORLDS)
    return max(LOWEST_TARGET, rate - (0.1 if level.hard else 0.0))


def proposed_factor(level, p0, runs, slopes, tolerance):
    n = level.plan.number
    now = main_worlds.GOAL_FACTORS.get(n, 1.0)
    target = level_target(level)
    if abs(p0 - target) <= tolerance:
        return now
    slope = slopes[1] if is_top(p0) else slopes[0]
    wanted = now * math.exp((logit(p0, runs) - logit(target, runs)) / slope)
    return round(min(main_worlds.MAX_GOAL_FACTOR, max(1.0, wanted)), 2)


def stepped_factor(level, before, now, tolerance):
    """The next factor of a level measured at two: before and now are (factor, rate, runs)."""
    (f0, p0, r0), (f1, p1, r1) = before, now
    target = level_target(level)
    if abs(p1 - target) <= tolerance:
        return f1
    x0, x1 = math.log(f0), math.log(f1)
    y0, y1, yt = logit(p0, r0), logit(p1, r1), logit(target, r1)
    if p1 > target:
        if abs(p1 - p0) < UNMOVED or p0 < p1 or f1 <= f0:
            return round(min(main_worlds.MAX_GOAL_FACTOR, f1 * GROWTH), 2)
        x = x1 + (x1 - x0) * (y1 - yt) / (y0 - y1)
        return round(min(main_worlds.MAX_GOAL_FACTOR, f1 * GROWTH, math.exp(x)), 2)
    if p0 < target:
        return round(max(1.0, min(f0, f1)), 2)
    # Bracketed: the rate crossed the target between the two factors.
    share = (y0 - yt) / (y0 - y1) if y0 != y1 else 0.5
    share = min(0.75, max(0.25, share))
    return round(max(1.0, math.exp(x0 + (x1 - x0) * share)), 2)


def read_previous(rates_path, factors_path):
    """level -> (factor, rate, runs) of the pass before."""
    factors = main_worlds.measured_goal_factors(factors_path)
    table = {}
    with open(rates_path) as f:
        for line in f:
            fields = line.strip().split(",")
            if len(fields) == 5 and fields[0] == "main" and fields[2].isdigit() and int(fields[2]) > 0:
                n = int(fields[1])
                table[n] = (factors.get(n, 1.0), int(fields[3]) / int(fields[2]), int(fields[2]))
    return table


def write_factors(factors):
    table = dict(main_worlds.GOAL_FACTORS)
    table.update(factors)
    with open(main_worlds.GOAL_FACTORS_FILE, "w", newline="\n") as f:
        f.write("# Colour-goal factors proposed by tools/thresholds/propose_goals.py: level,factor\n")
        for n in sorted(table):
            if table[n] != 1.0:
                f.write("%d,%g\n" % (n, table[n]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "plumwick"))
    parser.add_argument("--levels", default="226-%d" % len(gen.MAIN))
    parser.add_argument("--trials", default="1.8,3")
    parser.add_argument("--sample", type=int, default=10)
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--slopes", default=None, help="K,KTOP: the slopes, instead of trials")
    parser.add_argument("--tolerance", type=float, default=0.05)
    parser.add_argument("--previous", nargs=2, metavar=("RATES", "FACTORS"), default=None,
                        help="the win rates and factors of the pass before: step between the two")
    parser.add_argument("--report-only", action="store_true")
    opts = parser.parse_args()
    if opts.previous and opts.slopes is None:
        opts.slopes = "1.6,4.6"  # only levels measured once use the model
    slopes = None
    if opts.slopes is not None:
        try:
            slopes = tuple(float(v) for v in opts.slopes.split(","))
        except ValueError:
            slopes = ()
        if len(slopes) != 2 or not all(0 < k < 100 for k in slopes):
            sys.exit("--slopes: two slopes K,KTOP above 0, such as 1.6,4.6")
    if opts.sample < 1 or opts.seeds < 1:
        sys.exit("--sample and --seeds must be above 0")
    gen.build_files()  # lays every level out, so its plan and goals are today's
    previous = read_previous(*opts.previous) if opts.previous else {}
    counts = {}
    for line in open(os.path.join(ROOT, "tools", "levelgen", "win_rates.csv")):
        fields = line.strip().split(",")
        if len(fields) == 5 and fields[0] == "main" and fields[2].isdigit():
            counts[int(fields[1])] = int(fields[2])
    rates = kept_win_rates()
    levels = [n for n in level_range(opts.levels, len(gen.MAIN)) if n in rates and takes_factor(gen.MAIN[n - 1])]
    base = {n: (rates[n], counts[n]) for n in levels}
    if slopes is None:
        if not os.access(opts.exe, os.X_OK):
            sys.exit("no game program at %s (make build, or --exe)" % opts.exe)
        trials = [float(v) for v in opts.trials.split(",")]
        if not trials or not all(0 < t <= main_worlds.MAX_GOAL_FACTOR for t in trials):
            sys.exit("--trials: factors above 0 and at most %g" % main_worlds.MAX_GOAL_FACTOR)
        sample = levels[::opts.sample]
        seen = trial_rates(opts, sample, trials)
        # Only levels above their target take a factor, so only they say how steep it is.
        above = {(n, t): p for (n, t), p in seen.items()
                 if base[n][0] > level_target(gen.MAIN[n - 1]) + opts.tolerance}
        groups = ({k: p for k, p in above.items() if not is_top(base[k[0]][0])},
                  {k: p for k, p in above.items() if is_top(base[k[0]][0])})
        if not all(groups):
            sys.exit("the sample holds no level above its target of one kind or the other: a larger sample "
                     "(a smaller --sample), or --slopes")
        slopes = tuple(fit_slope(group, base) for group in groups)

        def model(n, trial):
            return rate_at(base[n][0], base[n][1], trial, slopes[1] if is_top(base[n][0]) else slopes[0])
        for trial in trials:
            ns = [n for n, t in above if t == trial]
            mean = sum(seen[(n, trial)] for n in ns) / max(1, len(ns))
            predicted = sum(model(n, trial) for n in ns) / max(1, len(ns))
            print("trial %4.2f: %d levels above target won %3.0f %% (model %3.0f %%)"
                  % (trial, len(ns), 100 * mean, 100 * predicted))
    print("slopes K = %.2f, KTOP = %.2f" % slopes)
    factors = {}
    print("%5s %6s %6s %7s %7s" % ("level", "target", "rate", "factor", "new"))
    for n in levels:
        level = gen.MAIN[n - 1]
        now = main_worlds.GOAL_FACTORS.get(n, 1.0)
        before = previous.get(n)
        if before and before[0] != now:
            factors[n] = stepped_factor(level, before, (now,) + base[n], opts.tolerance)
        else:
            factors[n] = proposed_factor(level, base[n][0], base[n][1], slopes, opts.tolerance)
        print("%5d %5d%% %5d%% %7.2f %7.2f" % (n, 100 * level_target(level), 100 * base[n][0],
                                               main_worlds.GOAL_FACTORS.get(n, 1.0), factors[n]))
    if not opts.report_only:
        write_factors(factors)
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "levelgen", "generate_levels.py")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
