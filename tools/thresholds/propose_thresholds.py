#!/usr/bin/env python3
"""Has the autoplay bot play every shipped level over many seeds and proposes star lines.

    python3 tools/thresholds/propose_thresholds.py [--exe build/release/plumwick]
        [--seeds 20] [--jobs N] [--maps main,se,dlc] [--levels 1-10] [--report-only]
        [--results FILE]

Each level is played with `plumwick --autoplay LEVEL --map MAP --seed K` (K = 1..seeds) in
parallel processes, on a fresh data folder each time, as by a player who reached the level
(on the main map that is the level's alternate layout where it has one: the player's first
start). From the scores of the runs it proposes
  one star   the lowest winning score, rounded down (every win earns a star)
  two stars  the median winning score
  three      the 90th percentile of the winning scores
rounded to multiples of 50 and kept rising by at least 50 (all runs' scores when the bot won
none). It prints the win rate and the lines per level, writes them to
tools/levelgen/star_thresholds.csv (merged with the lines of levels not played) and reruns
tools/levelgen/generate_levels.py so the star files follow. --report-only writes nothing.
A run that ends stuck, or that cannot start, is reported and counted as no win.

Every run's result is kept in the results file (default tools/thresholds/runs.csv, not
committed: "map,level,seed,digest,outcome,score,note" a line) and reused while the level's
files are unchanged (the digest is of the files the run can play), so the map can be played
in chunks (--levels) and a rerun plays only what changed. The per-level win rates and
stuck counts of every level in the results go to tools/levelgen/win_rates.csv (levels without
results keep their lines there).
"""

import argparse
import concurrent.futures
import hashlib
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levelgen"))
import generate_levels as gen  # noqa: E402

RESULT = re.compile(r"^result: (win|lose|stuck) level=(\d+)(?: score=(\d+) stars=(\d) moves_left=(-?\d+))?")
MAPS = {"main": len(gen.MAIN), "se": len(gen.SPECIAL_EVENT), "dlc": len(gen.BONUS)}
TIMEOUT_SECONDS = 600
RESULTS_FILE = os.path.join(ROOT, "tools", "thresholds", "runs.csv")
WIN_RATES_FILE = os.path.join(ROOT, "tools", "levelgen", "win_rates.csv")
PREFIX = {"main": "td1 - ", "se": "tdse1 - ", "dlc": "tddlc1 - "}


def level_digest(files, map_name, level):
    """A digest of the files a run of the level can play (its alternate layout too)."""
    h = hashlib.sha1()
    for suffix in ("", "b"):
        h.update(files.get("%s%d%s.csv" % (PREFIX[map_name], level, suffix), "").encode())
    return h.hexdigest()[:12]


def read_results(path):
    """(map, level, seed) -> (digest, outcome, score, note) of the runs kept so far."""
    kept = {}
    if not os.path.exists(path):
        return kept
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split(",", 6)
            if len(fields) != 7 or not fields[1].isdigit():
                continue
            kept[(fields[0], int(fields[1]), int(fields[2]))] = (fields[3], fields[4], int(fields[5]), fields[6])
    return kept


def committed_win_rates():
    """(map, level) -> [runs, wins, stuck] of the committed file; empty when there is none."""
    table = {}
    if not os.path.exists(WIN_RATES_FILE):
        return table
    with open(WIN_RATES_FILE) as f:
        for line in f:
            fields = line.strip().split(",")
            if len(fields) == 5 and fields[0] in MAPS and all(v.isdigit() for v in fields[1:]):
                table[(fields[0], int(fields[1]))] = [int(v) for v in fields[2:]]
    return table


def write_win_rates(kept, files):
    """Per level: runs, wins and stuck runs of the kept results that match today's files; a
    level with none of those keeps its committed line, so a chunk played on a fresh checkout
    (no results file) leaves the other levels' rates as they were."""
    measured = {}
    for (map_name, level, _), (digest, outcome, _, _) in kept.items():
        if digest != level_digest(files, map_name, level):
            continue
        row = measured.setdefault((map_name, level), [0, 0, 0])
        row[0] += 1
        row[1] += outcome == "win"
        row[2] += outcome in ("stuck", "error")
    table = committed_win_rates()
    table.update(measured)
    order = {"main": 0, "se": 1, "dlc": 2}
    with open(WIN_RATES_FILE, "w", newline="\n") as f:
        f.write("# Autoplay runs of tools/thresholds/propose_thresholds.py: map,level,runs,wins,stuck\n")
        for (map_name, level), (runs, wins, stuck) in sorted(table.items(), key=lambda i: (order[i[0][0]], i[0][1])):
            f.write("%s,%d,%d,%d,%d\n" % (map_name, level, runs, wins, stuck))


def play(exe, map_name, level, seed):
    """One autoplay run: (outcome, score) with outcome win, lose, stuck or error."""
    args = [exe, "--autoplay", str(level), "--map", map_name, "--seed", str(seed)]
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return "error", 0, "timed out"
    for line in done.stdout.splitlines():
        m = RESULT.match(line)
        if m:
            return m.group(1), int(m.group(3) or 0), line
    return "error", 0, (done.stderr.strip().splitlines() or ["exit %d" % done.returncode])[-1]


def percentile(values, share):
    ordered = sorted(values)
    if not ordered:
        return 0
    k = share * (len(ordered) - 1)
    low = int(k)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (k - low)


def propose(wins, everything):
    scores = wins if wins else everything
    # Rounded down, so the bot's poorest win still shows its star.
    one = max(50, int(min(scores) // 50) * 50) if scores else 50
    two = max(one + 50, gen.round50(percentile(scores, 0.5)))
    three = max(two + 50, gen.round50(percentile(scores, 0.9)))
    return one, two, three


def level_range(text, count):
    """Levels of "1-10", "7", or such items joined by commas; every level when empty."""
    if not text:
        return range(1, count + 1)
    levels = []
    for item in text.split(","):
        first, _, last = item.partition("-")
        levels.extend(range(int(first), min(int(last or first), count) + 1))
    return sorted(set(levels))


def write_thresholds(lines):
    table = gen.measured_thresholds()
    table.update(lines)
    order = {"main": 0, "se": 1, "dlc": 2}
    with open(gen.THRESHOLD_FILE, "w", newline="\n") as f:
        f.write("# Star thresholds measured by tools/thresholds/propose_thresholds.py: map,level,one,two,three\n")
        for (map_name, level), (one, two, three) in sorted(table.items(), key=lambda i: (order[i[0][0]], i[0][1])):
            f.write("%s,%d,%d,%d,%d\n" % (map_name, level, one, two, three))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "plumwick"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--maps", default="main,se,dlc")
    parser.add_argument("--levels", default="", help="a range such as 1-10, or ranges and levels joined by "
                                                     "commas (default: every level)")
    parser.add_argument("--report-only", action="store_true")
    parser.add_argument("--results", default=RESULTS_FILE)
    opts = parser.parse_args()
    if not os.access(opts.exe, os.X_OK):
        sys.exit("no game program at %s (make build, or --exe)" % opts.exe)

    files = gen.build_files()
    kept = read_results(opts.results)
    jobs = {}
    runs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool, open(opts.results, "a") as out:
        for map_name in opts.maps.split(","):
            for level in level_range(opts.levels, MAPS[map_name]):
                digest = level_digest(files, map_name, level)
                for seed in range(1, opts.seeds + 1):
                    old = kept.get((map_name, level, seed))
                    if old and old[0] == digest:
                        runs.setdefault((map_name, level), []).append((seed,) + old[1:])
                        continue
                    jobs[pool.submit(play, opts.exe, map_name, level, seed)] = (map_name, level, seed, digest)
        for future in concurrent.futures.as_completed(jobs):
            map_name, level, seed, digest = jobs[future]
            outcome, score, note = future.result()
            runs.setdefault((map_name, level), []).append((seed, outcome, score, note))
            kept[(map_name, level, seed)] = (digest, outcome, score, note)
            out.write("%s,%d,%d,%s,%s,%d,%s\n" % (map_name, level, seed, digest, outcome, score, note.replace("\n", " ")))
            out.flush()
    if not opts.report_only:
        write_win_rates(kept, files)

    proposed = {}
    failed = False
    print("%-5s %5s %9s %8s %8s  %s" % ("map", "level", "win rate", "median", "stuck", "proposed stars"))
    for key in sorted(runs, key=lambda k: (list(MAPS).index(k[0]), k[1])):
        results = runs[key]
        wins = [score for _, outcome, score, _ in results if outcome == "win"]
        everything = [score for _, outcome, score, _ in results if outcome in ("win", "lose")]
        bad = [(seed, note) for seed, outcome, _, note in results if outcome in ("stuck", "error")]
        proposed[key] = propose(wins, everything)
        print("%-5s %5d %4d/%-4d %8d %8d  %d,%d,%d" % (key[0], key[1], len(wins), len(results),
                                                     int(percentile(wins, 0.5)), len(bad), *proposed[key]))
        for seed, note in bad:
            failed = True
            print("      seed %d: %s" % (seed, note))
    if opts.report_only:
        return 1 if failed else 0
    write_thresholds(proposed)
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "levelgen", "generate_levels.py")], check=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
