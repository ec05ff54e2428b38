#!/usr/bin/env python3
"""Draws the windows' dimming pictures into assets/Sprites/Windows/ (PNG, RGBA).

Both are partly transparent, so even at full opacity the view behind a window shows,
darkened: "background_gradient" (the first window level) darkens towards the edges,
"background_dim" (windows opened over another) is an even veil. Run it after a change and
commit the PNG files:

    python3 tools/window_art/make_window_backgrounds.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Windows")
SIZE = 64


def write_png(path, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(round(min(max(c, 0.0), 1.0) * 255) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


def gradient(x, y):
    # Distance from the middle, 0 there and 1 at the corners.
    dx = (x + 0.5) / SIZE * 2 - 1
    dy = (y + 0.5) / SIZE * 2 - 1
    d = min(math.hypot(dx, dy) / math.sqrt(2), 1.0)
    return (0.02, 0.03, 0.08, 0.55 + 0.3 * d * d)


def veil(x, y):
    return (0.0, 0.0, 0.02, 0.6)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "background_gradient.png"), SIZE, SIZE, gradient)
    write_png(os.path.join(OUT, "background_dim.png"), SIZE, SIZE, veil)


if __name__ == "__main__":
    main()
