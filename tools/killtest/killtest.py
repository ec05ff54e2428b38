#!/usr/bin/env python3
"""Kill test: plays levels with --autoplay on one data folder and kills the game with
SIGKILL at random instants, then checks after every kill that each save file opens and
passes its integrity check, that no stored score or star count ever went down, that
nothing was moved aside as damaged, and (every few kills and at the end) that the next
run plays a level through.

    python3 tools/killtest/killtest.py --game build/release/plumwick --kills 200
"""
import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SAVE_FILES = ["drimsel.sqlite", "drimselse.sqlite", "drimseldlc.sqlite", "stackwin.sqlite",
              "quobble_db.sqlite", "prefs.sqlite"]
LEVEL_FILES = {"drimsel.sqlite": "main", "drimselse.sqlite": "se", "drimseldlc.sqlite": "dlc"}


def run_game(game, data_dir, level, seed, game_map, timeout):
    args = [game, "--autoplay", str(level), "--data-dir", data_dir, "--seed", str(seed), "--map", game_map,
            "--skip-ending"]
    return subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def check_files(data_dir, best, problems):
    """Integrity of every save file present, and no stored result below one seen before."""
    checked = 0
    for name in SAVE_FILES:
        path = os.path.join(data_dir, name)
        if not os.path.exists(path):
            continue
        checked += 1
        try:
            # Read-write, as the game opens it: a write cut by the kill leaves a hot journal
            # that the next opener rolls back.
            db = sqlite3.connect(path, timeout=5)
            verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
            if verdict != "ok":
                problems.append("%s fails its integrity check: %s" % (name, verdict))
            if name in LEVEL_FILES:
                for number, stars, score in db.execute("SELECT Number, Stars, Score FROM Level"):
                    key = (LEVEL_FILES[name], number)
                    old_stars, old_score = best.get(key, (0, 0))
                    if (score or 0) < old_score or (stars or 0) < old_stars:
                        problems.append("%s level %d went down: stars %d score %d, had stars %d score %d" %
                                        (name, number, stars or 0, score or 0, old_stars, old_score))
                    best[key] = (max(old_stars, stars or 0), max(old_score, score or 0))
            db.close()
        except sqlite3.Error as error:
            problems.append("%s cannot be read: %s" % (name, error))
    for entry in os.listdir(data_dir):
        if ".damaged-" in entry:
            problems.append("a file was moved aside as damaged: " + entry)
    return checked


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--levels", type=int, default=8, help="levels 1 to N of each map are played")
    parser.add_argument("--plays-on-every", type=int, default=25, help="a full run after every N kills")
    parser.add_argument("--timeout", type=float, default=300.0, help="seconds a full run may take")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="plumwick-killtest-")
    best = {}
    problems = []
    kills = tries = files_checked = full_runs = 0
    durations = []

    def full_run(level, game_map):
        started = time.monotonic()
        game = run_game(args.game, data_dir, level, rng.randrange(1, 1 << 30), game_map, args.timeout)
        try:
            out, _ = game.communicate(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            game.kill()
            game.communicate()
            problems.append("a full run of level %d (%s) did not end within %.0f s" % (level, game_map, args.timeout))
            return
        durations.append(time.monotonic() - started)
        # A run that plays on ends with a result (a win, a loss, or stuck with a reason).
        if game.returncode not in (0, 3) or "result: " not in out:
            problems.append("the run after the kills did not play on: level %d (%s) exit %d: %s" %
                            (level, game_map, game.returncode, out.strip()[-300:]))

    full_run(1, "main")
    full_runs += 1
    while kills < args.kills and not problems:
        game_map = rng.choice(["main", "main", "main", "se", "dlc"])
        level = rng.randint(1, args.levels if game_map != "se" else min(args.levels, 5))
        typical = sorted(durations)[len(durations) // 2] if durations else 2.0
        instant = rng.uniform(0.0, typical * 1.2)
        game = run_game(args.game, data_dir, level, rng.randrange(1, 1 << 30), game_map, args.timeout)
        time.sleep(instant)
        tries += 1
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
            kills += 1
        game.communicate()
        files_checked += check_files(data_dir, best, problems)
        if killed and kills % args.plays_on_every == 0:
            full_run(rng.randint(1, args.levels), "main")
            full_runs += 1
            files_checked += check_files(data_dir, best, problems)
    full_run(rng.randint(1, args.levels), "main")
    full_runs += 1
    files_checked += check_files(data_dir, best, problems)

    print("killtest: %d instants tried, %d kills, %d save-file checks, %d stored levels watched, %d full runs, "
          "%d problems" % (tries, kills, files_checked, len(best), full_runs, len(problems)))
    for problem in problems:
        print("killtest: FAIL " + problem)
    print("killtest: %d passed, %d failed" % (1 if not problems else 0, 1 if problems else 0))
    if not problems:
        subprocess.run(["rm", "-rf", data_dir], check=False)
    else:
        print("killtest: the data folder is kept in " + data_dir)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
