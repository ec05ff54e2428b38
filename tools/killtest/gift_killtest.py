#!/usr/bin/env python3
"""Gift kill test: gives the first world's present headless and kills the game with
SIGKILL right after its grant (at the log line of the grant, then a short random delay),
then checks the stored preferences and the next run: the present's goods are there
exactly once, and no present is due again once its grant was stored. A kill before the
grant frame's commit must leave neither the goods nor the "given" keys, and the next run
then gives the present once.

    python3 tools/killtest/gift_killtest.py --game build/release/plumwick --kills 20
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading

SET_UP = """set-pref ComicPlayed int 1
set-pref PolicyShown int 1
set-pref VersionDBStack int 10
set-pref FirstCoins int 1
set-pref coins int 100
wins main 25 1
"""
CHECK = """wait 12
find GiftsPresentation
pref coins
pref BlockPowerUp
pref LastCompletedLevel
"""
GRANT_LINE = "world present given at level 25"
COINS_BEFORE, COINS_AFTER = 100, 150


def stored(data_dir):
    """The present's preferences as the kill left them."""
    path = os.path.join(data_dir, "prefs.sqlite")
    values = {}
    db = sqlite3.connect(path, timeout=5)
    for key, value in db.execute("SELECT key, value FROM prefs WHERE key IN ('coins', 'BlockPowerUp', 'LastCompletedLevel')"):
        values[key] = int(value)
    db.close()
    return values


def run_script(game, data_dir, text, folder):
    path = os.path.join(folder, "script%d.txt" % random.randrange(1 << 30))
    with open(path, "w") as out:
        out.write(text)
    return subprocess.Popen([game, "--headless", "--seed", "3", "--data-dir", data_dir, "--script", path],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def kill_after_grant(game, data_dir, folder, delay, timeout):
    game_run = run_script(game, data_dir, SET_UP + "wait 60\n", folder)
    seen = threading.Event()

    def watch():
        for line in game_run.stderr:
            if GRANT_LINE in line:
                seen.set()
                return

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    granted = seen.wait(timeout)
    if granted:
        if delay > 0:
            threading.Event().wait(delay)
        game_run.send_signal(signal.SIGKILL)
    else:
        game_run.kill()
    game_run.communicate()
    return granted


def check_run(game, data_dir, folder, timeout):
    game_run = run_script(game, data_dir, CHECK, folder)
    out, err = game_run.communicate(timeout=timeout)
    return game_run.returncode, out, err


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=120.0)
    args = parser.parse_args()
    random.seed(args.seed)
    folder = tempfile.mkdtemp(prefix="plumwick-giftkill-")
    problems = []
    committed = uncommitted = 0
    for kill in range(args.kills):
        data_dir = os.path.join(folder, "data%d" % kill)
        os.makedirs(data_dir)
        # Half the kills at the grant's own log line, the rest a little later.
        delay = 0.0 if kill % 2 == 0 else random.uniform(0.0, 0.05)
        if not kill_after_grant(args.game, data_dir, folder, delay, args.timeout):
            problems.append("kill %d: the present was never granted" % kill)
            continue
        after_kill = stored(data_dir)
        given = after_kill.get("LastCompletedLevel", 0) == 25
        goods = (after_kill.get("coins"), after_kill.get("BlockPowerUp", 0))
        if given:
            committed += 1
            if goods != (COINS_AFTER, 1):
                problems.append("kill %d: the present is marked given but the goods read %s" % (kill, goods))
        else:
            uncommitted += 1
            if goods[1] != 0 or goods[0] not in (None, COINS_BEFORE):
                problems.append("kill %d: the goods %s are stored without the present's keys" % (kill, goods))
        code, out, err = check_run(args.game, data_dir, folder, args.timeout)
        if code != 0:
            problems.append("kill %d: the next run exited %d: %s" % (kill, code, err.strip()[-300:]))
            continue
        want = "pref coins = %d\npref BlockPowerUp = 1\npref LastCompletedLevel = 25\n" % COINS_AFTER
        if want not in out:
            problems.append("kill %d: the next run does not hold the goods once: %s" % (kill, out.strip()))
        shown_again = "find GiftsPresentation: active" in out
        if given and shown_again:
            problems.append("kill %d: a present given before is due again" % kill)
        if not given and not shown_again:
            problems.append("kill %d: a present lost by the kill was not given on the next run" % kill)
    print("giftkill: %d kills, %d after the grant's commit, %d before it, %d problems" %
          (args.kills, committed, uncommitted, len(problems)))
    for problem in problems:
        print("giftkill: FAIL " + problem)
    print("giftkill: %d passed, %d failed" % (1 if not problems else 0, 1 if problems else 0))
    if not problems:
        shutil.rmtree(folder, ignore_errors=True)
    else:
        print("giftkill: the runs are kept in " + folder)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
