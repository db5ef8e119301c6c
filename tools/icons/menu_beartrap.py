#!/usr/bin/env python3
"""Draws the menu's bear trap into assets/textures (run from the repo root).

menuTrapOpen: the trap seen from above, jaws spread flat with their teeth, a pan in the middle.
menuTrapClosed: the jaws snapped shut, teeth interlocked.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

W, H = 160, 112
STEEL = (0.55, 0.56, 0.6)
DARK = (0.22, 0.22, 0.25)


def coverage(d, r):
    return max(0.0, min(1.0, r - d + 0.5))


def pixel(px, py, closed):
    cx, cy = W / 2, H / 2
    a = 0.0
    col = STEEL
    if closed:
        # Two jaws pressed together: a band with zigzag teeth along the middle.
        band = coverage(abs(py - cy), 16)
        tooth = (px % 16) / 16.0
        zig = abs(tooth - 0.5) * 2 * 10
        gap = coverage(abs(py - cy - (zig - 5)), 1.2)
        a = max(a, band)
        col = tuple(c * (1 - gap) + d * gap for c, d in zip(STEEL, DARK))
        # The spring bars at both ends.
        for ex in (14, W - 14):
            a = max(a, coverage(math.hypot(px - ex, py - cy), 12))
    else:
        # Two half rings (the jaws) around a round pan.
        d = math.hypot((px - cx) / 1.25, py - cy)
        ring = coverage(abs(d - 38), 4)
        pan = coverage(d, 14)
        teeth = 0.0
        ang = math.atan2(py - cy, (px - cx) / 1.25)
        if abs(d - 31) < 6 and (math.degrees(ang) % 24) < 10:
            teeth = coverage(abs(d - 31), 5)
        spring = coverage(abs(py - cy), 3) if abs(px - cx) > 48 else 0.0
        a = max(ring, pan, teeth, spring)
        if pan > 0 and ring == 0:
            col = DARK
    return col + (a,)


def image(closed):
    rows = []
    for y in range(H):
        row = bytearray([0])
        for x in range(W):
            c = pixel(x + 0.5, y + 0.5, closed)
            row += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    return rgba_png(W, H, pixels)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "menuTrapOpen.png").write_bytes(png(image(False)))
    (out / "menuTrapClosed.png").write_bytes(png(image(True)))


if __name__ == "__main__":
    main()
