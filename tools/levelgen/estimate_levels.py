#!/usr/bin/env python3
"""Rough play-through of the level tables, to shape them before the game's own bot runs.

    python3 tools/levelgen/estimate_levels.py [main|se|dlc|endless] [SEEDS]

For each level it plays the generated tower SEEDS times (default 20) with two simple
players on a plain model of the board: groups of one colour that touch across the seam,
the spare row out of reach, columns that fall and refill with random pillows of the
level's colours. "greedy" always taps the largest group; "aware" taps the largest group of
a colour still needed when it is at least half as large. It ignores obstacles (their cells
count as random pillows), invaders and the goals other than colours, and leaves out
power-ups, the win show and everything else of the game, so the figures are a floor, not a
prediction; the autoplay bot playing the real game is the measure that counts.

Printed per level: both players' wins out of SEEDS, the greedy player's mean moves used
when it won, its median score from taps alone, and the provisional star thresholds.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_levels as gen  # noqa: E402

SCENE_COLOURS = 7


def best_group(cols, playable_rows, min_group, wanted):
    seen = set()
    best = None
    best_wanted = None
    for c in range(gen.COLUMNS):
        for r in range(playable_rows):
            if (r, c) in seen:
                continue
            colour = cols[c][r]
            stack = [(r, c)]
            seen.add((r, c))
            cells = []
            while stack:
                rr, cc = stack.pop()
                cells.append((rr, cc))
                for nr, nc in ((rr, (cc - 1) % gen.COLUMNS), (rr, (cc + 1) % gen.COLUMNS), (rr + 1, cc), (rr - 1, cc)):
                    if 0 <= nr < playable_rows and (nr, nc) not in seen and cols[nc][nr] == colour:
                        seen.add((nr, nc))
                        stack.append((nr, nc))
            if len(cells) < min_group:
                continue
            if best is None or len(cells) > len(best[1]):
                best = (colour, cells)
            if colour in wanted and (best_wanted is None or len(cells) > len(best_wanted[1])):
                best_wanted = (colour, cells)
    if best_wanted is not None and 2 * len(best_wanted[1]) >= len(best[1]):
        return best_wanted
    return best


def play(level, rows, seed, aware):
    """One play-through: (won, moves used, score, how it ended)."""
    rng = random.Random(seed)
    tower_rows = level.rows + 1
    # cols[c] runs bottom to top; the file lists the tower top row first.
    cols = [[0] * tower_rows for _ in range(gen.COLUMNS)]
    for i, line in enumerate(rows):
        for c, code in enumerate(line):
            plain = 0 < code < 9
            cols[c][tower_rows - 1 - i] = (code - 1) % SCENE_COLOURS if plain else rng.randrange(level.colours)
    goals = {colour - 1: count for colour, count in level.goals.items()}
    used = 0
    score = 0
    while used < level.moves:
        wanted = {k for k, v in goals.items() if v > 0} if aware else set()
        group = best_group(cols, level.rows, level.min_group, wanted)
        if group is None:
            return False, used, score, "stuck"
        colour, cells = group
        n = len(cells)
        score += int(n * 8.3 + (n - 1) * 24)
        if colour in goals:
            goals[colour] = max(0, goals[colour] - n)
        for c in {c for _, c in cells}:
            for r in sorted((r for r, cc in cells if cc == c), reverse=True):
                del cols[c][r]
            while len(cols[c]) < tower_rows:
                cols[c].append(rng.randrange(level.colours))
        used += 1
        if goals and all(v == 0 for v in goals.values()):
            return True, used, score, "win"
    return False, used, score, "moves"


def main():
    which = sys.argv[1] if len(sys.argv) > 1 else "main"
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    maps = {
        "main": [(str(n), lv, 1000 + n) for n, lv in enumerate(gen.MAIN, 1)],
        "se": [(str(n), lv, 2000 + n) for n, lv in enumerate(gen.SPECIAL_EVENT, 1)],
        "dlc": [(str(n), lv, 3000 + n) for n, lv in enumerate(gen.BONUS, 1)],
        "endless": [("10000" + suffix, lv, 4000 + i) for i, (suffix, lv) in enumerate(gen.ENDLESS)],
    }
    measured = gen.measured_thresholds()
    gen.build_files()  # lays the main levels' towers out and sets their goals
    for name, level, seed in maps[which]:
        rows = level.cells if level.cells is not None else gen.layout_rows(level, seed)
        greedy = [play(level, rows, s, False) for s in range(seeds)]
        aware = sum(1 for r in (play(level, rows, s, True) for s in range(seeds)) if r[0])
        wins = [r for r in greedy if r[0]]
        used = sum(r[1] for r in wins) / len(wins) if wins else 0.0
        scores = sorted(r[2] for r in greedy)
        stuck = sum(1 for r in greedy if r[3] == "stuck")
        goals = " ".join("c%d:%d" % kv for kv in level.goals.items()) or "-"
        print("%-7s %d colours, min %d, rows %2d, moves %2d, %-27s greedy %2d/%d aware %2d/%d used %4.1f "
              "score %5d stuck %d stars %s" % (name, level.colours, level.min_group, level.rows, level.moves, goals,
                                               len(wins), seeds, aware, seeds, used, scores[len(scores) // 2], stuck,
                                               "7000/14000/21000" if level.arcade else
                                               "%d/%d/%d" % gen.star_thresholds(
                                                   level, measured.get((which, int(name)) if name.isdigit() else None))))


if __name__ == "__main__":
    main()
