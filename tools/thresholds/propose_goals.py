#!/usr/bin/env python3
"""Proposes how much larger each main level's colour goals are, so its win rate meets its target.

    python3 tools/thresholds/propose_goals.py [--exe build/release/plumwick] [--levels 226-1150]
        [--trials 1.6,2.6] [--sample 5] [--seeds 8] [--jobs N] [--slope K] [--tolerance 0.1]
        [--report-only]

Most later levels are won within the fewest moves a level asks for (ten), so a lower move limit
cannot make them harder; larger colour goals can. A level's win rate p at goal factor f is taken
to follow
    logit(p) = logit(p0) - K * ln(f / f0)
from the rate p0 measured at its present factor f0 (tools/levelgen/win_rates.csv, which must be
of today's files). K comes from trials: every --sample'th level of the range is played --seeds
times with its factor multiplied by each --trials value (on a scratch copy of the program's
assets), and K is the slope that best predicts the rates seen; --slope K skips the trials.
Each level of the range then gets the factor at which the model meets its target (the targets of
propose_moves.py, never below 35 %), between 1 and the generator's largest factor; a level within
--tolerance of its target keeps its factor. Lessons and eased levels take no factor (the
generator ignores them). The factors go to tools/levelgen/goal_factors.csv (merged with the
levels not in the range); rerun propose_thresholds.py after it and look at the rates it measures.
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
from propose_moves import kept_win_rates, target_rate  # noqa: E402
from propose_thresholds import level_range, play  # noqa: E402

LOWEST_TARGET = 0.35  # aimed above the 25 % floor, so twenty seeds' scatter stays above it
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


def fit_slope(trials, base):
    """The slope whose predicted rates are nearest (least squares) to the trials' rates."""
    def error(slope):
        return sum((rate_at(base[n][0], base[n][1], trial, slope) - seen) ** 2 for (n, trial), seen in trials.items())
    return min(SLOPES, key=error)


def level_target(level):
    return max(LOWEST_TARGET, target_rate(level))


def proposed_factor(level, p0, runs, slope, tolerance):
    n = level.plan.number
    now = main_worlds.GOAL_FACTORS.get(n, 1.0)
    target = level_target(level)
    if abs(p0 - target) <= tolerance:
        return now
    wanted = now * math.exp((logit(p0, runs) - logit(target, runs)) / slope)
    return round(min(main_worlds.MAX_GOAL_FACTOR, max(1.0, wanted)), 2)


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
    parser.add_argument("--trials", default="1.6,2.6")
    parser.add_argument("--sample", type=int, default=5)
    parser.add_argument("--seeds", type=int, default=8)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--slope", type=float, default=None)
    parser.add_argument("--tolerance", type=float, default=0.1)
    parser.add_argument("--report-only", action="store_true")
    opts = parser.parse_args()
    if opts.sample < 1 or opts.seeds < 1 or (opts.slope is not None and not opts.slope > 0):
        sys.exit("--sample, --seeds and --slope must be above 0")
    gen.build_files()  # lays every level out, so its plan and goals are today's
    counts = {}
    for line in open(os.path.join(ROOT, "tools", "levelgen", "win_rates.csv")):
        fields = line.strip().split(",")
        if len(fields) == 5 and fields[0] == "main" and fields[2].isdigit():
            counts[int(fields[1])] = int(fields[2])
    rates = kept_win_rates()
    levels = [n for n in level_range(opts.levels, len(gen.MAIN)) if n in rates and takes_factor(gen.MAIN[n - 1])]
    base = {n: (rates[n], counts[n]) for n in levels}
    slope = opts.slope
    if slope is None:
        if not os.access(opts.exe, os.X_OK):
            sys.exit("no game program at %s (make build, or --exe)" % opts.exe)
        trials = [float(v) for v in opts.trials.split(",")]
        if not trials or not all(0 < t <= main_worlds.MAX_GOAL_FACTOR for t in trials):
            sys.exit("--trials: factors above 0 and at most %g" % main_worlds.MAX_GOAL_FACTOR)
        sample = levels[::opts.sample]
        seen = trial_rates(opts, sample, trials)
        slope = fit_slope(seen, base)
        for trial in trials:
            mean = sum(seen[(n, trial)] for n in sample) / max(1, len(sample))
            model = sum(rate_at(base[n][0], base[n][1], trial, slope) for n in sample) / max(1, len(sample))
            print("trial %4.2f: %d levels won %3.0f %% (model %3.0f %%)" % (trial, len(sample), 100 * mean, 100 * model))
    print("slope K = %.2f" % slope)
    factors = {}
    print("%5s %6s %6s %7s %7s" % ("level", "target", "rate", "factor", "new"))
    for n in levels:
        level = gen.MAIN[n - 1]
        factors[n] = proposed_factor(level, base[n][0], base[n][1], slope, opts.tolerance)
        print("%5d %5d%% %5d%% %7.2f %7.2f" % (n, 100 * level_target(level), 100 * base[n][0],
                                               main_worlds.GOAL_FACTORS.get(n, 1.0), factors[n]))
    if not opts.report_only:
        write_factors(factors)
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "levelgen", "generate_levels.py")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
