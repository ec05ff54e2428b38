#!/usr/bin/env python3
"""Draws the goal slots' pictures into assets/GUI_Hints/ (PNG, RGBA, 64 x 64), plus the
slot's tick and the win's main character into assets/Sprites/HUD/.

A colour goal shows a pillow in the colour the tower draws for that colour index
(src/board/level_tower_builder.cpp); every other goal kind a simple symbol. Uses the
shapes of make_hud_pictures.py and nothing but the standard library:

    python3 tools/hud_art/make_goal_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hud_pictures import (OUTLINE, WHITE, box, circle, draw, minus, polygon, rgba, ring,  # noqa: E402
                               segment, star, union, vertical_gradient, write_png)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
GOALS = os.path.join(ROOT, "GUI_Hints")
HUD = os.path.join(ROOT, "Sprites", "HUD")
S = 64

# The tower's pillow colours by colour index, and the picture each colour goal uses.
PILLOWS = [(0.86, 0.22, 0.25), (0.22, 0.45, 0.88), (0.30, 0.74, 0.32), (0.97, 0.82, 0.22),
           (0.62, 0.34, 0.80), (0.98, 0.55, 0.18), (0.96, 0.52, 0.74)]
COLOUR_PICTURES = ["UI_gameblock_04", "UI_gameblock_06", "UI_gameblock_02", "UI_gameblock_03",
                   "UI_gameblock_05", "UI_gameblock_01", "UI_gameblock_07"]


def shade(rgb, f, alpha=1.0):
    return (min(rgb[0] * f, 1.0), min(rgb[1] * f, 1.0), min(rgb[2] * f, 1.0), alpha)


def pillow(rgb):
    return [
        (box(5, 9, 59, 59, 14), OUTLINE),
        (box(9, 12, 55, 55, 11), vertical_gradient(shade(rgb, 1.25), shade(rgb, 0.8), 12, 55)),
        (box(15, 16, 49, 26, 5), (1, 1, 1, 0.35)),
    ]


def badge(top, bottom, layers):
    """A symbol on a round coloured badge."""
    return [
        (circle(32, 32, 30), OUTLINE),
        (circle(32, 32, 27), vertical_gradient(rgba(top), rgba(bottom), 5, 59)),
    ] + layers


def symbols():
    yield "UI_minion_01", badge("#9be27a", "#3f9d2f", [
        (circle(32, 24, 10), WHITE), (box(20, 34, 44, 52, 8), WHITE),
        (circle(28, 23, 2.5), OUTLINE), (circle(36, 23, 2.5), OUTLINE)])
    yield "UI_sun_01", badge("#9fd8ff", "#3a8ee0", [
        (star(32, 32, 22, 14, 12), rgba("#ffd23f")), (circle(32, 32, 11), rgba("#ffb020"))])
    yield "UI_metalbox_01", [(box(8, 12, 56, 56, 5), OUTLINE),
                             (box(11, 15, 53, 53, 3), vertical_gradient(rgba("#d8dee8"), rgba("#7d8898"), 15, 53)),
                             (box(26, 28, 38, 40, 2), rgba("#ffcf4a"))]
    yield "UI_ball_01", [(circle(32, 32, 27), OUTLINE), (circle(32, 32, 24), rgba("#ff6f3c")),
                         (ring(32, 32, 10, 14), WHITE), (circle(24, 22, 5), (1, 1, 1, 0.45))]
    yield "UI_relleno_01", [(box(8, 8, 56, 56, 8), rgba("#2a6fa8")),
                            (box(11, 11, 53, 53, 6), vertical_gradient(rgba("#e8fbff"), rgba("#8fd8f5"), 11, 53)),
                            (polygon([(16, 18), (30, 14), (20, 30)]), (1, 1, 1, 0.8))]
    yield "UI_rope_01", [(circle(32, 32, 26), OUTLINE), (circle(32, 32, 23), rgba("#e0559a")),
                         (ring(32, 32, 8, 11), (1, 1, 1, 0.7)), (ring(32, 32, 15, 18), (1, 1, 1, 0.7))]
    yield "UI_alfiletero_01", [(circle(32, 38, 22), OUTLINE), (circle(32, 38, 19), rgba("#d8342a")),
                               (segment(22, 30, 16, 10, 3), WHITE), (segment(32, 28, 32, 6, 3), WHITE),
                               (segment(42, 30, 48, 10, 3), WHITE), (circle(16, 10, 4), rgba("#ffd23f")),
                               (circle(32, 6, 4), rgba("#3fa9ff")), (circle(48, 10, 4), rgba("#4cd964"))]
    yield "UI_seguro_01", [(box(8, 8, 56, 56, 4), OUTLINE),
                           (union(*[box(13 + 10 * k, 10, 17 + 10 * k, 54) for k in range(4)]), rgba("#b8c2d0")),
                           (box(10, 28, 54, 34), rgba("#8a95a6"))]
    bomb = [(circle(30, 36, 21), OUTLINE), (circle(30, 36, 18), rgba("#3b3f55")),
            (circle(23, 29, 5), (1, 1, 1, 0.4)), (segment(42, 20, 50, 10, 4), rgba("#a07040")),
            (star(52, 8, 7, 3, 6), rgba("#ffb020"))]
    yield "UI_bomba_01", bomb
    yield "UI_flechas_01", badge("#ffe27a", "#f0a020", [
        (union(segment(12, 32, 52, 32, 6), polygon([(6, 32), (18, 22), (18, 42)]),
               polygon([(58, 32), (46, 22), (46, 42)])), WHITE)])
    yield "UI_quinque_01", [(polygon([(22, 56), (42, 56), (48, 40), (16, 40)]), rgba("#c07a0a")),
                            (box(26, 22, 38, 42, 4), (0.8, 0.95, 1.0, 0.8)),
                            (polygon([(32, 8), (38, 22), (32, 30), (26, 22)]), rgba("#ff8c1a"))]
    yield "UI_fuegos_01", [(star(32, 32, 28, 10, 8), rgba("#ff5a5a")), (star(32, 32, 18, 7, 8), rgba("#ffd23f")),
                           (circle(32, 32, 5), WHITE)]
    yield "UI_relogbomba_01", bomb[:3] + [(ring(30, 36, 9, 11), WHITE), (segment(30, 36, 30, 28, 2.5), WHITE),
                                          (segment(30, 36, 36, 38, 2.5), WHITE)] + bomb[3:]
    yield "UI_gema_01", [(polygon([(32, 6), (56, 24), (32, 58), (8, 24)]), OUTLINE),
                         (polygon([(32, 10), (52, 24), (32, 53), (12, 24)]), rgba("#40d0c0")),
                         (polygon([(32, 10), (52, 24), (32, 24)]), (1, 1, 1, 0.35))]
    yield "UI_randBlock", [(box(8, 8, 56, 56, 10), OUTLINE), (box(11, 11, 53, 53, 8), rgba("#a070e0")),
                           (circle(22, 22, 5), WHITE), (circle(42, 42, 5), WHITE), (circle(32, 32, 5), WHITE)]
    yield "UI_randObject", [(circle(32, 32, 27), OUTLINE), (circle(32, 32, 24), rgba("#a070e0")),
                            (circle(22, 32, 4.5), WHITE), (circle(32, 32, 4.5), WHITE), (circle(42, 32, 4.5), WHITE)]
    yield "UI_maquinaCocer", [(box(6, 40, 58, 54, 3), OUTLINE), (box(10, 12, 24, 42, 3), rgba("#e05a5a")),
                              (box(10, 12, 50, 24, 5), rgba("#e05a5a")), (box(44, 12, 50, 38), rgba("#8a95a6")),
                              (box(9, 43, 55, 51, 2), rgba("#f2c0a0"))]
    yield "UI_BolasBillar", [(circle(32, 32, 27), OUTLINE), (circle(32, 32, 24), rgba("#20242f")),
                             (circle(32, 28, 11), WHITE), (ring(32, 24, 2.5, 4.5), OUTLINE),
                             (ring(32, 32, 3, 5), OUTLINE)]
    yield "UI_jaula", [(ring(32, 20, 16, 20, 0, 180), rgba("#c8a040")), (box(10, 20, 54, 56, 3), rgba("#5a4a2a")),
                       (union(*[box(13 + 9 * k, 20, 17 + 9 * k, 54) for k in range(5)]), rgba("#e8c860"))]
    yield "UI_RelojArena", [(box(14, 6, 50, 12, 2), rgba("#a07040")), (box(14, 52, 50, 58, 2), rgba("#a07040")),
                            (polygon([(18, 12), (46, 12), (34, 32), (46, 52), (18, 52), (30, 32)]),
                             (0.8, 0.95, 1.0, 0.9)),
                            (polygon([(22, 52), (42, 52), (32, 40)]), rgba("#f0c040")),
                            (polygon([(24, 16), (40, 16), (32, 26)]), rgba("#f0c040"))]
    yield "UI_Secuencia", [(box(4, 20, 60, 44, 10), OUTLINE), (circle(16, 32, 7), rgba("#ff5a5a")),
                           (circle(32, 32, 7), rgba("#ffd23f")), (circle(48, 32, 7), rgba("#4cd964"))]
    yield "UI_Iman", [(ring(32, 30, 10, 22, -180, 0), rgba("#e0343a")), (box(10, 8, 22, 30), rgba("#e0343a")),
                      (box(42, 8, 54, 30), rgba("#e0343a")), (box(10, 6, 22, 14), rgba("#d8dee8")),
                      (box(42, 6, 54, 14), rgba("#d8dee8"))]
    yield "UI_Ruleta", [(circle(32, 32, 27), OUTLINE)] + [
        (minus(polygon([(32, 32), (32 + 40 * c, 32 + 40 * s), (32 + 40 * c2, 32 + 40 * s2)]),
               minus(circle(32, 32, 64), circle(32, 32, 24))), rgba(col))
        for (c, s, c2, s2, col) in [(1, 0, 0, 1, "#ff5a5a"), (0, 1, -1, 0, "#3fa9ff"),
                                    (-1, 0, 0, -1, "#4cd964"), (0, -1, 1, 0, "#ffd23f")]] + [
        (circle(32, 32, 5), WHITE)]
    yield "UI_globo", [(segment(32, 46, 30, 62, 2), OUTLINE), (circle(32, 26, 22), OUTLINE),
                       (circle(32, 26, 19), rgba("#ff4f7a")), (circle(25, 18, 5), (1, 1, 1, 0.45)),
                       (polygon([(28, 48), (36, 48), (32, 43)]), rgba("#ff4f7a"))]
    yield "UI_randBObject", [(polygon([(32, 4), (60, 32), (32, 60), (4, 32)]), OUTLINE),
                             (polygon([(32, 9), (55, 32), (32, 55), (9, 32)]), rgba("#ff9f40")),
                             (circle(32, 32, 6), WHITE)]
    yield "UI_Mosca", [(circle(20, 24, 11), (0.85, 0.95, 1.0, 0.85)), (circle(44, 24, 11), (0.85, 0.95, 1.0, 0.85)),
                       (circle(32, 38, 14), OUTLINE), (circle(32, 38, 11), rgba("#4a4f6a")),
                       (circle(27, 34, 3), rgba("#ff4040")), (circle(37, 34, 3), rgba("#ff4040"))]
    yield "UI2_Coin_01", [(circle(32, 32, 29), OUTLINE),
                          (circle(32, 32, 25), vertical_gradient(rgba("#ffe27a"), rgba("#e39a12"), 7, 57)),
                          (ring(32, 32, 16, 19), rgba("#c07a0a")), (box(28, 20, 36, 44, 3), rgba("#fff1b0"))]
    yield "UI_tortuga", [(circle(50, 38, 7), rgba("#7fc86a")), (box(12, 46, 20, 54, 3), rgba("#7fc86a")),
                         (box(40, 46, 48, 54, 3), rgba("#7fc86a")), (ring(30, 46, 0, 20, 0, 180), OUTLINE),
                         (ring(30, 46, 0, 17, 0, 180), rgba("#3f8d3a")), (ring(30, 46, 6, 9, 20, 160), rgba("#a6e08a"))]
    yield "UI_pollo", [(circle(32, 38, 18), OUTLINE), (circle(32, 38, 15), rgba("#ffe04a")),
                       (circle(32, 20, 11), rgba("#ffe04a")), (circle(36, 18, 2.5), OUTLINE),
                       (polygon([(42, 20), (50, 23), (42, 26)]), rgba("#ff8c1a"))]
    yield "Drimsel_PowerupCandado_01", [(ring(32, 26, 10, 16, 0, 180), rgba("#8a95a6")),
                                        (box(10, 26, 54, 58, 6), OUTLINE),
                                        (box(13, 29, 51, 55, 4), vertical_gradient(rgba("#ffe27a"), rgba("#e39a12"),
                                                                                 29, 55)),
                                        (circle(32, 40, 5), OUTLINE), (box(30, 40, 34, 50), OUTLINE)]


def pictures():
    for name, rgb in zip(COLOUR_PICTURES, PILLOWS):
        yield GOALS, name, S, S, pillow(rgb)
    for name, layers in symbols():
        yield GOALS, name, S, S, layers
    yield HUD, "tick", 48, 48, [
        (circle(24, 24, 23), OUTLINE), (circle(24, 24, 20), rgba("#36c24a")),
        (union(segment(13, 25, 21, 33, 6), segment(21, 33, 36, 15, 6)), WHITE)]
    yield HUD, "hero_celebration", 128, 128, [
        (star(64, 64, 62, 40, 12), (1.0, 0.85, 0.3, 0.5)),
        (circle(64, 46, 22), OUTLINE), (circle(64, 46, 19), rgba("#ffd0a0")),
        (box(40, 68, 88, 112, 14), OUTLINE), (box(43, 71, 85, 109, 12), rgba("#3f7fe0")),
        (segment(44, 76, 24, 46, 9), rgba("#3f7fe0")), (segment(84, 76, 104, 46, 9), rgba("#3f7fe0")),
        (circle(57, 44, 3), OUTLINE), (circle(71, 44, 3), OUTLINE),
        (ring(64, 50, 7, 10, -160, -20), OUTLINE)]


def main(argv):
    wanted = set(argv[1:])
    for folder, name, width, height, layers in pictures():
        if wanted and name not in wanted:
            continue
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, name + ".png"), width, height, draw(width, height, layers))
        print("wrote", os.path.relpath(os.path.join(folder, name + ".png"), ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
