#!/usr/bin/env python3
"""Draws the blood over the view from day 4 on into assets/textures (run from the repo root).

bloodScreenDay4: dark red smears creeping in from the edges and corners of the screen, with a few
runs dripping down from the top, over a clear middle, so that the house stays playable behind it.
"""
import math
import random
import sys
from pathlib import Path

from png_rgba import rgba_png

W, H = 512, 288


def alpha_at(x, y, blots, drips):
    u, v = x / (W - 1), y / (H - 1)  # v = 0 at the top row
    edge = min(u, 1 - u, v * 1.4, (1 - v) * 1.4)
    a = max(0.0, 1.0 - edge / 0.16) ** 1.6 * 0.8
    for bx, by, r in blots:
        d = math.hypot((u - bx) * W / H, v - by) / r
        if d < 1:
            a = max(a, (1 - d * d) * 0.85)
    for dx, length, width in drips:
        if v < length and abs(u - dx) * W < width * (1 - 0.5 * v / length):
            a = max(a, 0.75 * (1 - 0.3 * v / length))
    return min(a, 0.9) * 0.65


def pixels():
    rnd = random.Random(4)
    blots = []
    for _ in range(26):
        side = rnd.randrange(4)
        t = rnd.random()
        bx, by = [(t, 0.0), (t, 1.0), (0.0, t), (1.0, t)][side]
        blots.append((bx, by, rnd.uniform(0.05, 0.14)))
    for cx, cy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        blots.append((cx, cy, rnd.uniform(0.22, 0.3)))
    drips = [(rnd.uniform(0.05, 0.95), rnd.uniform(0.15, 0.45), rnd.uniform(2.0, 4.5))
             for _ in range(9)]
    rows = []
    for y in range(H):
        row = bytearray([0])
        for x in range(W):
            a = alpha_at(x, y, blots, drips)
            shade = 0.3 + 0.1 * a
            row += bytes(int(round(c * 255)) for c in (shade, 0.01, 0.015, a))
        rows.append(bytes(row))
    return b"".join(rows)


def png(data):
    return rgba_png(W, H, data)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "bloodScreenDay4.png").write_bytes(png(pixels()))


if __name__ == "__main__":
    main()
