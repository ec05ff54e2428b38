#!/usr/bin/env python3
"""Draws the start-up splash logos into assets/Sprites/Splash/ (PNG, RGBA).

The partner's and the studio's logos are made of simple shapes and block lettering, with
the HUD picture tool's shapes and PNG writer; nothing but the standard library is used.
Run it after changing a logo and commit the PNG files:

    python3 tools/splash_art/make_splash_pictures.py
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "Sprites", "Splash")

_spec = importlib.util.spec_from_file_location("hud_pictures", os.path.join(HERE, "..", "hud_art", "make_hud_pictures.py"))
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)

GLYPHS = dict(hud.FONT)
GLYPHS.update({
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
})


def block_text(text, cx, top, dot, grow=0.0):
    """Block lettering centred on cx: a point is inside when it falls in a set dot."""
    cell = 6
    columns = len(text) * cell - 1
    x0 = cx - columns * dot / 2

    def inside(x, y):
        col = int((x - x0 + grow) // dot)
        row = int((y - top + grow) // dot)
        for c in (col, col - 1) if grow > 0 else (col,):
            for r in (row, row - 1) if grow > 0 else (row,):
                if c < 0 or r < 0 or r >= 7:
                    continue
                letter, within = divmod(c, cell)
                if letter >= len(text) or within >= 5:
                    continue
                if GLYPHS[text[letter]][r][within] != "#":
                    continue
                # The dot at (c, r), grown on every side.
                dx, dy = x0 + c * dot, top + r * dot
                if dx - grow <= x <= dx + dot + grow and dy - grow <= y <= dy + dot + grow:
                    return True
        return False
    return inside


def partner_logo(w, h):
    ink = hud.rgba("#eaf6ff")
    return [
        (hud.box(10, 10, w - 10, h - 10, 36), hud.rgba("#0e3443", 0.55)),
        (hud.ring(w * 0.2, h * 0.5, 46, 60), hud.rgba("#4fd1c5")),
        (hud.circle(w * 0.2, h * 0.5, 30), hud.rgba("#f6c453")),
        (block_text("HALVO", w * 0.64, h * 0.5 - 38, 8, 0), ink),
        (block_text("GAMES", w * 0.64, h * 0.5 + 34, 4.5, 0), hud.rgba("#9fd8e8")),
    ]


def studio_logo(w, h):
    plum = hud.vertical_gradient(hud.rgba("#a970d8"), hud.rgba("#5a2a8c"), h * 0.5 - 58, h * 0.5 + 58)
    return [
        (hud.circle(w * 0.16, h * 0.52, 58), hud.OUTLINE),
        (hud.circle(w * 0.16, h * 0.52, 52), plum),
        (hud.circle(w * 0.16 - 18, h * 0.52 - 20, 14), (1, 1, 1, 0.3)),
        (hud.polygon([(w * 0.16, h * 0.52 - 56), (w * 0.16 + 40, h * 0.52 - 92), (w * 0.16 + 10, h * 0.52 - 50)]),
         hud.rgba("#4caf50")),
        (block_text("KORVANTA", w * 0.62, h * 0.5 - 19, 5.5, 2.5), hud.OUTLINE),
        (block_text("KORVANTA", w * 0.62, h * 0.5 - 19, 5.5, 0), hud.rgba("#6a35a0")),
    ]


def pictures():
    yield "partner_logo", 448, 224, partner_logo(448, 224)
    yield "studio_logo", 448, 224, studio_logo(448, 224)


def main(argv):
    hud.SAMPLES = 2
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, layers in pictures():
        hud.write_png(os.path.join(OUT, name + ".png"), width, height, hud.draw(width, height, layers))
        print("wrote", name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
