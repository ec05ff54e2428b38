#!/usr/bin/env python3
"""Draws the main map's world backgrounds, assets/Backgrounds/RX_0.png ... RX_11.png (PNG, RGBA):
a sky, a glow and two rows of hills in each backdrop's colours, behind the map's wheel.

    python3 tools/map_art/make_backgrounds.py [--check] [ASSETS_DIR]

--check writes nothing: it exits 1 naming every picture on disk whose pixels differ from what
this script draws (a test runs it, so a hand edit or a stale picture is caught). A picture it
cannot write or read is named and the run exits 1. Only the standard library is used.
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 192, 192

# One backdrop a line: sky top, sky bottom, glow, far hills, near hills, glow height (0 top, 1 bottom).
BACKDROPS = [
    ("#7cc6f2", "#d8f0ff", "#fff6c0", "#8cc66e", "#5fa447", 0.25),  # 0 meadow
    ("#4a9a6a", "#b8e0b0", "#f0ffd0", "#2f7a48", "#1f5e36", 0.20),  # 1 forest
    ("#9fcdf5", "#f0f8ff", "#ffffff", "#d8e8f6", "#b6cfe6", 0.30),  # 2 snow
    ("#f0b860", "#ffe8b0", "#fff0c0", "#d89a50", "#b87a38", 0.18),  # 3 desert
    ("#5a2a2a", "#c8583a", "#ffb050", "#402020", "#2a1414", 0.55),  # 4 volcano
    ("#2a70b8", "#8cd0f0", "#e0f8ff", "#1e5a96", "#134474", 0.30),  # 5 ocean
    ("#a8d890", "#f4d0e0", "#fff0f4", "#88b870", "#6a9a56", 0.22),  # 6 garden
    ("#141a44", "#3a4a8c", "#f8f0b0", "#242c5e", "#161c40", 0.22),  # 7 night
    ("#3a3048", "#6a5a80", "#90f0e8", "#2a2236", "#1c1626", 0.60),  # 8 cave
    ("#3a8a40", "#a0d878", "#ffe090", "#2a6e30", "#1c5222", 0.28),  # 9 jungle
    ("#9a70d0", "#e0d0ff", "#d0ffff", "#7a58b0", "#5c4090", 0.35),  # 10 crystal
    ("#8a9ab8", "#dce4f0", "#fff0d0", "#6e7a90", "#525c70", 0.25),  # 11 castle
]


def rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hill_line(x, base, amplitude, waves, phase):
    return HEIGHT * base - amplitude * (0.6 * math.sin(waves * x / WIDTH * math.tau + phase) +
                                        0.4 * math.sin(2.3 * waves * x / WIDTH * math.tau + 2.0 * phase))


def draw(index):
    top, bottom, glow, far, near, glow_y = BACKDROPS[index]
    top, bottom, glow, far, near = rgb(top), rgb(bottom), rgb(glow), rgb(far), rgb(near)
    gx, gy = WIDTH * (0.3 + 0.04 * index), HEIGHT * glow_y
    raw = bytearray()
    for y in range(HEIGHT):
        raw.append(0)  # no filter
        for x in range(WIDTH):
            colour = mix(top, bottom, y / (HEIGHT - 1))
            d = math.hypot(x - gx, y - gy) / (0.35 * WIDTH)
            colour = mix(colour, glow, max(0.0, 1.0 - d) ** 1.5)
            if y > hill_line(x, 0.68, 14, 1.5, 0.7 * index):
                colour = far
            if y > hill_line(x, 0.82, 10, 2.5, 1.3 * index + 1.0):
                colour = near
            raw += bytes(round(min(max(c, 0.0), 1.0) * 255) for c in colour) + b"\xff"
    return bytes(raw)


def png_bytes(raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def pixels_of(path):
    """The raw scan lines of a PNG this script wrote (one IDAT), or None when it is not one."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    at, idat = 8, b""
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    try:
        return zlib.decompress(idat)
    except zlib.error:
        return None


def main(argv):
    check = "--check" in argv[1:]
    args = [a for a in argv[1:] if a != "--check"]
    assets = args[0] if args else os.path.join(HERE, "..", "..", "assets")
    folder = os.path.join(assets, "Backgrounds")
    faults = 0
    if not check:
        try:
            os.makedirs(folder, exist_ok=True)
        except OSError as e:
            print(f"cannot write {folder}: {e.strerror}", file=sys.stderr)
            return 1
    for index in range(len(BACKDROPS)):
        path = os.path.join(folder, f"RX_{index}.png")
        raw = draw(index)
        try:
            if check:
                if pixels_of(path) != raw:
                    print(f"{path} differs from what make_backgrounds.py draws", file=sys.stderr)
                    faults += 1
            else:
                with open(path, "wb") as f:
                    f.write(png_bytes(raw))
        except OSError as e:
            print(f"cannot {'read' if check else 'write'} {path}: {e.strerror}", file=sys.stderr)
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
